/*
 * Imitates a headband and a sensor by posting work to `worker` and answering through the callbacks
 * that the app registered. An attempt to connect fills the Link for its kind of device,
 * FinishAttempt settles it, and ReportEverySecond then keeps posting itself until the link ends.
 * Each Link carries a serial number that grows whenever it is replaced or ended, which makes the
 * tasks still waiting for the old one void. The controls may be changed from outside at any
 * moment, so they are read and written under their own lock.
 */
#include "standins/plugin/simulated_plugin.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace standins {
namespace {

// Seconds.
constexpr double ADVERTISING_PERIOD = 1;
constexpr double REPORT_PERIOD = 1;
constexpr double CONNECT_TIME = 0.8;
constexpr double RADIO_DELAY = 0.1;

constexpr std::string_view DC_LEADOFF = "COMMAND_DC_LEADOFF", AC_LEADOFF = "COMMAND_AC_LEADOFF";
// Commands outside this list are answered with an error and no acknowledgement.
constexpr std::array<std::string_view, 4> COMMANDS{DC_LEADOFF, AC_LEADOFF, "COMMAND_USE_4_CHANNELS",
                                                   "COMMAND_USE_2_CHANNELS"};

// Expects the bare mac, without the suffix that Address() adds. The pointer leads into a constant
// array, so a Link can keep it.
const SimulatedDevice* FindDevice(std::string_view mac) {
  const auto found = std::ranges::find(DEVICES, mac, &SimulatedDevice::mac);
  return found == DEVICES.end() ? nullptr : &*found;
}

}  // namespace

SimulatedPlugin::SimulatedPlugin(Options options) : rider(options.seed), worker(options.speed) {}

void SimulatedPlugin::Steer(const std::function<void(DeviceControls&)>& change) {
  const std::lock_guard lock(controlsLock);
  // Run under the lock, so that fields changed together are also seen together by Controls().
  change(controls);
}

DeviceControls SimulatedPlugin::Controls() const {
  const std::lock_guard lock(controlsLock);
  return controls;
}

void SimulatedPlugin::DropLink(ConnectionType type) {
  PostOnceStarted(0, [this, type] { EndLink(LinkOf(type)); });
}

void SimulatedPlugin::SetBluetooth(bool on) {
  bluetoothWanted = on;
  worker.Post(0, [this, on] {
    // The state is stored even before the app has started, and bluetoothInitialization reports it
    // then. Setting the state that already holds tells the app nothing.
    if (std::exchange(bluetoothOn, on) == on || !app) return;
    app->functions.bluetoothStatusCallBack(on);
    if (!on)
      for (Link& link : links) EndLink(link);
  });
}

void SimulatedPlugin::bluetoothInitialization(PluginCallbacks callbacks) {
  worker.Post(0, [this, callbacks] {
    // A second start is refused through the callbacks it brought, and the first ones stay in use.
    if (app) return callbacks.functions.errorLog("already started");
    if (!hasContext || !hasHost) callbacks.functions.errorLog("started without context or host");
    // Must come before the calls below, which go through `app`. As it is filled once here, only
    // one chain of Advertise calls gets going.
    app.emplace(callbacks);
    app->functions.bluetoothStatusCallBack(bluetoothOn);
    app->functions.initializedFinished();
    Advertise();
  });
}

void SimulatedPlugin::startStopScanning(bool scan) {
  worker.Post(0, [this, scan] {
    // Kept even when the app has not started yet, so a scan asked for early begins with the first
    // Advertise.
    scanning = scan;
    if (app) ReportDevicesInReach();
  });
}

void SimulatedPlugin::clearBLEDeviceList() {
  PostOnceStarted(0, [this] {
    app->scan.scanReset();
    // Real devices advertise many times a second, so they are back at once.
    ReportDevicesInReach();
  });
}

void SimulatedPlugin::connectBT(const std::string& mac, ConnectionType type) {
  PostOnceStarted(0, [this, mac, type] { BeginAttempt(mac, type); });
}

void SimulatedPlugin::disconnectBT(const std::string& mac) {
  PostOnceStarted(0, [this, mac] {
    for (Link& link : links) {
      if (!link.device || link.device->mac != mac) continue;
      link.connected = true;  // a cancelled attempt is answered like a closed link
      EndLink(link);
    }
  });
}

void SimulatedPlugin::grabInputCommand(const std::string& command) {
  PostOnceStarted(RADIO_DELAY, [this, command] {
    if (std::ranges::find(COMMANDS, command) == COMMANDS.end())
      return app->functions.errorLog("unknown command " + command);
    // The two lead-off commands switch between measuring impedance and telling contact; the
    // channel commands change nothing here and are just acknowledged.
    if (command == AC_LEADOFF || command == DC_LEADOFF) measuresImpedance = command == AC_LEADOFF;
    Acknowledge(command);
  });
}

