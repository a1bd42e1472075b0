/*
 * Writes texts, pictures and amounts into widgets that the components were given when they were
 * built.
 */
#include "foundation/behaviours/displays.h"

#include "foundation/text/text_manager.h"

void BannerMessage::SetMessage(std::string_view textKey, std::string_view subTextKey,
                               const std::string& iconSprite) const {
  widgets.message.text = Localized(textKey);
  widgets.subMessage.node().SetActive(!subTextKey.empty());
  widgets.subMessage.text = Localized(subTextKey);
  widgets.icon.node().SetActive(!iconSprite.empty());
  widgets.icon.picture = iconSprite;
}

void FloatingRemarkUI::Appear(Action actionOnFinish) const {
  node().SetActive(true);
  // The action goes to the float alone, so the end of the fade does not count.
  floatTween.OnHide(&remarkText.node(), 0, std::move(actionOnFinish));
  fadeTween.OnHide(&remarkText.node());
}

void CircularFillWithPin::SetFillPercentage(float percentage) const {
  radialFill.fill = Image::Fill::Radial;
  radialFill.fillAmount = percentage;
  // A share of 0.25 gives -90 degrees.
  pin.rect.rotation = -360 * percentage;
}

void MultiSpriteUpdater::UpdateSprite(const std::string& sprite) {
  // Compares with the last name set here, not with the images, so a picture changed elsewhere is
  // not restored by repeating the name.
  if (sprite == curSprite) return;
  curSprite = sprite;
  for (Image* image : images) image->picture = sprite;
}
