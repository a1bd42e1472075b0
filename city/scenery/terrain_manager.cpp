/*
 * Turns the generator's line into a strip of ground, piece by piece. Generate adds pieces at the
 * right end, Cleanup drops them at the left, and the pool holds what stands between. Each piece
 * becomes a node with up to three flat meshes and, if wanted, a row of box colliders. The pieces
 * share one holder, which is made with the first of them and removed with the last.
 */
#include "city/scenery/terrain_manager.h"

#include "engine/physics/collider.h"
#include "engine/spatial/mesh_builder.h"
#include "engine/spatial/mesh_renderer.h"

namespace {

// The turf lies in front of both other planes.
constexpr Vec3 TOP_PLANE_OFFSET{0, 0.15f, -0.3f};
constexpr float COLLIDER_DEPTH = 4;

// Hangs from the line down to `bottom` of each of its points.
void AddBand(MeshBuilder& mesh, std::span<const Vec2> line, const std::function<float(Vec2)>& bottom) {
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 a = line[i - 1], b = line[i];
    mesh.Quad({a, 0}, {b, 0}, {b.x, bottom(b), 0}, {a.x, bottom(a), 0}, WHITE);
  }
}

void AddPlane(Node& piece, const char* name, MeshBuilder& mesh, const Material& material, Vec3 offset) {
  AddMesh(piece, name, mesh.Build(), offset, {.surface = Surface::Picture, .material = material});
}

void AddColliders(Node& piece, std::span<const Vec2> line, float thickness) {
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 run = line[i] - line[i - 1];
    const Quat slope = Turn(0, 0, glm::degrees(std::atan2(run.y, run.x)));
    // The node sits at the middle of the segment and turns with it, so lowering the box by half
    // its thickness puts its top face on the line. A run of (3, 4) gives a box 5 long, turned by
    // about 53 degrees.
    AddSpatial(piece, "Collider", {(line[i] + line[i - 1]) / 2.f, 0}, slope)
        .node()
        .Add<Collider>(Collider::Setup{.shape = Collider::BoxShape{{glm::length(run), thickness, COLLIDER_DEPTH}},
                                       .center = {0, -thickness / 2, 0},
                                       .role = Collider::Role::Fixed});
  }
}

}  // namespace

void DestroyChildrenNamed(Node& parent, std::string_view name) {
  for (const auto& child : parent.children())
    if (child->name == name) child->Destroy();
}

// The settings are kept by reference and must outlive the manager, while the generator works on
// its own copy of the rules.
TerrainManager::TerrainManager(const TerrainSettings& settings)
    : settings(settings), generator(settings.Rules, settings.StartPoint) {}

// The test for an empty pool matters because GetFarthestX gives 0 then, which could pass for
// ground already built.
void TerrainManager::Generate(float endX) {
  while (HasCurrentRule() && (pool.empty() || GetFarthestX() < endX)) AddPiece();
}

void TerrainManager::AddPiece() {
  if (!terrainObject) {
    Transform& holder = AddSpatial(*settings.terrainDisplayer, OBJECT_NAME);
    holder.SetPosition({0, 0, settings.StartPoint.z});
    terrainObject = holder.node();
  }
  // Read before NextPiece, which may move on to the next rule.
  const TerrainRule* rule = generator.CurrentRule();
  const Piece& piece =
      pool.emplace_back(Piece{generator.NextPiece(Random::Shared()), rule, terrainObject->AddChild("Piece")});
  const auto lowerEdge = [&](float height, bool follows) {
    // A level edge can lie above a deep dip of the line; the minimum then shrinks the band to
    // nothing there instead of turning it over.
    return [=, this](Vec2 point) { return std::min(point.y, (follows ? point.y : settings.StartPoint.y) - height); };
  };
  const auto mainEdge = lowerEdge(settings.MainPlaneHeight, settings.MainPlaneFollowTerrainCurve);

  MeshBuilder mesh;
  AddBand(mesh, piece.line, mainEdge);
  AddPlane(*piece.object, "Main", mesh, settings.MainMaterial, {});
  if (settings.DrawDetailMeshRenderer) {
    AddBand(mesh, piece.line, lowerEdge(settings.DetailPlaneHeight, settings.DetailPlaneFollowTerrainCurve));
    AddPlane(*piece.object, "Detail", mesh, settings.DetailMaterial, settings.DetailPlaneOffset);
  }
  if (settings.DrawTopMeshRenderer) {
    const Vec2 first = piece.line.front(), last = piece.line.back(), corner(settings.CornerMeshWidth, 0);
    AddBand(mesh, piece.line, lowerEdge(settings.TopPlaneHeight, true));
    if (first.x == settings.StartPoint.x) AddBand(mesh, std::array{first, first + corner}, mainEdge);
    // NextPiece has already moved on, so no current rule means that this piece is the last.
    if (!HasCurrentRule()) AddBand(mesh, std::array{last - corner, last}, mainEdge);
    AddPlane(*piece.object, "Top", mesh, settings.TopMaterial, TOP_PLANE_OFFSET);
  }
  if (settings.DrawTopMeshCollider) AddColliders(*piece.object, piece.line, settings.TopPlaneHeight);
}

void TerrainManager::Cleanup(float beginX) {
  // Pieces lie in order of x, so the first that still reaches beginX ends the search.
  for (; !pool.empty() && pool.front().line.back().x < beginX; pool.pop_front())
    if (pool.front().object) pool.front().object->Destroy();
  if (pool.empty()) RemoveTerrainObject();
}

void TerrainManager::RemoveTerrainObject() {
  DestroyChildrenNamed(*settings.terrainDisplayer, OBJECT_NAME);
  terrainObject = nullptr;
}
