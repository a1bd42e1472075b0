#include "engine/widgets/image.h"

#include <cmath>
#include <numbers>

#include "engine/ui/painter.h"
#include "engine/ui/screen.h"

namespace {

constexpr float LIP_BRIGHTNESS = 0.74f;
constexpr Color SHADOW_COLOR = Color::Hex(0x1F2A37, 0.2f);
// A multiple of 8, so that a square's corners are among the points.
constexpr int STEPS_PER_TURN = 96;

// Unit vectors from the top, clockwise, through that share of a turn.
std::vector<Vec2> Sweep(float share) {
  std::vector<Vec2> directions;
  for (int step = 0; static_cast<float>(step - 1) < share * STEPS_PER_TURN; ++step) {
    const float angle = std::min(static_cast<float>(step) / STEPS_PER_TURN, share) * 2 * std::numbers::pi_v<float>;
    directions.emplace_back(std::sin(angle), std::cos(angle));
  }
  return directions;
}

}  // namespace

void Image::SetStyle(const PanelStyle& style) {
  color = style.color;
  radius = style.radius;
  border = style.border;
  borderColor = style.borderColor;
  lip = style.lip;
  shadow = style.shadow;
}

Vec2 Image::SourceSize() const {
  if (bitmap) return bitmap->size;
  return picture.empty() ? Vec2() : Screen::Current().pictures.SizeOf(picture);
}

Vec2 Image::Measure(float width) {
  const Vec2 source = SourceSize();
  if (source.x <= 0 || source.y <= 0) return {};
  const Rect& rect = node().rect;
  if (rect.size.x > 0) return source * (width / source.x);
  return source * std::min(rect.size.y > 0 ? rect.size.y / source.y : 1, width / source.x);
}

// Looking the picture up reports a missing one even when nothing is drawn.
void Image::Arrange(const Box&) { SourceSize(); }

Box Image::FittedIn(const Box& box) const {
  if (fit == Fit::Stretch) return box;
  const Vec2 source = SourceSize(), ratios = box.Size() / source;
  return Box::Around(box.Center(),
                     source * (fit == Fit::Cover ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y)));
}

Box Image::FilledPart(const Box& box) const {
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  switch (fill) {
    case Fill::FromLeft: return {box.min, box.At({amount, 1})};
    case Fill::FromRight: return {box.At({1 - amount, 0}), box.max};
    case Fill::FromBottom: return {box.min, box.At({1, amount})};
    case Fill::FromTop: return {box.At({0, 1 - amount}), box.max};
    default: return box;
  }
}

void Image::Draw(Painter& painter, const Box& box) const {
  if (fill != Fill::Whole && fillAmount <= 0) return;
  if (picture.empty() && !bitmap) {
    if (isPanel) fill == Fill::Radial ? DrawDial(painter, box) : DrawPanel(painter, FilledPart(box));
    return;
  }
  if (SourceSize() == Vec2()) return;
  const Box whole = FittedIn(box);
  if (bitmap) return painter.DrawBitmap(bitmap, whole, color);

  const Box shown = FilledPart(whole).Intersection(box);
  std::vector<Vec2> part{shown.min, shown.At({1, 0}), shown.max, shown.At({0, 1})};
  if (fill == Fill::Radial) {
    part = {shown.Center()};
    for (const Vec2& direction : Sweep(std::min(fillAmount, 1.f)))
      part.push_back(shown.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y))));
  }
  painter.DrawPicture(picture, whole, color, part);
}

void Image::DrawPanel(Painter& painter, const Box& box) const {
  if (shadow > 0) {
    // It starts under the panel, so that no gap opens where it is dropped.
    const Box under = box.Grown(-shadow / 3);
    const Vec2 drop(0, shadow / 3);
    painter.Glow({under.min - drop, under.max - drop}, radius - shadow / 3, shadow, SHADOW_COLOR);
  }
  Box face = box;
  if (lip > 0) {
    painter.FillLip(box, radius, lip, (border > 0 ? borderColor : color).Shaded(LIP_BRIGHTNESS));
    face.min.y += lip;
  }
  // The face ends under its border, so that their two smooth edges do not mix.
  const float inset = borderColor.a >= 1 ? border / 2 : 0;
  painter.FillPanel(face.Grown(-inset), radius - inset, color);
  painter.StrokePanel(face, radius, border, borderColor);
}

// With a border it is a ring of that width, otherwise a pie.
void Image::DrawDial(Painter& painter, const Box& box) const {
  const float reach = std::min(box.Size().x, box.Size().y) / 2 - border / 2;
  std::vector<Vec2> points;
  if (border <= 0 && fillAmount < 1) points.push_back(box.Center());
  for (const Vec2& direction : Sweep(std::min(fillAmount, 1.f))) points.push_back(box.Center() + direction * reach);
  if (border > 0) {
    painter.Line(points, border, color, fillAmount >= 1);
  } else {
    painter.FillPolygon(points, color);
  }
}
