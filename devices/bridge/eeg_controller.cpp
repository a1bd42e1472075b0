/*
 * Takes readings from the plug-in, drops the unusable ones and hands the rest to the assigned
 * callbacks on the calling thread. Floating-point readings go through one of three helpers, for a
 * single value, a flat list or a channel-by-band grid, while sensor text is parsed first. An empty
 * slot drops its reading without an error.
 */
#include "devices/bridge/eeg_controller.h"

#include <algorithm>
#include <cmath>

#include "devices/bridge/device_text.h"
#include "platform/log.h"

namespace {

bool AllFinite(std::span<const float> values) {
  return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

// Only the upper end is limited: 1.2 is passed on as 1, but -0.1 as it is. The finite test comes
// first, because min would turn infinity into a plausible 1.
void PassMentalState(const CallbackSlot<EEGController::btFloatCallback>& slot, float value) {
  if (std::isfinite(value)) slot(std::min(value, 1.f));
}

void PassFloats(const CallbackSlot<EEGController::btFloatArrayCallback>& slot, std::span<const float> values) {
  if (AllFinite(values)) slot(values);
}

template <std::size_t BANDS>
void PassGrid(const CallbackSlot<EEGController::btFloat2DArrayCallback<BANDS>>& slot, std::span<const float> values) {
  // Values beyond EEG_CHANNELS * BANDS are not copied, yet one of them that is not finite still
  // rejects the whole reading.
  if (values.size() < EEG_CHANNELS * BANDS || !AllFinite(values)) return;
  BandPowerGrid<BANDS> grid;
  // The flat list holds all bands of one channel before the next: with 4 bands, channel 2 starts
  // at value 8.
  for (std::size_t channel = 0; channel < EEG_CHANNELS; ++channel)
    std::ranges::copy(values.subspan(channel * BANDS, BANDS), grid[channel].begin());
  slot(grid);
}

}  // namespace

void EEGController::EEG_StartReceiving() {
  if (plugin) plugin->startStopEEG(true);
}

void EEGController::EEG_StopReceiving() {
  if (plugin) plugin->startStopEEG(false);
}

std::string EEGController::GetEnvironmentData(int headband) {
  return plugin ? plugin->GetEnvironmentData(headband) : "";
}

void EEGController::EEG_GetAttention(float value) { PassMentalState(btAttentionValueDelegate, value); }

void EEGController::EEG_GetRelaxation(float value) { PassMentalState(btRelaxationValueDelegate, value); }

void EEGController::EEG_GetMentalWorkload(float value) { PassMentalState(btMentalWLValueDelegate, value); }

void EEGController::EEG_GetABDT(Floats values) { PassGrid<MAIN_BANDS>(btABDTValueDelegate, values); }

void EEGController::EEG_GetABDTRaw(Floats values) { PassGrid<ALL_BANDS>(btABDTRawValueDelegate, values); }

void EEGController::EEG_GetABDTNorm(Floats values) { PassGrid<ALL_BANDS>(btABDTNormValueDelegate, values); }

void EEGController::EEG_GetABDTNormReref(Floats values) { PassGrid<ALL_BANDS>(btABDTNormRerefValueDelegate, values); }

void EEGController::EEG_GetRawDataFloat(Floats samples) { PassFloats(btRawValueFloatDelegate, samples); }

void EEGController::EEG_GetRawData200ms(Floats samples) { PassFloats(btRawValue200msDelegate, samples); }

void EEGController::EEG_GetFilteredData(Floats samples) { PassFloats(btFilteredValueFloatDelegate, samples); }

void EEGController::EEG_GetCalibrationParameters(Floats gains) { PassFloats(btCalibrationParametersDelegate, gains); }

void EEGController::EEG_GetImpedance(Floats values) { PassFloats(btEEGImpedanceDelegate, values); }

void EEGController::EEG_GetAccXYZ(Floats values) { PassFloats(btAccValueDelegate, values); }

void EEGController::EEG_ChannelStatus(std::span<const bool> contact) {
  // The size test covers only the log line. The callback gets a shorter span too.
  if (contact.size() >= EEG_CHANNELS)
    Log::Info("EEG_ChannelStatus = {} {} {} {}", contact[0], contact[1], contact[2], contact[3]);
  btChannelOkDelegate(contact);
}

void EEGController::MAG_Data(const std::string& text) {
  Log::Info("{}", text);
  // The callback's span views this local array, so it is valid only during the call.
  if (const auto reading = ParseSensorText(text)) btMageneDataDelegate(*reading);
}
