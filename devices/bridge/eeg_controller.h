// The data half of the plug-in bridge: checks and unpacks each reading and passes it to the one
// callback assigned to its kind, at once and on the plug-in's thread. A reading that is cut short
// or not finite goes no further.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "devices/bridge/callback_slot.h"
#include "platform/device_plugin.h"

// Indexed [channel][band].
template <int BANDS>
using BandPowerGrid = std::array<std::array<float, BANDS>, EEG_CHANNELS>;

// The two delegate interfaces are inherited privately, so outside code gets at them only through
// HeadbandProxy and SensorProxy. A reading arrives in one of the private overrides, which checks
// it or passes it on unchanged, and then calls the slot that the matching assign method fills. The
// mutex inside each slot makes the class neither copyable nor movable, so a proxy reference stays
// tied to one object.
class EEGController : private EEGDelegateInterface, private MageneDelegateInterface {
 public:
  using EEGStringCallBack = std::function<void(const std::string&)>;
  using EEGDoubleStringCallBack = std::function<void(const std::string&, const std::string&)>;
  using btBoolCallback = std::function<void(bool)>;
  using btFloatCallback = std::function<void(float)>;
  using btIntCallback = std::function<void(int)>;
  using btBoolArrayCallback = std::function<void(std::span<const bool>)>;
  using btFloatArrayCallback = std::function<void(std::span<const float>)>;
  using btIntArrayCallback = std::function<void(std::span<const int>)>;
  // The grid is a local of PassGrid, passed by reference, so a listener that keeps it must copy
  // it.
  template <std::size_t BANDS>
  using btFloat2DArrayCallback = std::function<void(const BandPowerGrid<BANDS>&)>;

  // Without a plug-in every call does nothing.
  explicit EEGController(DevicePlugin* plugin) : plugin(plugin) {}

  // Assign the callbacks before starting, since a reading that meets an empty slot is lost and not
  // kept for later.
  void EEG_StartReceiving();
  void EEG_StopReceiving();
  std::string GetEnvironmentData(int headband = 0);

  // The callback objects to hand to the plug-in.
  EEGDelegateInterface& HeadbandProxy() { return *this; }
  // Both proxies are this same object, so it must outlive the plug-in's use of them.
  MageneDelegateInterface& SensorProxy() { return *this; }

