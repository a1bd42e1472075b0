// Stands in for the maker's plug-in: two headbands and a cadence sensor, simulated on a thread of
// their own. Its readings are invented, so it serves the development server only.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "platform/device_plugin.h"
#include "standins/plugin/plugin_thread.h"
#include "standins/plugin/simulated_devices.h"
#include "standins/plugin/simulated_rider.h"

namespace standins {

class SimulatedPlugin final : public DevicePlugin {
 public:
  struct Options {
    // Simulated seconds to a real second; none for a plug-in stepped through AdvanceTo.
    std::optional<double> speed;
    std::uint32_t seed = 1;
  };

  explicit SimulatedPlugin(Options options);
  ~SimulatedPlugin() override { worker.Stop(); }

  // Under a stepped clock, once before each frame: seconds since the plug-in was made.
  void AdvanceTo(double time) { worker.AdvanceTo(time); }
  // The time up to which the devices have done all that was due: a frame that waits for them goes no further.
  double TimeDone() { return worker.TimeDone(); }

  // Steering, from any thread. A change shows in the next second's readings.
  void Steer(const std::function<void(DeviceControls&)>& change);
  DeviceControls Controls() const;
  void DropLink(ConnectionType type);
  // Switching off ends both links and any attempt.
  void SetBluetooth(bool on);
  bool IsBluetoothOn() const { return bluetoothWanted; }

  void setContext(AndroidServices&) override { hasContext = true; }
  void setHostObject(const std::string& name) override { hasHost = !name.empty(); }
  void bluetoothInitialization(PluginCallbacks callbacks) override;
  void shutdown() override { worker.Stop(); }
  void startStopScanning(bool scan) override;
  void clearBLEDeviceList() override;
  void connectBT(const std::string& mac, ConnectionType type) override;
  void disconnectBT(const std::string& mac) override;
  void grabInputCommand(const std::string& command) override;
  void startStopEEG(bool stream) override;
  std::string getBluetoothVersion() override { return Controls().bluetoothVersion; }
  std::string grabMCUID(const std::string& mac) override;
  std::string GetEnvironmentData(int headband) override;

 private:
  struct Link {
    const SimulatedDevice* device = nullptr;  // connected, or being connected
    bool connected = false;
    int serial = 0;  // changes when the link ends, which voids the tasks posted for it
  };

  Link& LinkOf(ConnectionType type) { return links[static_cast<std::size_t>(type)]; }
  void PostOnceStarted(double delay, std::function<void()> task);
  void PostForLink(Link& link, double delay, std::function<void()> task);
  bool TakeFault(int DeviceControls::* count);
  bool InReach(const SimulatedDevice& device) const;

  void Advertise();
  void ReportDevicesInReach();
  void BeginAttempt(const std::string& mac, ConnectionType type);
  void FinishAttempt(Link& link);
  void EndLink(Link& link);
  void Acknowledge(const std::string& command);
  void ReportEverySecond(Link& link);
  void ReportIdentity(const SimulatedDevice& band);
  void ReportFit(const SimulatedDevice& band, const FitReading& reading);
  void ReportBrain(const SimulatedDevice& band, const BrainReading& reading);
  void ReportRide(const RideReading& reading);

  mutable std::mutex controlsLock;
  DeviceControls controls;
  std::atomic<bool> bluetoothWanted = true;
  std::atomic<bool> hasContext = false, hasHost = false;

  // Touched by the worker only.
  std::optional<PluginCallbacks> app;
  SimulatedRider rider;
  std::array<Link, 2> links;
  bool bluetoothOn = true, scanning = false, streaming = false;
  // The band is in the lead-off mode that measures impedance rather than contact.
  bool measuresImpedance = false;

  PluginThread worker;
};

}  // namespace standins
