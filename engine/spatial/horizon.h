// The skyline that solid boxes on the ground make around a viewer. Whatever lies behind it and wholly under it need not
// be drawn, which in a street is most of the town.
#pragma once

#include "platform/display/mesh.h"

class Horizon {
 public:
  explicit Horizon(Vec3 eye) : eye(eye), columns(COLUMNS) {}

  // The box counts as reaching down to the ground.
  void Raise(const Bounds& solid);
  bool Hides(const Bounds& bounds) const;

 private:
  // All the way round; each is two or three pixels wide.
  static constexpr int COLUMNS = 2048;

  // The wall that rises highest in one direction. `slope` is its top's height above the eye for each metre away.
  struct Column {
    float slope = 0;
    float distance = std::numeric_limits<float>::infinity();
  };

  static int Wrapped(int column) { return (column + COLUMNS) % COLUMNS; }
  float DistanceOnGround(const Bounds& bounds) const;
  // From the first to the last, in columns and not wrapped. The eye must be outside the box.
  Vec2 ColumnsOf(const Bounds& bounds) const;

  Vec3 eye;
  std::vector<Column> columns;
};
