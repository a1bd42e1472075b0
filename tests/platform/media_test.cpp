/*
 * Decodes the shipped guide videos, feeds the video opener broken files and looks for a QR code in
 * frames of a simulated camera.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "platform/media/qr_code.h"
#include "platform/media/video_clip.h"
#include "standins/camera/simulated_camera.h"
#include "tests/support/temp_folder.h"

namespace {

Path Guide(const char* language) { return ShippedAssetFolder() / fmt::format("video/guide_{}.ogv", language); }

TEST(VideoClip, DecodesForwardsAndFromTheStartAgain) {
  for (const char* language : {"en", "cn"}) {
    auto clip = VideoClip::Open(Guide(language));
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_NEAR((*clip)->Length(), 15, 1.5);

    Bitmap first, last, again;
    ASSERT_TRUE((*clip)->DecodeAt(0, first));
    // No new picture is due 10 ms after the first, so this gives false. 1000 s lies far past the
    // end of about 15 s and still gives a picture, and going back to 0 must then decode from the
    // start.
    EXPECT_FALSE((*clip)->DecodeAt(0.01, again));
    ASSERT_TRUE((*clip)->DecodeAt(1000, last));
    ASSERT_TRUE((*clip)->DecodeAt(0, again));
    EXPECT_FALSE(first.pixels == last.pixels);
    EXPECT_TRUE(first.pixels == again.pixels);
  }
}

TEST(VideoClip, ADamagedFileGivesAnError) {
  const TempFolder folder;
  const Path path = folder.path() / "clip.ogv";
  EXPECT_FALSE(VideoClip::Open(path));

  const std::string good = *ReadFile(Guide("en"));
  // The fifth overwrites nine bytes in the middle and keeps the length, and the last is a sound
  // file.
  for (const std::string& bytes :
       {std::string(), std::string("no video"), good.substr(0, good.size() / 2), good.substr(100),
        std::string(good).replace(good.size() / 2, 9, 9, 'x'), *ReadFile(ShippedAssetFolder() / "sounds/Pop.ogg")}) {
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    EXPECT_FALSE(VideoClip::Open(path)) << bytes.size() << " bytes";
  }
}

TEST(QrCode, IsReadFromACameraFrameThatHoldsOne) {
  standins::SimulatedCamera camera;
  ASSERT_TRUE(camera.Play());
  Bitmap frame;
  EXPECT_FALSE(ReadQrCode(frame));
  // The first frame holds no code, so the loop below waits for the next one.
  ASSERT_TRUE(camera.TakeFrame(frame));
  EXPECT_FALSE(ReadQrCode(frame));
  while (!camera.TakeFrame(frame)) continue;
  EXPECT_EQ(ReadQrCode(frame), standins::SimulatedCamera::HeadbandCode());
}

}  // namespace
