/*
 * Compares the window's width over height with a preset or a threshold and adjusts the node to
 * match. `FixedAspectRatio` checks again on every update; the others act at start, on creation,
 * when enabled or when called.
 */
#include "foundation/layout/screen_shape.h"

#include "engine/ui/canvas.h"
#include "foundation/startup/platform_handler.h"
#include "foundation/util/system_helper.h"
#include "platform/strings.h"

using PlatformHandler::GetAspectRatio;
using SystemHelper::RoundTo;

void PlatformDependentUI::UpdateLayout() {
  const auto found = std::ranges::find_if(layoutSetups, [](const LayoutSetup& setup) {
    return RoundTo(setup.aspectRatioAssigned, 2) == RoundTo(GetAspectRatio(), 2) &&
           Contains(PlatformHandler::GetPlatform(), setup.platformAssigned);
  });
  if (found == layoutSetups.end()) return;
  node().rect.position = found->position;
  node().rect.scale = found->scale;
}

void FixedAspectRatio::Update() {
  // For 16:10 in a 16:9 window this is 1.6 / 1.78 = 0.9, so the canvas gets 90% of the width; in a
  // 4:3 window it is 1.2, which leaves 1 / 1.2 = 83% of the height.
  const float wanted = widthFactor / heightFactor / GetAspectRatio();
  if (RoundTo(wanted, 2) == RoundTo(scaleheight, 2)) return;
  scaleheight = wanted;
  const Vec2 share = scaleheight < 1 ? Vec2(scaleheight, 1) : Vec2(1, 1 / scaleheight);
  node().Get<Canvas>()->viewport = Box::Around(anchor::CENTER, share);
}

void HideOnNarrowScreens::Start() {
  constexpr float JUST_OVER_16_TO_10 = 1.60125f;
  // At 16:9 the comparison is true, which differs from the default `false`, so the node is hidden.
  node().SetActive((GetAspectRatio() > JUST_OVER_16_TO_10) == reverseCondition);
}

void RescaleOnMobile::OnCreate() {
  if (GetAspectRatio() <= 16 / 9.f) return;
  if (useLocalScale) {
    node().rect.scale = Vec2(rescaledValue);
  } else {
    // Relative, unlike the scale above: running it twice would apply the factor twice.
    node().rect.size *= rescaledValue;
  }
}

void OrientationReposition::OnEnable() {
  // A square window counts as landscape.
  const Rect& model = GetAspectRatio() < 1 ? portraitRect : landscapeRect;
  node().rect.position = model.position;
  if (resize) node().rect.size = model.size;
  if (scaling) node().rect.scale = model.scale;
}
