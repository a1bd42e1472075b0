/*
 * Writes a colour into a graphic, by role or by index from a list. `ColorUI` notes the last role
 * it applied, and enabling compares against that note.
 */
#include "foundation/palette/color_ui.h"

#include "engine/widgets/image.h"

void ColorUI::OnEnable() {
  if (lastColor != newColor) UpdateColor();
}

void ColorUI::SetTargetGraphic(Graphic& graphic) {
  targetGraphic = graphic;
  // On an inactive node the update below returns early; with the note emptied, enabling colours
  // the new graphic even when the role is unchanged.
  lastColor.reset();
  UpdateColor();
}

void ColorUI::UpdateColor() {
  if (!node().IsActive()) return;
  if (!targetGraphic) targetGraphic = node().Get<Graphic>();
  if (!targetGraphic)
    return Log::Error("There is nothing to colour.\n go: {} parent: {}", node().name,
                      node().parent() ? node().parent()->name : "");
  const bool isCustom = newColor == ColorManager::ColorEnum::CustomColor;
  targetGraphic->color = isCustom ? customColor : ColorManager::GetColor(newColor);
  lastColor = newColor;
}

void ColorChanger::ChangeColor(int colorIndex) const {
  Graphic* graphic = node().Get<Image>();
  if (!graphic) graphic = node().Get<Graphic>();
  if (graphic && colorIndex >= 0 && colorIndex < std::ssize(colors)) graphic->color = colors[colorIndex];
}
