// A silent Theora video in an Ogg file, decoded frame by frame as it is asked for.
#pragma once

#include <memory>

#include "platform/display/bitmap.h"

class VideoClip {
 public:
  // Fails for a file that is missing, damaged or cut short.
  static Result<std::unique_ptr<VideoClip>> Open(const Path& path);

  virtual ~VideoClip() = default;

  // In seconds.
  virtual double Length() const = 0;
  // Puts the picture at that time into `frame`. False when it is the same as at the last call.
  virtual bool DecodeAt(double time, Bitmap& frame) = 0;
};
