/*
 * Fades three groups of pictures in and out to show how far the grill has got. The opacities
 * double as its memory: Heat() and Flames() read the first picture of a group, and Work and
 * WindDown pick their steps from that, so a routine goes on from wherever the last one left the
 * grill. PutOut sets everything to 0 at once, on creation, on a reset and before each start.
 */
#include "games/attention/sustained/grill_handler.h"

#include "platform/log.h"

namespace BBQ {
namespace {

// Left alone, the heat pulses between none and the embers', which just counts as hot.
constexpr float HOT = 0.25f, EMBERS = 0.26f, COLD = 0.1f;

}  // namespace

void GrillHandler::PutOut() const {
  for (const Groups* groups : {&ui.OrangeGroup, &ui.RedGroup, &ui.FlameGroup})
    for (OpacityGroup* group : *groups) group->alpha = 0;
}

void GrillHandler::ResetValues() {
  GameBaseC::ResetValues();
  PutOut();
}

void GrillHandler::OnInitialize() {
  PutOut();
  GameBaseC::OnInitialize();
}

Routine GrillHandler::InitializeRoutine() {
  co_await NextFrame();
  ChangeState(STATE::SUSTAINED);
}

Routine GrillHandler::Work() {
  Log::Info("SUSTAINED");
  if (Heat() < 1) {
    co_await LerpOpacity(ui.OrangeGroup, 1, 0.2f);
    co_await LerpOpacity(ui.RedGroup, 1, 0.2f);
  }
  co_await LerpOpacity(ui.FlameGroup, 1, 0.5f);
  co_await StartSound();
}

Routine GrillHandler::GetReady() {
  Log::Info("FOCUSES");
  co_await LerpOpacity(ui.OrangeGroup, 1, 0.4f);
  co_await LerpOpacity(ui.RedGroup, 1, 0.5f);
}

Routine GrillHandler::WindDown() {
  Log::Info("UNFOCUS");
  if (Flames() > 0) co_await LerpOpacity(ui.FlameGroup, 0, 0.4f);
  // Read before the red fades, since the fade changes Heat(). From 1 the red goes to 0 and the
  // orange follows. From 0 it rises to 0.26, which is above COLD, so the orange stays as it is.
  const bool hot = Heat() > HOT;
  if (hot) co_await StopSound();
  co_await LerpOpacity(ui.RedGroup, hot ? 0 : EMBERS, 0.3f);
  if (Heat() <= COLD) co_await LerpOpacity(ui.OrangeGroup, 0, 0.2f);
}

}  // namespace BBQ
