#include "tests/drive/screen_faults.h"

#include "engine/ui/screen.h"
#include "engine/widgets/label.h"
#include "foundation/util/pattern.h"
#include "platform/strings.h"

namespace {

constexpr float TOLERANCE_IN_UNITS = 4;

// A finished text may be looked up as if it were a key, so only what is written like a key counts. In English that is
// any single word.
bool IsBareKey(const std::string& text, const Driver& driver) {
  static const Pattern WORD("^[A-Za-z]\\w*$"), KEY("^[A-Za-z0-9]+(_|[a-z][A-Z0-9])[A-Za-z0-9_]*$");
  return driver.missingKeys.contains(text) && (driver.options.language == Language::EN ? WORD : KEY).Matches(text);
}

// What slides in, or is scrolled or masked, may well be out of view; what a layout has placed must stay in its frame.
bool SticksOut(const Screen::Placed& placed) {
  const Box box = placed.state.transform.Bounds(placed.box).Grown(-TOLERANCE_IN_UNITS * placed.canvasScale);
  const auto holds = [&box](const Box& frame) { return frame.Contains(box.min) && frame.Contains(box.max); };
  if (box.IsEmpty()) return false;
  for (const Node* node = placed.node; node->slot && node->rect.position == Vec2() && node->rect.scale == Vec2(1);
       node = node->parent()) {
    if (node->rect.rotation != 0 || !holds(node->parent()->WorldBox())) return node->rect.rotation == 0;
  }
  const Box window{{}, Screen::Size()};
  return placed.state.clip == window && box.Overlaps(window) && !holds(window);
}

}  // namespace

std::vector<std::string> FindScreenFaults(const Driver& driver) {
  std::vector<std::string> faults;
  for (const Screen::Placed& placed : Screen::Current().Flatten()) {
    const auto* label = placed.node->Get<Label>();
    if (!label || !label->IsEnabled() || label->text.empty() || placed.state.tint.a <= 0) continue;
    const auto report = [&](std::string_view fault) {
      faults.push_back(fmt::format("{}: \"{}\" ({}/{})", fault, ReplaceAll(label->text, "\n", "\\n"),
                                   placed.node->parent()->name, placed.node->name));
    };
    if (label->IsCutOff()) report("text cut off");
    if (SticksOut(placed)) report("text outside its frame");
    if (label->HasMissingGlyphs()) report("missing glyph");
    if (IsBareKey(label->text, driver)) report("bare key");
  }
  return faults;
}
