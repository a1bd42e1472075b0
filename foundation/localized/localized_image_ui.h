// Components that choose the picture of the image on their node: by the language, and by the server.
#pragma once

#include <string>
#include <vector>

#include "foundation/localized/localized_element.h"

class LocalizedImageUI final : public LocalizedElement {
 public:
  // In the order of `LANGUAGES`. The first picture stands in for one that is empty or not listed.
  explicit LocalizedImageUI(std::vector<std::string> localizedSprites)
      : localizedSprites(std::move(localizedSprites)) {}

  void UpdateImage();

 private:
  void Refresh() override { UpdateImage(); }

  std::vector<std::string> localizedSprites;
};

class ChineseImageChanger final : public Component {
 public:
  // The second is shown while the app talks to the China server.
  ChineseImageChanger(std::string defaultImage, std::string chineseImage)
      : defaultImage(std::move(defaultImage)), chineseImage(std::move(chineseImage)) {}

  void UpdateImage();

 private:
  void OnEnable() override { UpdateImage(); }

  std::string defaultImage, chineseImage;
};
