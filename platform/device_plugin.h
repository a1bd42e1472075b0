// The headband maker's plug-in, which does all Bluetooth LE work for the headband and the cycling
// sensor. Calls may come from any thread, also from inside a callback. Callbacks arrive on the
// plug-in's own thread, and their arrays are valid only during the call.
//
// An address is "MAC_TAMSEL" for a headband and "MAC_MAGENE_name" for a sensor.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

class AndroidServices;

// The headband's readings as the plug-in lays them out: one value a channel, or a run of values a channel, channel
// after channel, with the channels in this order of electrodes.
enum class Electrode { CenterLeft, CenterRight, Right, Left };
inline constexpr int EEG_CHANNELS = 4;
inline constexpr std::array<Electrode, EEG_CHANNELS> CHANNEL_ELECTRODES{Electrode::CenterLeft, Electrode::CenterRight,
                                                                        Electrode::Right, Electrode::Left};
// The channels that the band keeps when told to use its frontal electrodes only.
inline constexpr int FRONTAL_CHANNELS = 2;
inline constexpr int EEG_SAMPLE_RATE = 250;  // Hz, of the raw and the filtered signal
inline constexpr int MAIN_BANDS = 5;         // delta, theta, alpha, beta, gamma
inline constexpr int ALL_BANDS = 9;          // then low and high alpha, low and high beta

// A table of the electrodes, given in the order of `Electrode`, laid out by channel.
template <class T>
constexpr std::array<T, EEG_CHANNELS> ByChannel(const std::array<T, EEG_CHANNELS>& byElectrode) {
  std::array<T, EEG_CHANNELS> byChannel{};
  for (int channel = 0; channel < EEG_CHANNELS; ++channel)
    byChannel[channel] = byElectrode[static_cast<int>(CHANNEL_ELECTRODES[channel])];
  return byChannel;
}

constexpr std::string_view NameOf(Electrode electrode) {
  constexpr std::array<std::string_view, EEG_CHANNELS> NAMES{"CenterLeft", "CenterRight", "Right", "Left"};
  return NAMES.at(static_cast<int>(electrode));
}

enum class ConnectionType { Headband = 0, Sensor = 1 };

class ErrorLogInterface {
 public:
  virtual ~ErrorLogInterface() = default;
  virtual void errorLog(const std::string& text) = 0;
};

class QHXFunctionsCallBackInterface : public ErrorLogInterface {
 public:
  virtual void initializedFinished() = 0;
  // Called at the start and on each switch.
  virtual void bluetoothStatusCallBack(bool on) = 0;
};

class scanCallBackInterface : public ErrorLogInterface {
 public:
  // A device may be reported more than once.
  virtual void deviceFoundCB(const std::string& address, const std::string& name) = 0;
  virtual void scanReset() = 0;
};

// These addresses may carry the connection type as "<0>" or "<1>".
class connectionCallBackInterface : public ErrorLogInterface {
 public:
  virtual void connectionSucceed(const std::string& address, ConnectionType type) = 0;
  virtual void connectionFail(const std::string& address, const std::string& error) = 0;
  virtual void connectionBroken(const std::string& address, ConnectionType type) = 0;
};

class EEGDelegateInterface {
 public:
  using Floats = std::span<const float>;
  using Ints = std::span<const int>;

  virtual ~EEGDelegateInterface() = default;

  // Mental states, 0 to 1.
  virtual void EEG_GetAttention(float value) = 0;
  virtual void EEG_GetRelaxation(float value) = 0;
  virtual void EEG_GetMentalWorkload(float value) = 0;

  // Band powers, channel after channel: 4 x 5 for the first, 4 x 9 for the others.
  virtual void EEG_GetABDT(Floats values) = 0;
  virtual void EEG_GetABDTRaw(Floats values) = 0;
  virtual void EEG_GetABDTNorm(Floats values) = 0;
  virtual void EEG_GetABDTNormReref(Floats values) = 0;

  // Signal packets. The float and the filtered one hold 1000 samples.
  virtual void EEG_GetRawData(Ints samples) = 0;
  virtual void EEG_GetRawDataFloat(Floats samples) = 0;
  virtual void EEG_GetRawData200ms(Floats samples) = 0;
  virtual void EEG_GetFilteredData(Floats samples) = 0;
  virtual void PPG_GetRawData(Ints samples) = 0;

  // The accelerometer's gains x, y, z.
  virtual void EEG_GetCalibrationParameters(Floats gains) = 0;
  // Ohms, one value a channel.
  virtual void EEG_GetImpedance(Floats values) = 0;
  // Acceleration x, y, z; a second-generation band adds rotation and magnetic field.
  virtual void EEG_GetAccXYZ(Floats values) = 0;
  // {SpO2, heart rate, detected}, or {_, _, detected, SpO2, heart rate}.
  virtual void GetSPO2AndHeartRate(Ints values) = 0;
  // Electrode contact, one value a channel.
  virtual void EEG_ChannelStatus(std::span<const bool> contact) = 0;
  virtual void EEG_GetConnectionStatus(bool good) = 0;
  virtual void EEG_GetSignalReadyStatus(bool ready) = 0;

  virtual void EEG_GetDirection(const std::string& text) = 0;
  virtual void commandACK(const std::string& text) = 0;
  virtual void EEG_GetEnvironmentData(const std::string& text) = 0;
  virtual void EEG_GetFirmWareVersion(const std::string& text) = 0;
  virtual void EEG_GetMCUID(const std::string& text) = 0;
  // Holds "1" or "2", the band's generation.
  virtual void GetVudozIderVersion(const std::string& text) = 0;
  // Fields joined by ">", the first being the percent.
  virtual void EEG_GetBattery(const std::string& text) = 0;
  virtual void OTA_GetResult(const std::string& text) = 0;
  virtual void OTA_GetUploadingProgress(int percent) = 0;
};

class MageneDelegateInterface {
 public:
  virtual ~MageneDelegateInterface() = default;
  // "speed>distance>total distance>cadence".
  virtual void MAG_Data(const std::string& text) = 0;
};

// The five callback objects. They must live until DevicePlugin::shutdown has returned.
struct PluginCallbacks {
  QHXFunctionsCallBackInterface& functions;
  scanCallBackInterface& scan;
  connectionCallBackInterface& connection;
  EEGDelegateInterface& eeg;
  MageneDelegateInterface& sensor;
};

class DevicePlugin {
 public:
  virtual ~DevicePlugin() = default;

  virtual void setContext(AndroidServices& activity) = 0;
  virtual void setHostObject(const std::string& name) = 0;
  // Answered by bluetoothStatusCallBack and initializedFinished.
  virtual void bluetoothInitialization(PluginCallbacks callbacks) = 0;
  // Returns once no callback is running; none follows. Not to be called from a callback.
  virtual void shutdown() = 0;

  virtual void startStopScanning(bool scan) = 0;
  virtual void clearBLEDeviceList() = 0;
  // Answered by connectionSucceed or connectionFail.
  virtual void connectBT(const std::string& mac, ConnectionType type) = 0;
  // Answered by connectionBroken.
  virtual void disconnectBT(const std::string& mac) = 0;

  // Answered by commandACK.
  virtual void grabInputCommand(const std::string& command) = 0;
  virtual void startStopEEG(bool stream) = 0;

  // The tablet can serve the headband when this holds a "5".
  virtual std::string getBluetoothVersion() = 0;
  virtual std::string grabMCUID(const std::string& mac) = 0;
  // Three groups joined by ",": gamma, mean and mains hum, each a label and four readings.
  virtual std::string GetEnvironmentData(int headband) = 0;
};
