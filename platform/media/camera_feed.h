// The live picture of a camera.
#pragma once

#include <memory>

#include "platform/display/bitmap.h"

class CameraFeed {
 public:
  virtual ~CameraFeed() = default;

  virtual Status Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // Puts the newest frame into `frame`. False, without waiting, when there is no new one.
  virtual bool TakeFrame(Bitmap& frame) = 0;

  // How the frames lie: turned anticlockwise by so many degrees, and flipped top to bottom.
  virtual int RotationAngle() const { return 0; }
  virtual bool IsVerticallyMirrored() const { return false; }
};

// The machine's first camera; null when it has none. It is switched on by `Play` only.
std::unique_ptr<CameraFeed> FindFirstCamera();
