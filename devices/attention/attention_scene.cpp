/*
 * Builds the node trees of the attention strip and the ripple. The strip registers a pool that can
 * build bars, and the reader on it spawns them in InitializeBars. The ripple gives its manager a
 * pose function that sets each ring for a given fraction of the spread.
 */
#include "devices/attention/attention_scene.h"

#include "devices/attention/ripple_animation_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/pool/object_pool_handler.h"

namespace {

constexpr float BAR_WIDTH = 12, BAR_GAP = 4, BAR_RADIUS = 3;
constexpr int BARS = VudoziderAttentionReader::barCount;
// 10 * 12 + 9 * 4 = 156.
constexpr float STRIP_WIDTH = BARS * BAR_WIDTH + (BARS - 1) * BAR_GAP;

constexpr int RINGS = 3;
// How far each ring is behind the one before, as a share of the whole ripple.
constexpr float RING_DELAY = 0.16f;
constexpr float RING_WIDTH_SHARE = 0.035f, RING_START_SCALE = 0.25f;

Node& AddBarPart(Node& parent, Color color) {
  return kit::Panel(parent, {.color = color, .radius = BAR_RADIUS},
                    {anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT, anchor::BOTTOM})
      .node();
}

Node& BuildBar(Node& holder) {
  const PanelStyle track{.color = theme::LINE.WithAlpha(0.4f), .radius = BAR_RADIUS};
  Node& bar = kit::Panel(holder, track, Rect::Grow()).node();
  Node& below = AddBarPart(bar, theme::MUTED);
  Node& offset = bar.AddChild("Offset", {anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::BOTTOM, {}, {0, 1}});
  // As a child of the offset, the upper part follows when SetValue moves the offset.
  Node& above = AddBarPart(offset, theme::POSITIVE);
  bar.Add<VudozIderAttentionBarUI>(VudozIderAttentionBarUI::Widgets{below, above, offset});
  return bar;
}

}  // namespace

VudoziderAttentionReader& AddAttentionStrip(Node& parent, const Rect& rect) {
  ObjectPoolHandler::Of(parent).AddPool({PoolType::BrainTraining_AttentionBar, BuildBar, BARS});
  Node& strip = kit::Row(parent, {.gap = BAR_GAP, .align = anchor::BOTTOM}, rect);
  strip.name = "AttentionStrip";
  if (rect.IsAuto(0)) strip.rect.size.x = STRIP_WIDTH;
  strip.Add<OpacityGroup>();
  return strip.Add<VudoziderAttentionReader>();
}

Node& AddRipple(Node& parent, const Rect& rect, Color color) {
  Node& ripple = parent.AddChild("Ripple", rect);
  std::array<Image*, RINGS> rings;
  for (Image*& ring : rings) ring = &kit::Panel(ripple, {.color = CLEAR, .radius = PanelStyle::ROUND});
  // The rings are captured by value because the array ends with this function; the ripple node is
  // captured by reference and carries the manager itself.
  ripple.Add<RippleAnimationManager>([&ripple, rings, color](float t) {
    for (float delay = 0; Image * ring : rings) {
      // The divisor is 1 - 2 * 0.16 = 0.68, so the last ring, which starts at 0.32, finishes at t
      // = 1. At t = 0.5 the spreads are about 0.74, 0.5 and 0.26.
      const float spread = (t - delay) / (1 - (RINGS - 1) * RING_DELAY);
      delay += RING_DELAY;
      // Testing t as well hides the rings at rest even if rounding leaves the last spread just
      // under 1.
      ring->node().SetActive(t < 1 && spread >= 0 && spread < 1);
      ring->node().rect.scale = Vec2(glm::mix(RING_START_SCALE, 1.f, Ease(TweenEase::OutQuad, spread)));
      ring->border = ripple.Size().x * RING_WIDTH_SHARE;
      ring->borderColor = color.WithAlpha(color.a * (1 - spread));
    }
  });
  return ripple;
}
