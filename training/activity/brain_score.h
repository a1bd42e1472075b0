// The brain score: the share of a game's usable headband samples in which the player was attentive.
#pragma once

// From 0 to 100. It is 0 unless usable samples came in at more than 0.3 a second of play.
int BrainScore(int secondsPlayed, int validSamples, int attentiveSamples);

// `part / whole`, and 0 when the whole is 0: no score is ever NaN or infinite.
constexpr float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }
