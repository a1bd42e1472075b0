/*
 * Gives the games one shared set of cues, built on the menu's banner, the floating remarks and the
 * attention reader. The functions keep no state; the focus time that `AddFocusedFrame` adds up
 * belongs to the caller.
 */
#include "training/activity/game_cues.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/palette/color_manager.h"
#include "foundation/text/text_manager.h"

void Announce(BrainTrainingActivity& game, std::string_view message, Seconds duration, Action then,
              std::string_view sound) {
  PlaySound(sound);
  game.inActivityMenu.ShowBannerMessage(message, {}, {}, std::move(then), duration);
}

std::string RoundTitle(const BrainTrainingActivity& game) {
  return fmt::format("{} {}", Localized("Game_Round"), game.CurrentRound());
}

Color VerdictColor(bool right) {
  return ColorManager::GetColor(right ? ColorManager::ColorEnum::Positive : ColorManager::ColorEnum::Negative);
}

// The piece's place is read once, at the call, so the sign does not follow a piece that moves.
void ShowSign(BrainTrainingActivity& game, bool right, const Node& piece, Vec2 offset) {
  // A true minus sign, as wide as the plus and at its height.
  game.ShowFloatingRemark(right ? "+" : "\u2212", game.OnBoard(piece) + offset, VerdictColor(right));
}

void EnableAttentionBars(VudoziderAttentionReader& reader) {
  reader.ClearBars();
  reader.Begin();
}

void DisableAttentionBars(VudoziderAttentionReader& reader) {
  reader.ClearBars();
  reader.Stop();
}

// With 2.99 gathered of 3 seconds, a focused frame of 0.02 gives 3.01 and true. Later focused
// frames give true again until the caller resets `gathered`.
bool AddFocusedFrame(VudoziderAttentionReader& reader, Seconds& gathered, Seconds needed) {
  if (!reader.node().scene().playing || !reader.IsFocused()) return false;
  gathered += Time::Delta();
  reader.TryAnimateRipple(gathered, needed);
  return gathered >= needed;
}
