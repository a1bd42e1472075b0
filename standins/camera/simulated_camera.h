// Stands in for the tablet's camera. Left alone it looks at a table for a moment, and then somebody holds up the
// simulated headband's QR code. A test puts other things in front of it.
#pragma once

#include <optional>
#include <string>

#include "platform/media/camera_feed.h"

namespace standins {

class SimulatedCamera final : public CameraFeed {
 public:
  // The text of the code that is printed on the simulated headband.
  static std::string HeadbandCode();

  Status Play() override;
  void Stop() override { playing = false; }
  bool IsPlaying() const override { return playing; }
  bool TakeFrame(Bitmap& frame) override;

  // The text of the code that is held up; none for no code at all.
  std::optional<std::string> code = HeadbandCode();
  bool works = true;

 private:
  bool playing = false;
  int framesAsked = 0;
  std::optional<std::string> codeInFrame;
};

}  // namespace standins
