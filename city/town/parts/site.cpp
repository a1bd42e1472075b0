/*
 * Collects the geometry of one place in six mesh builders and turns it into renderers under a
 * single node. The builders are filled in spaces opened with At, and Finish comes last: it cuts
 * their meshes into pieces, adds the shadows of body and props, and hands over the boxes gathered
 * by Occlude. Sign adds its picture to the node right away. Random numbers are seeded by the
 * place, so the same calls at the same place draw the same values.
 */
#include "city/town/parts/site.h"

#include <map>

#include "city/plan/city_plan.h"
#include "engine/spatial/camera.h"
#include "engine/spatial/mesh_renderer.h"

namespace town {
namespace {

// Finish multiplies these by the site's reach, but uses the shadow ranges as they stand.
constexpr float SKIN_RANGE = 240, PROP_RANGE = 160, TRIM_RANGE = 48, MARK_RANGE = 120;
constexpr float BODY_SHADOW_RANGE = 140, PROP_SHADOW_RANGE = 70;
constexpr float SMALL_PIECE = 24, LARGE_PIECE = 70;

// Copies the faces to which `pieceOf` gives a key, judging by their first corner, into one mesh for each key.
template <class PieceOf>
std::vector<SharedMesh> Divide(const Mesh& whole, const Mat4& move, PieceOf pieceOf) {
  std::map<std::pair<int, int>, Mesh> pieces;
  constexpr uint32_t UNUSED = ~0u;
  // No two faces share a corner, so each has one place.
  std::vector<uint32_t> newIndex(whole.vertices.size(), UNUSED);
  for (size_t first = 0; first < whole.indices.size(); first += 3) {
    const std::optional<glm::ivec2> key = pieceOf(whole.vertices[whole.indices[first]]);
    if (!key) continue;
    Mesh& piece = pieces[{key->x, key->y}];
    for (const uint32_t index : std::span(whole.indices).subspan(first, 3)) {
      // A corner is copied when its face first uses it; later triangles of that face find its new
      // index here.
      if (newIndex[index] == UNUSED) {
        newIndex[index] = static_cast<uint32_t>(piece.vertices.size());
        Vec3& position = piece.vertices.emplace_back(whole.vertices[index]).position;
        position = move * glm::vec4(position, 1);
        piece.bounds.Include(position);
      }
      piece.indices.push_back(newIndex[index]);
    }
  }
  std::vector<SharedMesh> meshes;
  // A copy has no spare room.
  for (const auto& [key, piece] : pieces) meshes.push_back(std::make_shared<const Mesh>(piece));
  return meshes;
}

// Pieces no wider than that, which a camera can drop one by one.
std::vector<SharedMesh> Cut(const Mesh& whole, float width) {
  // The extra 0.01 keeps corners on the far edge inside the last cell and a flat mesh from giving
  // a cell of width 0. A mesh 59.99 wide cut at 24 gets 3 cells of 20.
  const Vec2 origin = OnGround(whole.bounds.min), size = OnGround(whole.bounds.Size()) + 0.01f;
  const Vec2 cell = size / glm::max(glm::ceil(size / width), 1.f);
  return Divide(whole, Mat4(1),
                [&](const MeshVertex& corner) { return glm::ivec2((OnGround(corner.position) - origin) / cell); });
}

// The faces that look at the sun, laid flat on the pavement.
std::vector<SharedMesh> ShadowOf(const Mesh& caster) {
  return Divide(caster, Flattening(AIR.towardSun, StreetSection::PAVEMENT_HEIGHT), [](const MeshVertex& corner) {
    // The lit side of a closed shape already covers its whole shadow, so the rest is left out. The
    // sign alone matters, whatever the normal's length.
    const bool isLit = glm::dot(Vec3(corner.normal[0], corner.normal[1], corner.normal[2]), AIR.towardSun) > 0;
    return isLit ? std::optional(glm::ivec2()) : std::nullopt;
  });
}

}  // namespace

// The seed rounds positions to quarters: (10.25, 3) gives 41 * 100003 + 12 = 4100135.
Site::Site(Node& parent, std::string name, Vec2 where, float reach)
    : random(static_cast<uint64_t>(std::llround(where.x * 4) * 100'003 + std::llround(where.y * 4))),
      node(parent.AddChild(std::move(name))),
      reach(reach) {}

Site::Space Site::At(Vec3 position, float heading, float scale) {
  // All six builders move together, so the parts of one model stay aligned; the caller has to hold
  // on to the result for as long as it builds there.
  const auto in = [&, turn = Turn(heading)](MeshBuilder& builder) { return builder.At(position, turn, Vec3(scale)); };
  return {in(body), in(skin), in(props), in(trim), in(ground), in(marks)};
}

void Site::Sign(const std::string& picture, Vec3 center, float size) {
  const Vec3 position = body.Placed(center), forward = body.Placed(center + axis::FORWARD) - position;
  AddPicture(node, picture, Vec2(size), position).localRotation = LookRotation(-forward);
}

void Site::Occlude(Vec3 foot, Vec3 size) {
  const Vec3 corner = foot - Vec3(size.x, 0, size.z) / 2.f;
  Bounds& box = occluders.emplace_back();
  box.Include(body.Placed(corner));
  box.Include(body.Placed(corner + size));
}

void Site::Finish() {
  const auto show = [&](MeshBuilder& builder, Surface surface, float pieceWidth, float range, float shadowRange = 0) {
    for (const SharedMesh& piece : Cut(*builder.Build(), pieceWidth)) {
      node.Add<MeshRenderer>(piece, MeshRenderer::Options{.surface = surface, .range = range * reach});
      if (shadowRange == 0) continue;
      for (const SharedMesh& shadow : ShadowOf(*piece))
        node.Add<MeshRenderer>(shadow, MeshRenderer::Options{.surface = Surface::Shadow, .range = shadowRange});
    }
  };
  show(body, Surface::Solid, LARGE_PIECE, UNBOUNDED, BODY_SHADOW_RANGE);
  show(skin, Surface::Solid, SMALL_PIECE, SKIN_RANGE);
  show(props, Surface::Solid, SMALL_PIECE, PROP_RANGE, PROP_SHADOW_RANGE);
  show(trim, Surface::Solid, SMALL_PIECE, TRIM_RANGE);
  show(ground, Surface::Ground, UNBOUNDED, UNBOUNDED);
  show(marks, Surface::Ground, LARGE_PIECE, MARK_RANGE);
  if (!occluders.empty()) node.Add<Occluders>(std::exchange(occluders, {}));
}

std::vector<float> Spread(float length, int count) {
  std::vector<float> middles;
  // Length 10 and count 4 give -3.75, -1.25, 1.25 and 3.75; a count of 0 gives an empty list.
  for (int i = 0; i < count; ++i) middles.push_back(length * ((i + 0.5f) / count - 0.5f));
  return middles;
}

std::vector<float> SpreadEvery(float length, float step) {
  // Rounds to the nearest count but at least one, so a length far below the step puts a single
  // item in the middle.
  return Spread(length, std::max(1, static_cast<int>(std::lround(length / step))));
}

}  // namespace town
