/*
 * Collects a site's shapes in six builders and turns each one that is not empty into a renderer on
 * the site's node. Body and props also yield a second, flattened mesh that serves as their shadow.
 * `Finish` has to come after the modelling, since it builds what the builders hold at that moment,
 * whereas signs join the node at once.
 */
#include "city/town/site.h"

#include "city/plan/city_plan.h"
#include "engine/spatial/mesh_renderer.h"

namespace town {
namespace {

constexpr float SKIN_RANGE = 190, PROP_RANGE = 170, TRIM_RANGE = 55, MARK_RANGE = 120;
// These are used as they stand; `reach` stretches only the ranges above.
constexpr float BODY_SHADOW_RANGE = 140, PROP_SHADOW_RANGE = 70;

// The faces that look at the sun, laid flat on the pavement.
SharedMesh ShadowOf(const Mesh& caster) {
  const Mat4 flatten = Flattening(AIR.towardSun, StreetSection::PAVEMENT_HEIGHT);
  constexpr uint32_t UNUSED = ~0u;
  std::vector<uint32_t> flatIndex(caster.vertices.size(), UNUSED);
  Mesh shadow;
  for (const uint32_t index : caster.indices) {
    // The corners of a face share its normal, so a triangle is kept or dropped whole.
    MeshVertex vertex = caster.vertices[index];
    // A face that is edge-on to the sun would flatten to a line, so 0 is dropped too.
    if (glm::dot(Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]), AIR.towardSun) <= 0) continue;
    // Corners that triangles share stay shared: a square with the indices 0 1 2 0 2 3 gives four
    // flat vertices and six indices.
    if (flatIndex[index] == UNUSED) {
      flatIndex[index] = static_cast<uint32_t>(shadow.vertices.size());
      vertex.position = flatten * glm::vec4(vertex.position, 1);
      shadow.bounds.Include(vertex.position);
      shadow.vertices.push_back(vertex);
    }
    shadow.indices.push_back(flatIndex[index]);
  }
  return std::make_shared<const Mesh>(std::move(shadow));
}

}  // namespace

// Positions count in quarters, so (10.5, -3) gives 42 * 100003 - 12. Sites that round to the same
// quarters get the same chance.
Site::Site(Node& parent, std::string name, Vec2 where, float reach)
    : random(static_cast<uint64_t>(std::llround(where.x * 4) * 100'003 + std::llround(where.y * 4))),
      node(parent.AddChild(std::move(name))),
      reach(reach) {}

Site::Space Site::At(Vec3 position, float heading, float scale) {
  const auto in = [&, turn = Turn(heading)](MeshBuilder& builder) { return builder.At(position, turn, Vec3(scale)); };
  return {in(body), in(skin), in(props), in(trim), in(ground), in(marks)};
}

// The body's space stands for all six, as `At` moves them together. `size` is not scaled with it.
void Site::Sign(const std::string& picture, Vec3 center, float size) {
  const Vec3 position = body.Placed(center), forward = body.Placed(center + axis::FORWARD) - position;
  AddPicture(node, picture, Vec2(size), position).localRotation = LookRotation(-forward);
}

void Site::Finish() {
  const auto show = [&](MeshBuilder& builder, Surface surface, float range, float shadowRange = 0) {
    if (builder.IsEmpty()) return;
    const SharedMesh mesh = builder.Build();
    node.Add<MeshRenderer>(mesh, MeshRenderer::Options{.surface = surface, .range = range * reach});
    if (shadowRange > 0)
      node.Add<MeshRenderer>(ShadowOf(*mesh), MeshRenderer::Options{.surface = Surface::Shadow, .range = shadowRange});
  };
  show(body, Surface::Solid, UNBOUNDED, BODY_SHADOW_RANGE);
  show(skin, Surface::Solid, SKIN_RANGE);
  show(props, Surface::Solid, PROP_RANGE, PROP_SHADOW_RANGE);
  show(trim, Surface::Solid, TRIM_RANGE);
  show(ground, Surface::Ground, UNBOUNDED);
  show(marks, Surface::Ground, MARK_RANGE);
}

std::vector<float> Spread(float length, int count) {
  std::vector<float> middles;
  for (int i = 0; i < count; ++i) middles.push_back(length * ((i + 0.5f) / count - 0.5f));
  return middles;
}

// A length of 10 with a step of 4 rounds 2.5 up to 3 parts.
std::vector<float> SpreadEvery(float length, float step) {
  return Spread(length, std::max(1, static_cast<int>(std::lround(length / step))));
}

}  // namespace town
