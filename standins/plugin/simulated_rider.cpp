/*
 * Invents one second of readings per call: the band's fit, its brain signals or the ride. Values
 * that the controls fix are used as they stand, and the others are a usual figure plus noise. In a
 * brain reading the attention comes first and shapes the relaxation, the workload, the waveforms
 * and the band powers, so that they agree with one another. The calls share one random generator,
 * so the readings depend on the seed and on the order of the calls.
 */
#include "standins/plugin/simulated_rider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace standins {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;

// The mind wanders for the last few seconds of every cycle.
constexpr int ATTENTION_CYCLE = 40;
constexpr int LAPSE_SECONDS = 4;
constexpr float LAPSE_ATTENTION = 0.16f;

constexpr float GOOD_IMPEDANCE = 320'000;
constexpr float LOOSE_IMPEDANCE = 4'000'000;
constexpr float GRAVITY = 9.8f;
constexpr float CADENCE_PER_KMH = 8;
constexpr float KMH_PER_METRE_A_SECOND = 3.6f;

// What the band's filter takes out again.
constexpr float ELECTRODE_OFFSET = 180;
constexpr int MAINS_HERTZ = 50;
constexpr float MAINS_HUM = 6;
constexpr float LOOSE_MAINS_HUM = 150;

// Amplitudes in microvolts: attention quietens the slow rhythms and lifts the fast ones.
struct Rhythm {
  int hertz;
  float idle, attentive;
};
constexpr std::array<Rhythm, MAIN_BANDS> RHYTHMS{{{2, 20, 16}, {6, 14, 7}, {10, 22, 8}, {20, 4, 11}, {38, 1.5f, 3}}};

// The four narrow bands, each a share of a main one.
struct SubBand {
  // An index into RHYTHMS: 2 is the 10 Hz one, 3 the 20 Hz one.
  int of;
  float share;
};
constexpr std::array<SubBand, ALL_BANDS - MAIN_BANDS> SUB_BANDS{{{2, 0.55f}, {2, 0.45f}, {3, 0.6f}, {3, 0.4f}}};

// Whole frequencies repeat every second, so one table serves them all and packets join smoothly.
float Wave(int hertz, int sample) {
  static const auto SINE = [] {
    std::array<float, EEG_SAMPLE_RATE> table;
    for (int i = 0; i < EEG_SAMPLE_RATE; ++i) table[i] = std::sin(TURN * float(i) / EEG_SAMPLE_RATE);
    return table;
  }();
  // The remainder drops whole turns, since a whole frequency is back at its start after
  // EEG_SAMPLE_RATE samples.
  return SINE[hertz * sample % EEG_SAMPLE_RATE];
}

// A sine of amplitude 20 has the mean power 20 * 20 / 2 = 200. The total counts the main bands
// alone, as the narrow ones are parts of them, so the normalised main bands of a channel add up to
// 1.
void FillPowers(BrainReading& reading, int channel, const std::array<float, MAIN_BANDS>& amplitude) {
  float* power = &reading.rawPower[channel * ALL_BANDS];
  float total = 0;
  for (int band = 0; band < MAIN_BANDS; ++band) {
    power[band] = amplitude[band] * amplitude[band] / 2;
    reading.mainPower[channel * MAIN_BANDS + band] = power[band];
    total += power[band];
  }
  for (int band = MAIN_BANDS; const SubBand& sub : SUB_BANDS) power[band++] = power[sub.of] * sub.share;
  for (int band = 0; band < ALL_BANDS; ++band)
    reading.normalisedPower[channel * ALL_BANDS + band] = power[band] / total;
}

void FillPulse(BrainReading& reading, int second) {
  constexpr float LEVEL = 52'000, SWING = 900;
  for (std::size_t i = 0; i < reading.pulse.size(); ++i) {
    // Rate times minutes counts beats: at 60 a minute, second 30 is beat 30. A steady whole rate
    // makes whole turns in a minute, so the wave does not jump when the second wraps from 59 to 0.
    const float minutes = (float(second % 60) + float(i) / float(reading.pulse.size())) / 60;
    reading.pulse[i] = int(LEVEL + SWING * std::sin(TURN * float(reading.heartRate) * minutes));
  }
}

}  // namespace

