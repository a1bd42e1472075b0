// A picture, or without one a panel: a rounded rectangle with an optional border, lower lip and shadow. Either can be
// filled only in part, for bars and dials.
#pragma once

#include "engine/ui/widget.h"
#include "platform/display/bitmap.h"

struct PanelStyle {
  // Any radius past half the shorter side gives a pill or a disc.
  static constexpr float ROUND = 1e4f;

  Color color = WHITE;
  float radius = 0;
  float border = 0;
  Color borderColor = BLACK;
  // The height of a darker edge along the bottom.
  float lip = 0;
  // How far a soft shadow reaches.
  float shadow = 0;
};

class Image final : public Graphic {
 public:
  enum class Fit { Contain, Cover, Stretch };
  // `Radial` runs clockwise from the top.
  enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Radial };

  Image() = default;
  // `color` then tints the picture.
  explicit Image(std::string picture, Fit fit = Fit::Contain) : picture(std::move(picture)), fit(fit), isPanel(false) {}
  explicit Image(const PanelStyle& style) { SetStyle(style); }

  void SetStyle(const PanelStyle& style);

  // A picture asks for the size that it was drawn at, or for its shape when one side is given.
  Vec2 Measure(float width) override;
  void Arrange(const Box& box) override;
  void Draw(Painter& painter, const Box& box) const override;

  // As `PictureLibrary` names it.
  std::string picture;
  // Shown in the picture's place: a frame of a video or of the camera.
  std::shared_ptr<const Bitmap> bitmap;
  Fit fit = Fit::Contain;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  // An image made for a picture shows nothing while it has none.
  bool isPanel = true;

  float radius = 0;
  float border = 0;
  Color borderColor = BLACK;
  float lip = 0;
  float shadow = 0;

  // Where the picture or bitmap is drawn in `box`, as `fit` places it.
  Box FittedIn(const Box& box) const;

 private:
  Vec2 SourceSize() const;
  Box FilledPart(const Box& box) const;
  void DrawPanel(Painter& painter, const Box& box) const;
  void DrawDial(Painter& painter, const Box& box) const;
};