  // The assign methods may be called while readings arrive. Each replaces the slot's former
  // callback, so a kind has one listener at a time. A call that has already copied the old
  // callback may still be running when assign returns, so whatever the old one captured must live
  // until that call ends.
  void assignACCDelegate(btFloatArrayCallback f) { btAccValueDelegate.Set(std::move(f)); }
  // This listener and the next two get values that are finite and at most 1, with no lower limit.
  void assignAttentionDelegate(btFloatCallback f) { btAttentionValueDelegate.Set(std::move(f)); }
  void assignRelaxationDelegate(btFloatCallback f) { btRelaxationValueDelegate.Set(std::move(f)); }
  void assignMentalWorkloadDelegate(btFloatCallback f) { btMentalWLValueDelegate.Set(std::move(f)); }
  void assignDirectionDelegate(EEGStringCallBack f) { btDirectionDelegate.Set(std::move(f)); }
  // The gains arrive only when every one is finite. Their number is not checked.
  void assignCalibrationParametersDelegate(btFloatArrayCallback f) {
    btCalibrationParametersDelegate.Set(std::move(f));
  }
  // Integer lists come through just as the plug-in sent them, so a listener must check the length
  // before it indexes.
  void assignSPO2AndHeartRateDelegate(btIntArrayCallback f) { btSPO2AndHeartRateDelegate.Set(std::move(f)); }
  void assignEEGImpedanceDelegate(btFloatArrayCallback f) { btEEGImpedanceDelegate.Set(std::move(f)); }
  void assignCommandACKDelegate(EEGStringCallBack f) { btCommandACKDelegate.Set(std::move(f)); }
  void assignRawDataDelegate(btIntArrayCallback f) { btRawValueDelegate.Set(std::move(f)); }
  void assignRawDataDelegateFloat(btFloatArrayCallback f) { btRawValueFloatDelegate.Set(std::move(f)); }
  void assignRawDataDelegate200ms(btFloatArrayCallback f) { btRawValue200msDelegate.Set(std::move(f)); }
  void assignFilteredDataDelegate(btFloatArrayCallback f) { btFilteredValueFloatDelegate.Set(std::move(f)); }
  void assignPPGDataDelegate(btIntArrayCallback f) { btPPGValueDelegate.Set(std::move(f)); }
  void assignEEGEvokeDelegate(btIntCallback f) { btEEGEvokeDelegate.Set(std::move(f)); }
  void assignEnvironmentDataDelegate(EEGStringCallBack f) { btEnvironmentDataDelegate.Set(std::move(f)); }
  // The grid is MAIN_BANDS wide here and ALL_BANDS wide for the next three. A flat reading too
  // short to fill it never reaches the listener.
  void assignABDTDelegate(btFloat2DArrayCallback<MAIN_BANDS> f) { btABDTValueDelegate.Set(std::move(f)); }
  void assignABDTRawDelegate(btFloat2DArrayCallback<ALL_BANDS> f) { btABDTRawValueDelegate.Set(std::move(f)); }
  void assignABDTNormDelegate(btFloat2DArrayCallback<ALL_BANDS> f) { btABDTNormValueDelegate.Set(std::move(f)); }
  void assignABDTNormRerefDelegate(btFloat2DArrayCallback<ALL_BANDS> f) {
    btABDTNormRerefValueDelegate.Set(std::move(f));
  }
  // Gets exactly four values, in the order that ParseSensorText gives them, and nothing for a text
  // that it cannot parse.
  void assignMageneDataDelegate(btFloatArrayCallback f) { btMageneDataDelegate.Set(std::move(f)); }
  void assignOTAResultDelegate(EEGStringCallBack f) { btOTAResultDelegate.Set(std::move(f)); }
  void assignOTAUploadingProgressDelegate(btIntCallback f) { btOTAUploadingProgressDelegate.Set(std::move(f)); }
  void assignFWVERDelegate(EEGStringCallBack f) { btFWVERDelegate.Set(std::move(f)); }
  void assignMCUIDCallBack(EEGStringCallBack f) { btMCIDCallback.Set(std::move(f)); }
  void assignVudozIderVersionCallBack(EEGStringCallBack f) { btVudozIderVersionCallback.Set(std::move(f)); }
  void assignBatteryUpdateCallBack(EEGStringCallBack f) { batteryCallBack.Set(std::move(f)); }
  // The span may be shorter than EEG_CHANNELS, since its length is tested only for logging.
  void assignChannelStatusDelegate(btBoolArrayCallback f) { btChannelOkDelegate.Set(std::move(f)); }
  void assignGoodConnectionCheckDelegate(btBoolCallback f) { btConnectionStatusDelegate.Set(std::move(f)); }
  void assignSignalReadyStatusDelegate(btBoolCallback f) { btSignalReadyStatusDelegate.Set(std::move(f)); }

 private:
  // The overrides can be private because the plug-in calls them through the interfaces, and access
  // is judged by the interface's own declaration. Those down to MAG_Data check, convert or log
  // their input in the .cpp.
  void EEG_GetAttention(float value) override;
  void EEG_GetRelaxation(float value) override;
  void EEG_GetMentalWorkload(float value) override;
  void EEG_GetABDT(Floats values) override;
  void EEG_GetABDTRaw(Floats values) override;
  void EEG_GetABDTNorm(Floats values) override;
  void EEG_GetABDTNormReref(Floats values) override;
  void EEG_GetRawDataFloat(Floats samples) override;
  void EEG_GetRawData200ms(Floats samples) override;
  void EEG_GetFilteredData(Floats samples) override;
  void EEG_GetCalibrationParameters(Floats gains) override;
  void EEG_GetImpedance(Floats values) override;
  void EEG_GetAccXYZ(Floats values) override;
  void EEG_ChannelStatus(std::span<const bool> contact) override;
  void MAG_Data(const std::string& text) override;

