// The plan of the city: rectangular blocks on an irregular grid, the straight streets between them, and the plots of
// the home base and the eighteen destinations. Roads, traffic, buildings and maps are all derived from it.
//
// A point on the ground is a `Vec2` of the world's x (east) and z (north), in metres. The road lies at height 0.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "data/records/location_id.h"
#include "platform/geometry.h"
#include "platform/result.h"

// Clockwise seen from above, so that a side's value times 90 is its heading in degrees.
enum class Compass { North, East, South, West };
inline constexpr std::array COMPASS = {Compass::North, Compass::East, Compass::South, Compass::West};

constexpr Compass Turned(Compass from, int quartersRight) {
  return Compass{(static_cast<int>(from) + quartersRight % 4 + 4) % 4};
}
constexpr Compass Opposite(Compass side) { return Turned(side, 2); }
constexpr float HeadingOf(Compass side) { return 90.f * static_cast<int>(side); }
Vec2 DirectionOf(Compass side);
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
inline Vec3 InWorld(Vec2 ground, float height = 0) { return {ground.x, height, ground.y}; }
inline Vec2 OnGround(Vec3 world) { return {world.x, world.z}; }

// Every street has the same cross-section, the same on both sides. Distances are from its centre line.
namespace StreetSection {

inline constexpr float CAR_LANE = 2.0f;
inline constexpr float CYCLE_LANE_EDGE = 4.2f;
inline constexpr float CYCLE_LANE = 5.2f;
inline constexpr float KERB = 6.2f;
// Where the pavement ends and a block begins. A junction is the square that reaches this far from its centre.
inline constexpr float BUILDING_LINE = 10.f;
// Also the radius of the kerb round a block's corner.
inline constexpr float PAVEMENT_WIDTH = BUILDING_LINE - KERB;
inline constexpr float PAVEMENT_HEIGHT = 0.14f;

}  // namespace StreetSection

// Each holds one set of six games: the value is the location's value divided by six.
enum class District { OldTown, Harbour, Gardens };

struct CityPlan {
  // Two arms make a bend of the ring road, three a T and four a crossroads.
  struct Junction {
    Vec2 center;
    // The street that leaves toward each side, by `Compass`, as an index of `streets`.
    std::array<std::optional<int>, 4> arms;

    std::optional<int> Arm(Compass side) const { return arms[static_cast<int>(side)]; }
  };

  // The stretch between two neighbouring junctions.
  struct Street {
    // Indexes of `junctions`.
    int from, to;
    // From `from` to `to`: north or east.
    Compass direction;
    // The ends of the centre line, at the edges of the two junctions.
    Vec2 start, end;

    float Length() const { return glm::distance(start, end); }
    int OtherEnd(int junction) const { return junction == from ? to : from; }
  };

  struct Block {
    // The ground within the building lines. The pavement runs round it.
    Box area;
    District district;
    // Open and green instead of built up.
    bool isPark;
  };

  // The plot of a destination or of the home base.
  struct Place {
    static constexpr float WIDTH = 22, DEPTH = 18;

    LocationID id;
    // Indexes of `blocks` and `streets`.
    int block, street;
    // The side of its block that it stands on, which is also the way its front faces.
    Compass facing;
    // The middle of its front edge, on the building line. The entrance belongs here.
    Vec2 front;
    Box plot;
  };

  // Fails, with the reason, unless the blocks tile the grid and every place has one plot to itself beside a street.
  static Result<CityPlan> Parse(std::string_view json);
  // The plan shipped as assets/city/plan.json.
  static Result<CityPlan> Load();

  // `id` must be the home base or a game location.
  const Place& PlaceOf(LocationID id) const;

  std::vector<Junction> junctions;
  std::vector<Street> streets;
  std::vector<Block> blocks;
  std::vector<Place> places;
  // Out to the building line on the far side of the ring road. Nobody rides or drives beyond it.
  Box bounds;
};