FitReading SimulatedRider::NextFit(const DeviceControls& controls) {
  FitReading reading{};
  reading.contact = controls.contact;
  reading.signalReady = std::ranges::count(controls.contact, true) > 0;
  reading.batteryPercent = controls.batteryPercent;
  for (int channel = 0; channel < EEG_CHANNELS; ++channel) {
    const float level = controls.contact[channel] ? GOOD_IMPEDANCE : LOOSE_IMPEDANCE;
    // The noise is drawn even when the control fixes the value, so steering leaves the random
    // sequence as it was.
    reading.impedance[channel] = controls.impedanceOhms.value_or(level * (1 + Noise(0.1f)));
  }
  reading.motion = {0, controls.upsideDown ? -GRAVITY : GRAVITY, 0, 0, 0, 0, 39, -10, 1};
  for (float& value : reading.motion) value += Noise(0.4f);
  return reading;
}

BrainReading SimulatedRider::NextBrain(const DeviceControls& controls) {
  BrainReading reading{};
  reading.attention = controls.attention.value_or(NextAttention());
  reading.relaxation = std::clamp(0.75f - 0.35f * reading.attention + Noise(0.05f), 0.f, 1.f);
  reading.workload = std::clamp(0.2f + 0.45f * reading.attention + Noise(0.05f), 0.f, 1.f);
  reading.heartRate = controls.heartRate.value_or(USUAL_HEART_RATE + int(std::lround(Noise(3))));
  reading.spo2 = int(std::lround(97.5f + Noise(1)));
  FillSignal(reading, controls);
  // Counted up last, so that NextAttention and the pulse work with the same second.
  FillPulse(reading, secondsStreamed++);
  return reading;
}

RideReading SimulatedRider::NextRide(const DeviceControls& controls) {
  const float cadence = controls.cadence.value_or(std::round(USUAL_CADENCE + Noise(3)));
  const float speed = cadence / CADENCE_PER_KMH;
  // One second's travel: 80 rpm give 10 km/h, about 2.78 m.
  distance += speed / KMH_PER_METRE_A_SECOND;
  totalDistance += speed / KMH_PER_METRE_A_SECOND;
  return {speed, distance, totalDistance, cadence};
}

float SimulatedRider::Noise(float reach) { return reach * (2 * float(random()) / float(std::minstd_rand::max()) - 1); }

float SimulatedRider::NextAttention() {
  // Seconds 36 to 39 of each 40, counted only by calls of NextBrain.
  const bool lapse = secondsStreamed % ATTENTION_CYCLE >= ATTENTION_CYCLE - LAPSE_SECONDS;
  return (lapse ? LAPSE_ATTENTION : USUAL_ATTENTION) + Noise(0.1f);
}

void SimulatedRider::FillSignal(BrainReading& reading, const DeviceControls& controls) {
  for (int channel = 0; channel < EEG_CHANNELS; ++channel) {
    std::array<float, MAIN_BANDS> amplitude;
    for (int band = 0; band < MAIN_BANDS; ++band) {
      const Rhythm& rhythm = RHYTHMS[band];
      amplitude[band] = std::lerp(rhythm.idle, rhythm.attentive, reading.attention) * (1 + Noise(0.15f));
    }
    FillPowers(reading, channel, amplitude);

    const float hum = controls.contact[channel] ? MAINS_HUM : LOOSE_MAINS_HUM;
    for (int i = 0; i < EEG_SAMPLE_RATE; ++i) {
      float value = Noise(2);
      // Adding the channel shifts the waves by one sample per channel, so the channels differ in
      // phase too.
      for (int band = 0; band < MAIN_BANDS; ++band) value += amplitude[band] * Wave(RHYTHMS[band].hertz, i + channel);
      reading.filtered[channel * EEG_SAMPLE_RATE + i] = value;
      // Lost contact shows only in the raw signal, as stronger hum.
      reading.raw[channel * EEG_SAMPLE_RATE + i] = value + ELECTRODE_OFFSET + hum * Wave(MAINS_HERTZ, i);
    }
  }
}

}  // namespace standins
