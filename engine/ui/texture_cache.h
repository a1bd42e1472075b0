// The textures of pictures, texts and bitmaps: each made when it is first drawn at a size, and dropped when unused.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/display/gpu.h"
#include "platform/display/text_layout.h"

class TextureCache {
 public:
  // One piece of a text, and its offset in pixels from the text's upper left corner.
  struct Piece {
    std::unique_ptr<Texture> texture;
    Vec2 offset;
  };

  struct Entry {
    // Of a picture or bitmap.
    std::unique_ptr<Texture> texture;
    // Of a text, and what it was rendered with.
    std::vector<Piece> pieces;
    float scale = 0;
    Color color;
    // The text or bitmap, whose address is the key and may be used again once it is gone.
    std::weak_ptr<const void> source;
    uint64_t lastUsed = 0;
  };

  // Null for a picture that cannot be read. It may be a little larger than asked.
  const Texture* OfPicture(const std::string& name, glm::ivec2 pixels);
  const Entry& OfText(const std::shared_ptr<const TextLayout>& text, float scale, Color color);
  const Texture& OfBitmap(const std::shared_ptr<const Bitmap>& bitmap);

  // Call between frames.
  void DropUnused();

 private:
  std::unordered_map<std::string, std::list<Entry>> pictures;
  std::multimap<const void*, Entry> others;
  uint64_t frame = 0;
};
