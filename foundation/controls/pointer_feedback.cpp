/*
 * Puts a watching pointer area on the node and turns its events into colours, a label's look or
 * events for others. `HoverText` listens through a `UIEventTrigger`, and shares the one its node
 * may already have.
 */
#include "foundation/controls/pointer_feedback.h"

namespace {

PointerArea& AddWatcher(Node& node) {
  auto& watcher = node.Add<PointerArea>();
  watcher.onlyWatches = true;
  return watcher;
}

}  // namespace

void UIEventTrigger::OnCreate() {
  PointerArea& watcher = AddWatcher(node());
  watcher.e_OnPointerEnter.Add(*this, [this] { onPointerEnter.Raise(); });
  watcher.e_OnPointerExit.Add(*this, [this] { onPointerExit.Raise(); });
}

void ButtonInteractable::Start() {
  PointerArea& watcher = AddWatcher(node());
  // The colours are read when the event comes, so a changed colour shows from the next press or
  // release.
  watcher.e_OnPointerDown.Add(*this, [this] { Paint(clickedColor); });
  watcher.e_OnPointerUp.Add(*this, [this] { Paint(normalColor); });
  Paint(normalColor);
}

void ButtonInteractable::Paint(Color color) const {
  for (Graphic* graphic : targetGraphics) graphic->color = color;
}

void HoverText::OnCreate() {
  auto& trigger = node().GetOrAdd<UIEventTrigger>();
  trigger.onPointerEnter.Add(*this, [this] { Take(hovered); });
  trigger.onPointerExit.Add(*this, [this] { Take(normal); });
}

void HoverText::Take(const Look& look) const {
  targetLabel.color = look.color;
  // A font given to one look only would stay on the label under the other, so give both looks a
  // font or neither.
  if (!look.font) return;
  targetLabel.font = look.font;
  targetLabel.weight = look.font->weight;
  targetLabel.italic = look.font->italic;
}
