/*
 * Each lookup searches for an entry that serves the request, stamps it with the current frame
 * number and returns it; on a miss it makes one and keeps it. DropUnused advances that number and
 * erases what has gone unstamped for too long, so returned pointers and references hold only until
 * it runs. Pictures are found by name and may be reused at a near size, while texts and bitmaps
 * are found by address.
 */
#include "engine/ui/texture_cache.h"

#include "engine/core/engine.h"
#include "engine/ui/screen.h"

namespace {

// A picture that is changing its size goes on using one texture while it is within these shares of it.
constexpr float MIN_SHARE = 0.8f, MAX_SHARE = 1.02f;
constexpr int MAX_SIDE = 8192;

// Small textures are kept long enough for every pose of an animation to come round; a backdrop goes with its screen.
constexpr int LARGE_TEXTURE_PIXELS = 512 * 512;
constexpr uint64_t FRAMES_KEPT_SMALL = Engine::FRAME_RATE * 30, FRAMES_KEPT_LARGE = Engine::FRAME_RATE * 2;

// The tighter and looser axis must both pass. Asking 100 pixels of a 120 pixel texture gives 0.83,
// which serves; of a 130 pixel one it gives 0.77, which does not.
bool Serves(const Texture& texture, glm::ivec2 pixels) {
  const Vec2 share = Vec2(pixels) / Vec2(texture.size);
  return std::min(share.x, share.y) >= MIN_SHARE && std::max(share.x, share.y) <= MAX_SHARE;
}

}  // namespace

const Texture* TextureCache::OfPicture(const std::string& name, glm::ivec2 pixels) {
  pixels = glm::clamp(pixels, 1, MAX_SIDE);
  std::list<Entry>& entries = pictures[name];
  Entry* best = nullptr;
  // The first entry that serves is taken, and one of exactly the right size replaces it.
  for (Entry& entry : entries)
    if (Serves(*entry.texture, pixels) && (!best || entry.texture->size == pixels)) best = &entry;
  if (!best) {
    const std::optional<Bitmap> bitmap = Screen::Current().pictures.Render(name, pixels);
    // The name keeps an empty list, which DropUnused clears away; the next call asks the library
    // again.
    if (!bitmap) return nullptr;
    best = &entries.emplace_back(Entry{std::make_unique<Texture>(*bitmap)});
  }
  best->lastUsed = frame;
  return best->texture.get();
}

const TextureCache::Entry& TextureCache::OfText(const std::shared_ptr<const TextLayout>& text, float scale,
                                                Color color) {
  // One address can have several entries: the same text in other scales or colours, or a dead text
  // whose address was reused.
  for (auto [at, end] = others.equal_range(text.get()); at != end; ++at) {
    Entry& entry = at->second;
    if (entry.source.expired() || entry.scale != scale || entry.color != color) continue;
    entry.lastUsed = frame;
    return entry;
  }
  Entry entry{.scale = scale, .color = color, .source = text, .lastUsed = frame};
  for (const TextLayout::Raster& raster : text->Render(scale, color))
    entry.pieces.push_back({std::make_unique<Texture>(raster.bitmap), raster.offset});
  return others.emplace(text.get(), std::move(entry))->second;
}

const Texture& TextureCache::OfBitmap(const std::shared_ptr<const Bitmap>& bitmap) {
  for (auto [at, end] = others.equal_range(bitmap.get()); at != end; ++at) {
    if (at->second.source.expired()) continue;
    at->second.lastUsed = frame;
    return *at->second.texture;
  }
  Entry entry{.texture = std::make_unique<Texture>(*bitmap), .source = bitmap, .lastUsed = frame};
  return *others.emplace(bitmap.get(), std::move(entry))->second.texture;
}

void TextureCache::DropUnused() {
  ++frame;
  const auto isStale = [this](const Entry& entry) {
    int pixels = entry.texture ? entry.texture->size.x * entry.texture->size.y : 0;
    for (const Piece& piece : entry.pieces) pixels += piece.texture->size.x * piece.texture->size.y;
    const bool large = pixels > LARGE_TEXTURE_PIXELS;
    return frame - entry.lastUsed > (large ? FRAMES_KEPT_LARGE : FRAMES_KEPT_SMALL);
  };
  for (auto& [name, entries] : pictures) entries.remove_if(isStale);
  std::erase_if(pictures, [](const auto& named) { return named.second.empty(); });
  // An entry whose source is gone can never be found again, so it goes at once, whatever its age.
  std::erase_if(others, [&](const auto& keyed) { return keyed.second.source.expired() || isStale(keyed.second); });
}
