/*
 * Turns the JSON of the city's plan into a checked CityPlan. PlanReader goes through it in a fixed
 * order: grid lines, blocks, streets, places. Streets are found by comparing neighbouring cells,
 * so all blocks must be in first, and a place needs the streets to find the one before its door.
 * The first failure ends the reading, and its reason travels up through Read to Parse, which puts
 * it into a full sentence.
 */
#include "city/plan/city_plan.h"

#include <algorithm>
#include <map>

#include "engine/core/assets.h"
#include "platform/json.h"
#include "platform/log.h"

namespace {

using StreetSection::BUILDING_LINE;

constexpr std::array<std::string_view, 4> SIDE_NAMES = {"North", "East", "South", "West"};
constexpr std::array<std::string_view, 3> DISTRICT_NAMES = {"OldTown", "Harbour", "Gardens"};
constexpr float MIN_GRID_STEP = 2 * BUILDING_LINE + CityPlan::Place::WIDTH;
constexpr int NO_BLOCK = -1;

// The position of a name in the list becomes the enum's value, so the lists must keep the order of
// their enums. A name that is not listed gives none.
template <class Enum, size_t N>
std::optional<Enum> NamedField(const Json& object, const std::string& key,
                               const std::array<std::string_view, N>& names) {
  const auto found = std::ranges::find(names, JsonField<std::string>(object, key).value_or(""));
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

// Good for one plan, since Read moves the result out.
class PlanReader {
 public:
  Result<CityPlan> Read(const Json& json) {
    if (Status status = ReadGrid(json); !status) return Failure{status.error()};
    const auto blocks = JsonField<std::vector<Json>>(json, "blocks").value_or(std::vector<Json>());
    for (const Json& block : blocks)
      if (Status status = ReadBlock(block); !status)
        return Fail("block {}: {}", plan.blocks.size() + 1, status.error());
    // Overlaps and cells off the grid were refused above, so an equal count proves that each cell
    // has a block. A 3 by 2 grid needs 6.
    if (std::ssize(blockOfCell) != Columns() * Rows()) return Fail("the blocks leave a part of the grid empty");
    LayStreets();
    // Each block added one entry in reading order, so this index fits both the JSON list and
    // `plan.blocks`.
    for (int block = 0; block < std::ssize(blocks); ++block)
      for (const Json& place : JsonField<std::vector<Json>>(blocks[block], "places").value_or(std::vector<Json>()))
        if (Status status = ReadPlace(place, block); !status) return Fail("block {}: {}", block + 1, status.error());
    if (plan.places.size() != GAME_LOCATION_COUNT + 1) return Fail("not every place has a plot");
    return std::move(plan);
  }

 private:
  using Cell = std::pair<int, int>;

  int Columns() const { return static_cast<int>(gridX.size()) - 1; }
  int Rows() const { return static_cast<int>(gridZ.size()) - 1; }

  // Cells outside the grid give NO_BLOCK, which LayStreets relies on for the ring road.
  int BlockAt(int column, int row) const {
    const auto found = blockOfCell.find({column, row});
    return found == blockOfCell.end() ? NO_BLOCK : found->second;
  }

  Status ReadGrid(const Json& json) {
    for (auto [key, lines] : {std::pair{"gridX", &gridX}, {"gridZ", &gridZ}}) {
      *lines = JsonField<std::vector<float>>(json, key).value_or(std::vector<float>());
      // Falling or repeated lines fail too, as their difference is below the minimum. 0, 42, 84
      // passes; 0, 42, 80 does not.
      const auto tooClose = [](float a, float b) { return b - a < MIN_GRID_STEP; };
      if (lines->size() < 2 || std::ranges::adjacent_find(*lines, tooClose) != lines->end())
        return Fail("{} must rise in steps of {} m or more", key, MIN_GRID_STEP);
    }
    plan.bounds = Box{{gridX.front(), gridZ.front()}, {gridX.back(), gridZ.back()}}.Grown(BUILDING_LINE);
    return {};
  }

  Status ReadBlock(const Json& json) {
    const int column = JsonField<int>(json, "column").value_or(-1), row = JsonField<int>(json, "row").value_or(-1);
    const int columns = JsonField<int>(json, "columns").value_or(1), rows = JsonField<int>(json, "rows").value_or(1);
    // Subtracting instead of adding keeps huge numbers from overflowing. On 4 columns, a block of
    // 2 at column 3 fails because 2 > 1.
    if (column < 0 || row < 0 || columns < 1 || rows < 1 || columns > Columns() - column || rows > Rows() - row)
      return Fail("it is not on the grid");
    const auto district = NamedField<District>(json, "district", DISTRICT_NAMES);
    if (!district) return Fail("its district is unknown");

    // The cells are given the index that the block gets when it is added below, so it must not be
    // added earlier.
    for (int c = column; c < column + columns; ++c)
      for (int r = row; r < row + rows; ++r)
        if (!blockOfCell.emplace(Cell{c, r}, plan.blocks.size()).second) return Fail("it overlaps another");
    const Box cells{{gridX[column], gridZ[row]}, {gridX[column + columns], gridZ[row + rows]}};
    plan.blocks.push_back({cells.Grown(-BUILDING_LINE), *district, JsonField<bool>(json, "park").value_or(false)});
    return {};
  }

  // A street runs wherever the two sides of a grid line are not the same block.
  void LayStreets() {
    // Both loops go one past the last cell to lay the far edges, where one side is NO_BLOCK.
    // Beyond the last corner both sides are, and nothing is laid. A single block thus gets four
    // streets.
    for (int row = 0; row <= Rows(); ++row) {
      for (int column = 0; column <= Columns(); ++column) {
        if (BlockAt(column, row) != BlockAt(column - 1, row))
          AddStreet({column, row}, {column, row + 1}, Compass::North);
        if (BlockAt(column, row) != BlockAt(column, row - 1))
          AddStreet({column, row}, {column + 1, row}, Compass::East);
      }
    }
  }

  int JunctionAt(Cell corner) {
    // The first street to touch a corner makes its junction. A corner inside a large block is
    // touched by none and gets no junction.
    const auto [entry, isNew] = junctionOfCorner.emplace(corner, plan.junctions.size());
    if (isNew) plan.junctions.push_back({.center = {gridX[corner.first], gridZ[corner.second]}});
    return entry->second;
  }

  void AddStreet(Cell fromCorner, Cell toCorner, Compass direction) {
    const int from = JunctionAt(fromCorner), to = JunctionAt(toCorner);
    const int index = static_cast<int>(plan.streets.size());
    // The centre line stops at the junction squares: between lines at 0 and 42 it runs from 10 to
    // 32.
    const Vec2 inset = DirectionOf(direction) * BUILDING_LINE;
    plan.streets.push_back(
        {from, to, direction, plan.junctions[from].center + inset, plan.junctions[to].center - inset});
    plan.junctions[from].arms[static_cast<int>(direction)] = index;
    plan.junctions[to].arms[static_cast<int>(Opposite(direction))] = index;
  }

  // The street that runs past the whole front of a plot.
  std::optional<int> StreetBefore(Vec2 front, Compass facing) const {
    const Vec2 middle = front + DirectionOf(facing) * BUILDING_LINE;
    const Vec2 halfFront = RightOf(DirectionOf(facing)) * (CityPlan::Place::WIDTH / 2);
    for (int index = 0; index < std::ssize(plan.streets); ++index) {
      // A centre line has no width, so it is grown by a centimetre to absorb rounding. Both ends
      // of the front must lie on the same street, which refuses plots that reach into a junction.
      const Box line = Box{plan.streets[index].start, plan.streets[index].end}.Grown(0.01f);
      if (line.Contains(middle - halfFront) && line.Contains(middle + halfFront)) return index;
    }
    return std::nullopt;
  }

  Status ReadPlace(const Json& json, int block) {
    using Place = CityPlan::Place;
    const std::string name = JsonField<std::string>(json, "id").value_or("");
    const auto id = LocationFromName(name);
    const auto side = NamedField<Compass>(json, "side", SIDE_NAMES);
    const auto along = JsonField<float>(json, "along");
    if (!id || *id == LocationID::NONE) return Fail("there is no place named \"{}\"", name);
    if (!side || !along || *along < 0 || *along > 1) return Fail("{} needs a side and a fraction along it", name);

    const Vec2 out = DirectionOf(*side), across = glm::abs(RightOf(out));
    // The fraction runs from the west or from the south. East at 0.25 gives (1, 0.25): the east
    // edge, a quarter of the way north.
    const Vec2 front = plan.blocks[block].area.At(glm::max(out, Vec2()) + across * *along);
    // Centred 9 m behind the front. Facing east or west, the plot measures 18 m in x and 22 m in
    // z.
    const Box plot =
        Box::Around(front - out * (Place::DEPTH / 2), across * Place::WIDTH + glm::abs(out) * Place::DEPTH);
    const auto street = StreetBefore(front, *side);
    if (!street) return Fail("{} does not stand beside a street", name);
    for (const Place& other : plan.places) {
      if (other.id == *id) return Fail("{} has two plots", name);
      if (other.plot.Overlaps(plot)) return Fail("{} overlaps {}", name, LocationName(other.id));
    }
    plan.places.push_back({*id, block, *street, *side, front, plot});
    return {};
  }

  CityPlan plan;
  std::vector<float> gridX, gridZ;
  std::map<Cell, int> blockOfCell, junctionOfCorner;
};

}  // namespace

Vec2 DirectionOf(Compass side) {
  static const std::array<Vec2, 4> DIRECTIONS = {Vec2{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  return DIRECTIONS[static_cast<int>(side)];
}

Result<CityPlan> CityPlan::Parse(std::string_view json) {
  const auto parsed = ParseJson(json);
  Result<CityPlan> plan = parsed ? PlanReader().Read(*parsed) : Fail("it is not JSON");
  if (!plan) return Fail("The city's plan is not valid: {}.", plan.error());
  return plan;
}

Result<CityPlan> CityPlan::Load() {
  const auto text = ReadTextAsset("city/plan.json");
  if (!text) return Failure{text.error()};
  return Parse(*text);
}

const CityPlan::Place& CityPlan::PlaceOf(LocationID id) const {
  const auto found = std::ranges::find(places, id, &Place::id);
  if (found == places.end()) Panic("The city has no such place.");
  return *found;
}
