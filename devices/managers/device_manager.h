// What the headband's and the sensor's managers have in common: a scan list, one link and its state. Both share the
// plug-in's one scan. All of it is for the main loop, unless it says otherwise.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "devices/bridge/callback_receiver.h"

class QHX_BLE;

struct StringPair {
  std::string a, b;

  bool operator==(const StringPair&) const = default;
};

class DeviceManager : public CallbackReceiver {
 public:
  // The values of `connectionState`.
  static constexpr int IDLE = 0, CONNECTING = 1, CONNECTED = 4;
  // The scan list is emptied this often, so that only devices still in reach stay listed.
  static constexpr Seconds REFRESH_PERIOD = 6;
  // An attempt that the plug-in has not answered by then counts as failed.
  static constexpr Seconds ATTEMPT_TIMEOUT = 20;

  // False when the attempt was refused, as it is while another is connecting.
  bool Connect(const std::string& address, const std::string& deviceType);
  virtual void Disconnect() = 0;
  virtual int GetConnectionState() { return connectionState; }
  bool IsConnected() { return GetConnectionState() == CONNECTED; }
  // "" when there is none.
  std::string GetConnectedAddress() const { return connectedAddresses.empty() ? "" : connectedAddresses.front(); }

  void SetScanning(bool scan);
  bool IsScanning() const;
  void ClearList();
  // Addresses and names, each address once.
  std::vector<StringPair> GetScannedList() const;
  static Seconds GetRefreshTime() { return REFRESH_PERIOD; }

  // Link reports, from any thread. The last two reach whichever manager the address belongs to.
  void ConnectionSucceed(const std::string& address);
  void ConnectionBroken(const std::string& address);
  void ConnectionFailed(const std::string& address);
  // This manager's link has ended.
  virtual void OnLinkBroken() = 0;

  int connectionState = IDLE;
  // One connection is reported more than once.
  Event<> connectionSuccessfulCallback;
  Event<> connectionBrokenCallback;
  Event<> connectionFailedCallback;

 protected:
  // `logName` opens this manager's log lines.
  DeviceManager(QHX_BLE& ble, std::string_view logName) : ble(ble), logName(logName) {}

  void Start() override;
  void Update() override;

  virtual void OnLinkMade(const std::string& address) = 0;
  virtual void OnAttemptFailed() = 0;
  // While true, a change of state is told to nobody.
  virtual bool IsRepairing() const { return false; }

  // From any thread.
  void AddToScanList(const std::string& address, const std::string& name);
  void BecomeIdle();

  QHX_BLE& ble;
  std::vector<std::string> connectedAddresses;
  // The success of the latest attempt has been dealt with.
  bool connectionSucceedCalledAlready = false;

 private:
  void LateUpdate() override;
  void Route(const std::string& address, void (DeviceManager::*handler)());

  const std::string_view logName;
  int prevConnectionState = IDLE;
  double lastClear = 0;
  std::string attemptedAddress;
  double attemptDeadline = 0;

  mutable std::mutex listLock;
  std::vector<StringPair> listAvailableDevices;
};
