// Components that colour a graphic: by a role of the palette, and from a list of their own.
#pragma once

#include <optional>

#include "engine/ui/widget.h"
#include "foundation/palette/color_manager.h"

class ColorUI final : public Component {
 public:
  explicit ColorUI(ColorManager::ColorEnum newColor) : newColor(newColor) {}

  // Does nothing while the node is inactive; enabling it then catches up.
  void UpdateColor();
  // In place of the graphic on the component's own node.
  void SetTargetGraphic(Graphic& graphic);

  ColorManager::ColorEnum newColor;
  Color customColor = WHITE;

 private:
  void OnEnable() override;

  Handle<Graphic> targetGraphic;
  std::optional<ColorManager::ColorEnum> lastColor;
};

class ColorChanger final : public Component {
 public:
  explicit ColorChanger(std::vector<Color> colors) : colors(std::move(colors)) {}

  // Colours the image on the node, or else its label.
  void ChangeColor(int colorIndex) const;

 private:
  std::vector<Color> colors;
};
