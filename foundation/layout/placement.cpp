/*
 * Puts nodes in place, either when their component is enabled or when an event calls an action.
 * The work is done by writing to the node's rect, its transform or its parent.
 */
#include "foundation/layout/placement.h"

#include "engine/spatial/transform.h"
#include "engine/ui/layout.h"
#include "foundation/util/ui_rect_extensions.h"
#include "platform/strings.h"

void BottomRectMimic::OnEnable() {
  const std::string wanted = ToLower(targetName);
  const Node* target = node().parent()->FindIf(
      [&](const Node& other) { return other.IsActive() && Contains(ToLower(other.name), wanted); });
  if (!target) return;
  // The layout is brought up to date first, since the target's size is read next.
  LayOutNow(*node().parent());
  UIRectExtensions::SetBottom(node().rect, -target->Size().y);
}

void ParentToObjectWhenEnabled::OnEnable() {
  if (parent && parent != node().parent()) node().SetParentKeepingPlace(*parent);
}

void TransformSetterWhenEnabled::OnEnable() {
  if (auto* transform = node().Get<Transform>()) return transform->SetPosition(pos);
  node().rect.position = Vec2(pos);
}

void UIRectModifier::SetRect(std::string_view leftRightTopBottom) const {
  std::vector<float> insets;
  const std::vector<std::string> fields = Split(leftRightTopBottom, ',');
  for (const std::string& field : fields)
    if (const auto number = ParseFloat(field)) insets.push_back(*number);
  // Both counts are needed: "1,2,x,4" has four fields but three numbers, and "1,2,3,4,x" has four
  // numbers but five fields.
  if (fields.size() != 4 || insets.size() != 4) return Log::Error("\"{}\" is not four numbers.", leftRightTopBottom);
  // "10,20,30,40" becomes the offsets (10, 40) and (-20, -30): right and top count inwards, hence
  // the signs.
  node().rect.SetOffsets({insets[0], insets[3]}, {-insets[1], -insets[2]});
}
