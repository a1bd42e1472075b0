/*
 * Draws a still picture of a table, with or without a strap that bears a QR code, and hands it out
 * only when the view changes. Time is measured in calls to TakeFrame since Play, not in seconds.
 */
#include "standins/camera/simulated_camera.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "standins/plugin/simulated_devices.h"

namespace standins {
namespace {

constexpr glm::ivec2 FRAME_SIZE{640, 480};
constexpr int FRAMES_BEFORE_CODE = 60;
constexpr int CODE_SIDE = 220, QUIET_MODULES = 3, STRAP_HEIGHT = 150;
constexpr Vec3 TABLE_LIT{222, 184, 135}, TABLE_SHADED{156, 99, 56};
constexpr Bitmap::Pixel STRAP{11, 101, 112, 255}, PAPER{250, 248, 242, 255}, INK{31, 42, 55, 255};

// Colours a centred rectangle, giving `colorAt` places counted from the rectangle's own corner. A
// strap of 640 by 150 in a frame of 640 by 480 starts at (0, 165). A size larger than the frame
// would write outside the pixels.
void Fill(Bitmap& frame, glm::ivec2 size, const auto& colorAt) {
  const glm::ivec2 corner = (frame.size - size) / 2;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) frame.pixels[(corner.y + y) * frame.size.x + corner.x + x] = colorAt(x, y);
}

Bitmap Photograph(const std::optional<std::string>& code) {
  Bitmap frame(FRAME_SIZE);
  Fill(frame, FRAME_SIZE, [](int x, int y) {
    // The distance from the top left corner over the diagonal runs from 0 to just under 1, so the
    // light fades towards the bottom right.
    return Bitmap::Pixel(glm::mix(TABLE_LIT, TABLE_SHADED, glm::length(Vec2(x, y)) / glm::length(Vec2(FRAME_SIZE))),
                         255);
  });
  if (!code) return frame;
  Fill(frame, {FRAME_SIZE.x, STRAP_HEIGHT}, [](int, int) { return STRAP; });
  const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                       .setMargin(QUIET_MODULES)
                                       .encode(*code, CODE_SIDE, CODE_SIDE);
  Fill(frame, {modules.width(), modules.height()}, [&](int x, int y) { return modules.get(x, y) ? INK : PAPER; });
  return frame;
}

}  // namespace

std::string SimulatedCamera::HeadbandCode() { return "tamsel/kb02/" + std::string(HEADBAND.mac); }

Status SimulatedCamera::Play() {
  if (!works) return Fail("the camera does not answer");
  // Playing again while already playing does not restart the wait for the code.
  if (!std::exchange(playing, true)) framesAsked = 0;
  return {};
}

bool SimulatedCamera::TakeFrame(Bitmap& frame) {
  if (!playing) return false;
  const auto inView = framesAsked < FRAMES_BEFORE_CODE ? std::nullopt : code;
  // The first call after a start gives a frame in any case, and later ones only when the code in
  // view differs from the last one drawn. With `code` left alone, calls 1 and 61 return true.
  // Otherwise `frame` is left as it was.
  if (framesAsked++ > 0 && inView == codeInFrame) return false;
  codeInFrame = inView;
  frame = Photograph(inView);
  return true;
}

}  // namespace standins