  // From here on the value goes to its slot unchanged: whole numbers and flags have no NaN to
  // filter, and texts are left for the listener to parse. The slot's false answer for having no
  // listener is ignored.
  void EEG_GetRawData(Ints samples) override { btRawValueDelegate(samples); }
  void PPG_GetRawData(Ints samples) override { btPPGValueDelegate(samples); }
  void GetSPO2AndHeartRate(Ints values) override { btSPO2AndHeartRateDelegate(values); }
  void EEG_GetConnectionStatus(bool good) override { btConnectionStatusDelegate(good); }
  void EEG_GetSignalReadyStatus(bool ready) override { btSignalReadyStatusDelegate(ready); }
  void EEG_GetDirection(const std::string& text) override { btDirectionDelegate(text); }
  void commandACK(const std::string& text) override { btCommandACKDelegate(text); }
  void EEG_GetEnvironmentData(const std::string& text) override { btEnvironmentDataDelegate(text); }
  void EEG_GetFirmWareVersion(const std::string& text) override { btFWVERDelegate(text); }
  void EEG_GetMCUID(const std::string& text) override { btMCIDCallback(text); }
  void GetVudozIderVersion(const std::string& text) override { btVudozIderVersionCallback(text); }
  void EEG_GetBattery(const std::string& text) override { batteryCallBack(text); }
  void OTA_GetResult(const std::string& text) override { btOTAResultDelegate(text); }
  // The number is not held to the range 0 to 100 here.
  void OTA_GetUploadingProgress(int percent) override { btOTAUploadingProgressDelegate(percent); }

  // May be null, and is never deleted here. The pointer itself never changes, so the null test
  // before a call needs no lock.
  DevicePlugin* const plugin;

  // Each kind has a slot with its own lock, so replacing one callback does not hold up another
  // kind's readings. A slot copies its callback for each call: what a lambda captures by value is
  // copied every time, and changes it makes to such a capture are lost. State that must last
  // between readings has to be captured by pointer or reference.
  CallbackSlot<btFloatArrayCallback> btAccValueDelegate;
  CallbackSlot<btFloatCallback> btAttentionValueDelegate;
  CallbackSlot<btFloatCallback> btRelaxationValueDelegate;
  CallbackSlot<btFloatCallback> btMentalWLValueDelegate;
  CallbackSlot<EEGStringCallBack> btDirectionDelegate;
  CallbackSlot<btFloatArrayCallback> btCalibrationParametersDelegate;
  CallbackSlot<btIntArrayCallback> btSPO2AndHeartRateDelegate;
  CallbackSlot<btFloatArrayCallback> btEEGImpedanceDelegate;
  CallbackSlot<EEGStringCallBack> btCommandACKDelegate;
  CallbackSlot<btIntArrayCallback> btRawValueDelegate;
  CallbackSlot<btFloatArrayCallback> btRawValueFloatDelegate;
  CallbackSlot<btFloatArrayCallback> btRawValue200msDelegate;
  CallbackSlot<btFloatArrayCallback> btFilteredValueFloatDelegate;
  CallbackSlot<btIntArrayCallback> btPPGValueDelegate;
  CallbackSlot<btIntCallback> btEEGEvokeDelegate;
  CallbackSlot<EEGStringCallBack> btEnvironmentDataDelegate;
  CallbackSlot<btFloat2DArrayCallback<MAIN_BANDS>> btABDTValueDelegate;
  CallbackSlot<btFloat2DArrayCallback<ALL_BANDS>> btABDTRawValueDelegate;
  CallbackSlot<btFloat2DArrayCallback<ALL_BANDS>> btABDTNormValueDelegate;
  CallbackSlot<btFloat2DArrayCallback<ALL_BANDS>> btABDTNormRerefValueDelegate;
  CallbackSlot<btFloatArrayCallback> btMageneDataDelegate;
  CallbackSlot<EEGStringCallBack> btOTAResultDelegate;
  CallbackSlot<btIntCallback> btOTAUploadingProgressDelegate;
  CallbackSlot<EEGStringCallBack> btFWVERDelegate;
  CallbackSlot<EEGStringCallBack> btMCIDCallback;
  CallbackSlot<EEGStringCallBack> btVudozIderVersionCallback;
  CallbackSlot<EEGStringCallBack> batteryCallBack;
  CallbackSlot<btBoolArrayCallback> btChannelOkDelegate;
  CallbackSlot<btBoolCallback> btConnectionStatusDelegate;
  CallbackSlot<btBoolCallback> btSignalReadyStatusDelegate;
};
