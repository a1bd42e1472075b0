// A picture with several samples to a pixel, to draw into in place of the window: it gives triangles smooth edges.
#pragma once

#include <array>

#include "platform/geometry.h"

class MultisampleTarget {
 public:
  // False when the pixels are drawn by the processor, where it would cost a third of a frame.
  static bool IsAffordable();

  explicit MultisampleTarget(glm::ivec2 size);
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;
  ~MultisampleTarget();

  // What is drawn from now on goes here.
  void Bind() const;
  // Copies the picture to the window, with its lower left corner there, and goes back to drawing in the window.
  void Show(glm::ivec2 corner) const;

  const glm::ivec2 size;

 private:
  // The one drawn into, and the one that its samples are merged into: the window's format may not allow that.
  std::array<unsigned, 2> framebuffers{};
  std::array<unsigned, 3> renderbuffers{};
};
