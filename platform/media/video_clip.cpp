/*
 * Loads a whole Ogg file, splits it into the packets of its first stream and decodes them with
 * Theora on request. ReadHeaders must succeed before a clip is asked for its length or pictures,
 * since it fills in the frame rate and creates the decoder. The first three packets are headers,
 * and each later one is a frame. Decoding only moves forward, so framesDecoded keeps the position
 * and a step back starts over from the first frame.
 */
#include "platform/media/video_clip.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace {

using Packet = std::vector<unsigned char>;

constexpr size_t HEADER_PACKETS = 3;
constexpr unsigned LONGEST_SIDE = 4096;

// The packets of the file's first stream. Nothing unless they are all there.
std::optional<std::vector<Packet>> Demultiplex(const std::string& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  if (char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes))) {
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&sync, std::ssize(bytes));
  }

  std::vector<Packet> packets;
  // Zeroed, so that ogg_stream_clear finds nothing to free when no page came and ogg_stream_init
  // never ran.
  ogg_stream_state stream{};
  bool ended = false;
  ogg_page page;
  for (bool first = true; !ended && ogg_sync_pageout(&sync, &page) == 1; first = false) {
    if (first) ogg_stream_init(&stream, ogg_page_serialno(&page));
    // Pages of other streams carry another serial number and are refused here. Skipping them also
    // skips the test below, so that only the end of the first stream counts.
    if (ogg_stream_pagein(&stream, &page) != 0) continue;
    // A packet points into the stream's own storage, which later pages reuse, so its bytes are
    // copied.
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
      packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    ended = ogg_page_eos(&page);
  }
  ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return ended ? std::optional(std::move(packets)) : std::nullopt;
}

// ITU-R BT.601, in 256ths.
Bitmap::Pixel ToRgb(int luma, int blue, int red) {
  // The 128 rounds the shift by 8 that follows. Luma 235 with both colours at 128 gives 298 * 219
  // + 128 = 65390, which shifts to 255; luma 16 gives 128, which shifts to 0.
  const int y = 298 * (luma - 16) + 128, u = blue - 128, v = red - 128;
  const auto channel = [](int value) { return std::clamp(value >> 8, 0, 255); };
  return {channel(y + 409 * v), channel(y - 100 * u - 208 * v), channel(y + 516 * u), UINT8_MAX};
}

class TheoraClip final : public VideoClip {
 public:
  explicit TheoraClip(std::vector<Packet> packets) : packets(std::move(packets)) { th_info_init(&info); }
  ~TheoraClip() override {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_info_clear(&info);
  }

  bool ReadHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    // At least one frame must follow the headers, or the clamp in DecodeAt would have an upper
    // bound below 0.
    bool good = packets.size() > HEADER_PACKETS;
    for (size_t i = 0; good && i < HEADER_PACKETS; ++i) {
      ogg_packet packet = PacketAt(i);
      good = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    }
    th_comment_clear(&comment);
    // The size is tested before Rewind allocates a decoder for it.
    return good && std::max(info.frame_width, info.frame_height) <= LONGEST_SIDE && Rewind();
  }

  double Length() const override { return FrameCount() / FrameRate(); }

  bool DecodeAt(double time, Bitmap& frame) override {
    // At 25 frames a second, 0.5 s gives 12.5 and so frame 12. Times outside the clip give its
    // first or last frame.
    const auto wanted = static_cast<size_t>(std::clamp(time * FrameRate(), 0., FrameCount() - 1.));
    // framesDecoded is one past the picture now held. After frame 12 it is 13: asking for 12 again
    // decodes nothing, while asking for 11 needs a rewind.
    if (wanted + 1 < framesDecoded && !Rewind()) return false;
    bool changed = false;
    // An empty packet is a frame too: it repeats the one before.
    for (; framesDecoded <= wanted; ++framesDecoded) {
      const ogg_packet packet = PacketAt(HEADER_PACKETS + framesDecoded);
      // Frames build on earlier ones, so those skipped over are decoded too. A repeated or a
      // damaged frame gives a result other than 0 and does not count as a change.
      changed |= th_decode_packetin(decoder, &packet, nullptr) == 0;
    }
    if (changed) CopyPicture(frame);
    return changed;
  }

 private:
  double FrameCount() const { return static_cast<double>(packets.size() - HEADER_PACKETS); }
  double FrameRate() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

  ogg_packet PacketAt(size_t index) {
    return {
        .packet = packets[index].data(), .bytes = std::ssize(packets[index]), .b_o_s = index == 0, .granulepos = -1};
  }

  bool Rewind() {
    th_dec_ctx* fresh = th_decode_alloc(&info, setup);
    if (!fresh) return false;
    // The old decoder goes only once the new one exists, so a failed allocation leaves the clip as
    // it was.
    th_decode_free(std::exchange(decoder, fresh));
    framesDecoded = 0;
    return true;
  }

  void CopyPicture(Bitmap& frame) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder, planes);
    const auto& [luma, blue, red] = planes;
    // 1 where the colour planes are smaller than the luma plane, else 0. With both halved, the
    // pixel at (101, 51) takes its colour from the sample at (50, 25).
    const int shiftX = blue.width < luma.width, shiftY = blue.height < luma.height;
    // The planes hold the whole coded frame; the picture to show is a rectangle within it.
    const glm::ivec2 corner(info.pic_x, info.pic_y), size(info.pic_width, info.pic_height);
    if (frame.size != size) frame = Bitmap(size);

    Bitmap::Pixel* pixel = frame.pixels.data();
    for (int y = corner.y; y < corner.y + size.y; ++y) {
      const unsigned char* lumaRow = luma.data + y * luma.stride;
      const unsigned char* blueRow = blue.data + (y >> shiftY) * blue.stride;
      const unsigned char* redRow = red.data + (y >> shiftY) * red.stride;
      for (int x = corner.x; x < corner.x + size.x; ++x)
        *pixel++ = ToRgb(lumaRow[x], blueRow[x >> shiftX], redRow[x >> shiftX]);
    }
  }

  std::vector<Packet> packets;
  th_info info;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  size_t framesDecoded = 0;
};

}  // namespace

Result<std::unique_ptr<VideoClip>> VideoClip::Open(const Path& path) {
  const auto bytes = ReadFile(path);
  if (!bytes) return Failure{bytes.error()};
  auto packets = Demultiplex(*bytes);
  if (!packets) return Fail("{} is not a whole Ogg file", path.string());
  auto clip = std::make_unique<TheoraClip>(std::move(*packets));
  if (!clip->ReadHeaders()) return Fail("{} holds no Theora video", path.string());
  return clip;
}
