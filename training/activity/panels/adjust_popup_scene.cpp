/*
 * Builds the dialog with its title, hint, picture and headband lights, and returns its root and
 * button inside a watchdog; what the button does is left to the caller.
 */
#include "training/activity/panels/adjust_popup_scene.h"

#include "devices/indicators/indicators_scene.h"
#include "foundation/kit/kit.h"

AdjustPopup AddAdjustPopup(Node& layer) {
  const auto [root, card] = kit::Dialog(layer, "AdjustHeadband", {.width = 760, .rect = {.minSize = {0, 580}}});
  kit::Title(card, "Game_AdjustTitle");
  kit::Body(card, "Game_AdjustHint");
  kit::Picture(card, "devices/adjust_band", Rect::Sized(320, 180));
  AddHeadbandLights(card);
  Node& answers = kit::Row(card);
  Button& ok = kit::PrimaryButton(answers, "OK", {.rect = {.minSize = {240, 0}}});
  return {{root, ok.node()}, ok, answers};
}
