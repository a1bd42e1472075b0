/*
 * Sews by moving a few nodes to fixed positions: the needle goes down, the cloth is fed to the
 * left by a stitch, the stitch appears and the needle comes up. InitializeRoutine first brings in
 * the cloth, then the foot and the thread, and Work repeats the cycle. Their positions are the
 * only record of progress, and SewnLength works it out from them.
 */
#include "games/attention/sustained/sewing_machine_handler.h"

namespace TailorShop {
namespace {

constexpr size_t STITCHES_SHOWN = 10;
constexpr Seconds NEEDLE_STROKE = 0.2f, FEED = 0.1f;

}  // namespace

void StitchHandler::ResetStitches() {
  for (; StitchRects.size() > 1; StitchRects.pop_back()) StitchRects.back()->Destroy();
  StitchRects.clear();
}

void StitchHandler::ShowNextStitch() {
  Node& copy = CopyPicture(stitch, node());
  // The count before the push is the new stitch's index, so the third one lies two widths to the
  // right of the first.
  copy.rect.position.x += StitchWidth() * static_cast<float>(StitchRects.size());
  StitchRects.push_back(&copy);
  // At eleven stitches this hides index 1, and at twelve index 2. One for each call is enough, as
  // those before it are hidden already.
  if (StitchRects.size() > STITCHES_SHOWN) StitchRects[StitchRects.size() - STITCHES_SHOWN]->SetActive(false);
}

void SewingMachineHandler::ResetValues() {
  GameBaseC::ResetValues();
  ui.Cloth.rect.position.x = CLOTH_X_DEFAULT;
  ui.StitchParent.rect.position.x = DEFAULT_STITCH_X;
  ui.Feet.rect.position.y = FEET_Y_DEFAULT;
  ui.Needle.rect.position.y = NEEDLE_Y_DEFAULT;
}

float SewingMachineHandler::SewnLength() const {
  // Adds both shifts, so it grows evenly when the feed passes from the cloth to the stitch line.
  // Before the cloth is in, it is negative: 1318 - 2167.1 = -849.1.
  return CLOTH_X_START - ui.Cloth.rect.position.x + DEFAULT_STITCH_X - ui.StitchParent.rect.position.x;
}

void SewingMachineHandler::OnInitialize() {
  ResetValues();
  // Feeding by exactly one width makes up for each stitch lying one width further right, so new
  // ones keep appearing at the same spot.
  stitchIncrement = ui.stitchhandler.StitchWidth();
  ui.stitchhandler.ResetStitches();
  GameBaseC::OnInitialize();
}

Routine SewingMachineHandler::InitializeRoutine() {
  co_await LerpPositionX(ui.Cloth, CLOTH_X_START, FEED);
  co_await LerpPositionY(ui.Feet, FEET_Y_DOWN, FEED);
  ui.ThreadPic.SetActive(true);
  co_await LerpPositionY(ui.Needle, NEEDLE_Y_DOWN, NEEDLE_STROKE);
  ChangeState(STATE::SUSTAINED);
}

Routine SewingMachineHandler::Work() {
  co_await StartSound();
  co_await LerpPositionY(ui.Needle, NEEDLE_Y_DOWN, NEEDLE_STROKE);
  Node& fed = ui.Cloth.rect.position.x <= CLOTH_X_FULL ? ui.StitchParent : ui.Cloth;
  co_await LerpPositionX(fed, fed.rect.position.x - stitchIncrement, FEED);
  ui.stitchhandler.ShowNextStitch();
  co_await LerpPositionY(ui.Needle, NEEDLE_Y_DEFAULT, NEEDLE_STROKE);
}

Routine SewingMachineHandler::GetReady() { co_await LerpPositionY(ui.Needle, NEEDLE_Y_DOWN, NEEDLE_STROKE); }

Routine SewingMachineHandler::WindDown() {
  co_await LerpPositionY(ui.Needle, NEEDLE_Y_DEFAULT, NEEDLE_STROKE);
  co_await StopSound();
}

}  // namespace TailorShop