void SimulatedPlugin::startStopEEG(bool stream) {
  worker.Post(0, [this, stream] { streaming = stream; });
}

std::string SimulatedPlugin::grabMCUID(const std::string& mac) {
  // Accepts a full address as well as a bare mac: a suffix such as "_TAMSEL" is cut off at the
  // underscore, and without one the whole text is used.
  const SimulatedDevice* device = FindDevice(mac.substr(0, mac.find('_')));
  return device ? fmt::format("SIM-{}", device->mac) : "";
}

std::string SimulatedPlugin::GetEnvironmentData(int headband) {
  if (headband != 0) return "";
  std::string text = "gamma,2.1,2.4,1.9,2.2,mean,180,180,180,180,fiftysixty";
  // One number for each channel, in channel order: contact on the first and not on the second adds
  // ",6,150".
  for (const bool touching : Controls().contact) text += touching ? ",6" : ",150";
  return text;
}

// Looks for the app when the task falls due, not when it is posted. A task that comes too early is
// dropped, not kept for later.
void SimulatedPlugin::PostOnceStarted(double delay, std::function<void()> task) {
  worker.Post(delay, [this, task = std::move(task)] {
    if (app) task();
  });
}

// Ties a task to the link as it is now. If a link with serial 4 ends, its serial becomes 5, and a
// report posted under 4 does nothing. Without this an old chain of reports would go on beside that
// of a new connection. The Link is held by reference, so it must stay where it is until the task
// has run.
void SimulatedPlugin::PostForLink(Link& link, double delay, std::function<void()> task) {
  worker.Post(delay, [&link, serial = link.serial, task = std::move(task)] {
    if (link.serial == serial) task();
  });
}

// Uses up one of the faults that the given counter holds. Testing and counting down under one lock
// keeps a change made by Steer in between from being lost.
bool SimulatedPlugin::TakeFault(int DeviceControls::* count) {
  const std::lock_guard lock(controlsLock);
  if (controls.*count <= 0) return false;
  --(controls.*count);
  return true;
}

bool SimulatedPlugin::InReach(const SimulatedDevice& device) const {
  const std::lock_guard lock(controlsLock);
  return bluetoothOn && (device.type == ConnectionType::Headband ? controls.headbandsInReach : controls.sensorInReach);
}

void SimulatedPlugin::Advertise() {
  ReportDevicesInReach();
  // Goes on while nothing is scanned for, so a later scan finds the beat still running.
  worker.Post(ADVERTISING_PERIOD, [this] { Advertise(); });
}

void SimulatedPlugin::ReportDevicesInReach() {
  // Requires a started app once scanning is on, which the callers see to.
  if (!scanning) return;
  for (const SimulatedDevice& device : DEVICES)
    if (InReach(device)) app->scan.deviceFoundCB(device.Address(), std::string(device.name));
}

void SimulatedPlugin::BeginAttempt(const std::string& mac, ConnectionType type) {
  const SimulatedDevice* device = FindDevice(mac);
  // An unknown device, or one of the other kind, is turned down before the present link is
  // touched.
  if (!device || device->type != type) return app->connection.connectionFail(mac, "no such device");

  // A new attempt takes the place of whatever the radio held for this kind of device.
  Link& link = LinkOf(type);
  // The old link goes without a message to the app, and its waiting tasks lapse with the new
  // serial.
  link = {.device = device, .serial = link.serial + 1};
  // An ignored attempt gets no answer of its own. The link keeps its device, unconnected, until a
  // disconnection, a new attempt or the loss of Bluetooth ends it.
  if (!TakeFault(&DeviceControls::connectionsToIgnore))
    PostForLink(link, CONNECT_TIME, [this, &link] { FinishAttempt(link); });
}

void SimulatedPlugin::FinishAttempt(Link& link) {
  const SimulatedDevice& device = *link.device;
  // Reach is tested first, so an attempt out of reach does not use up a planned failure.
  if (!InReach(device) || TakeFault(&DeviceControls::connectionsToFail)) return EndLink(link);

  link.connected = true;
  if (device.type == ConnectionType::Headband) {
    // A new link begins without brain values; they come once startStopEEG asks for them again.
    streaming = false;
    Steer([](DeviceControls& steered) { steered.quiet = false; });
    // Ahead of the success, whose listeners choose their next screen by the generation.
    app->eeg.GetVudozIderVersion(std::to_string(device.generation));
    PostForLink(link, RADIO_DELAY, [this, &device] { ReportIdentity(device); });
  } else {
    rider.StartTrip();
  }
  app->connection.connectionSucceed(device.Address(), device.type);
  // The first report goes out at once, ahead of the identity, which follows after RADIO_DELAY.
  ReportEverySecond(link);
}

