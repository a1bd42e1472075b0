// What the games tell the player in the same way: banners with their sound, the plus and the minus, and the attention
// bars and ripples of a moment of focus.
#pragma once

#include "training/activity/brain_training_activity.h"

// `message` is a key or a text. `then` runs when the banner has gone.
void Announce(BrainTrainingActivity& game, std::string_view message, Seconds duration, Action then = {},
              std::string_view sound = "BannerSound");
// "Round 2".
std::string RoundTitle(const BrainTrainingActivity& game);
// The key of the banner that closes a round.
constexpr std::string_view RoundEndKey(bool completed) { return completed ? "Game_RoundCompleted" : "Game_RoundEnd"; }

Color VerdictColor(bool right);
// A plus or a minus that floats up from the piece. `offset` is in the board's units.
void ShowSign(BrainTrainingActivity& game, bool right, const Node& piece, Vec2 offset = {});

// Both empty the bars.
void EnableAttentionBars(VudoziderAttentionReader& reader);
void DisableAttentionBars(VudoziderAttentionReader& reader);
// Adds this frame to `gathered` if it is one of play and of focus, with a ripple for each whole second. A lapse loses
// nothing. True in a frame that adds to it and leaves it at `needed` or more.
bool AddFocusedFrame(VudoziderAttentionReader& reader, Seconds& gathered, Seconds needed);
