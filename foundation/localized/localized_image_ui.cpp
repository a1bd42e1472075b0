/*
 * Both components write a picture to the node's image, one by language and one by server.
 */
#include "foundation/localized/localized_image_ui.h"

#include "engine/widgets/image.h"
#include "foundation/net/http.h"
#include "foundation/text/text_manager.h"

void LocalizedImageUI::UpdateImage() {
  if (localizedSprites.empty()) return;
  const size_t index = LanguageIndex(TextManager::CurrentLanguage());
  // With three pictures, language index 4 falls back to picture 0, as does an empty entry.
  const bool hasOwn = index < localizedSprites.size() && !localizedSprites[index].empty();
  node().Get<Image>()->picture = localizedSprites[hasOwn ? index : 0];
}

void ChineseImageChanger::UpdateImage() {
  // Without a client the default picture is shown.
  node().Get<Image>()->picture = HTTP::instance && HTTP::instance->ForChina() ? chineseImage : defaultImage;
}