void SimulatedPlugin::EndLink(Link& link) {
  // The link is emptied before the app hears of it, and the copy keeps what the message needs.
  // Ending an empty link tells the app nothing, so calling this twice does no harm.
  const Link ended = std::exchange(link, {.serial = link.serial + 1});
  if (!ended.device) return;
  if (ended.connected)
    app->connection.connectionBroken(ended.device->Address(), ended.device->type);
  else
    app->connection.connectionFail(ended.device->Address(), "the device did not answer");
}

void SimulatedPlugin::Acknowledge(const std::string& command) {
  if (!LinkOf(ConnectionType::Headband).connected || Controls().quiet) return;
  // Reached only when an answer would have been given, so commands to a quiet or unconnected band
  // do not use up a skip.
  if (!TakeFault(&DeviceControls::acknowledgementsToSkip)) app->eeg.commandACK(command + "_ACK");
}

void SimulatedPlugin::ReportEverySecond(Link& link) {
  // One copy serves the whole report, so its values agree even if the controls change meanwhile.
  const DeviceControls now = Controls();
  if (link.device->type == ConnectionType::Sensor) {
    ReportRide(rider.NextRide(now));
  } else if (!now.quiet) {
    ReportFit(*link.device, rider.NextFit(now));
    if (streaming) ReportBrain(*link.device, rider.NextBrain(now));
  }
  // Posted for a quiet band too, as the chain would otherwise break. PostForLink ensures that
  // `link.device` is still set when the next report reads it.
  PostForLink(link, REPORT_PERIOD, [this, &link] { ReportEverySecond(link); });
}

void SimulatedPlugin::ReportIdentity(const SimulatedDevice& band) {
  // The band starts out telling contact, whatever an earlier connection had chosen.
  measuresImpedance = false;
  app->eeg.EEG_GetMCUID(grabMCUID(std::string(band.mac)));
  app->eeg.EEG_GetFirmWareVersion(fmt::format("{}.0-SIM", band.generation));
  app->eeg.EEG_GetCalibrationParameters(std::array{1.f, 1.f, 1.f});
  Acknowledge("COMMAND_START");
}

void SimulatedPlugin::ReportFit(const SimulatedDevice& band, const FitReading& reading) {
  EEGDelegateInterface& eeg = app->eeg;
  // Measuring impedance, the band does not tell contact.
  eeg.EEG_ChannelStatus(measuresImpedance ? decltype(reading.contact){} : reading.contact);
  eeg.EEG_GetImpedance(reading.impedance);
  // The first generation reports 3 motion values and later ones 9, so `reading.motion` must hold
  // at least 9.
  eeg.EEG_GetAccXYZ(std::span(reading.motion).first(band.generation == 1 ? 3 : 9));
  eeg.EEG_GetConnectionStatus(true);
  eeg.EEG_GetSignalReadyStatus(reading.signalReady);
  eeg.EEG_GetBattery(fmt::format("{}>0", reading.batteryPercent));
}

void SimulatedPlugin::ReportBrain(const SimulatedDevice& band, const BrainReading& reading) {
  EEGDelegateInterface& eeg = app->eeg;
  eeg.EEG_GetAttention(reading.attention);
  eeg.EEG_GetRelaxation(reading.relaxation);
  eeg.EEG_GetMentalWorkload(reading.workload);
  eeg.EEG_GetABDT(reading.mainPower);
  eeg.EEG_GetABDTRaw(reading.rawPower);
  eeg.EEG_GetABDTNorm(reading.normalisedPower);
  // The generations place the same values differently: oxygen and heart rate come first of three
  // here, but fourth and fifth of five below, where raw pulse data follows as well.
  if (band.generation == 1) {
    eeg.GetSPO2AndHeartRate(std::array{reading.spo2, reading.heartRate, 1});
  } else {
    eeg.GetSPO2AndHeartRate(std::array{0, 0, 1, reading.spo2, reading.heartRate});
    eeg.PPG_GetRawData(reading.pulse);
  }
  eeg.EEG_GetRawDataFloat(reading.raw);
  // Last, because the app takes this packet as the sign that the second's values are in.
  eeg.EEG_GetFilteredData(reading.filtered);
}

void SimulatedPlugin::ReportRide(const RideReading& reading) {
  // One text with ">" between its fields: speed 21.456, distance 0.36, total 120 and cadence 75
  // give "21.46>0.4>120.0>75".
  app->sensor.MAG_Data(
      fmt::format("{:.2f}>{:.1f}>{:.1f}>{}", reading.speed, reading.distance, reading.totalDistance, reading.cadence));
}

}  // namespace standins
