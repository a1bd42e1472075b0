/*
 * Shows one page at a time. ShowPage ignores a page out of range, stores a valid one, lets Display
 * move the picture row and set text, header and dots, and then raises the event for the last page
 * or for the others. With autoScroll on, a routine turns the page every three seconds and wraps to
 * the first, and Display leaves the arrows alone.
 */
#include "training/activity/panels/instructions_manager.h"

#include "foundation/kit/texts.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace {

constexpr Seconds AUTO_SCROLL_PERIOD = 3, SLIDE_DURATION = 1 / 3.f;

std::string PageText(const std::string& key) { return ReplaceAll(Localized(key), "/n", "\n"); }

}  // namespace

void InstructionsManager::OnEnable() {
  if (instructionText.empty()) return;
  // Page 0 is only drawn, without an event; from another page it turns back to the first, which
  // raises one.
  page == 0 ? Display() : ShowPage(0);
  StartRoutine(AutoScroll());
}

Routine InstructionsManager::AutoScroll() {
  while (true) {
    co_await Until([this] { return autoScroll; });
    co_await Wait(AUTO_SCROLL_PERIOD);
    ShowPage((page + 1) % PageCount());
  }
}

void InstructionsManager::ShowPage(int wanted) {
  if (wanted < 0 || wanted >= PageCount()) return;
  page = wanted;
  Display();
  (page == PageCount() - 1 ? lastPageAction : lastPageActionRevert).Raise();
}

void InstructionsManager::Display() const {
  // The row moves, not the pages: for a page at x = 800 it goes to -800.
  ui.contentContainer.rect.position.x = RowPositionOf(page);
  ui.currentInstructionText.text = PageText(instructionText[page]);
  if (!headerText.empty()) {
    kit::SetKey(ui.currentHeaderText, "");
    ui.currentHeaderText.text = PageText(headerText.at(page));
  }
  for (int dot = 0; dot < PageCount(); ++dot)
    ui.pageIndicators.at(dot)->color = dot == page ? theme::PRIMARY : theme::LINE;
  if (autoScroll) return;
  ui.leftArrow.SetActive(page > 0);
  ui.rightArrow.SetActive(page < PageCount() - 1);
}

Routine InstructionsManager::SlideImages(int toPage) {
  float& x = ui.contentContainer.rect.position.x;
  const auto slide = [&x, from = x, to = RowPositionOf(toPage)](float t) {
    x = glm::mix(from, to, glm::smoothstep(0.f, 1.f, t));
  };
  // In real time, so it also slides while the game's time stands still.
  co_await Over(SLIDE_DURATION, slide, TimeBase::Real);
}
