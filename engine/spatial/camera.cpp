/*
 * Converts between world and view, and gathers what a camera sees into a frame. One walk over the
 * scene collects the items in view, the shadow casters, the air and the occluders. Shadows are
 * laid down after it, hidden items are dropped next, and what remains is sorted for drawing.
 */
#include "engine/spatial/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/spatial/horizon.h"
#include "engine/spatial/mesh_renderer.h"

namespace {

// Those farther away hide too little to be worth the work.
constexpr float OCCLUDER_RANGE = 150;

// The upright box around a transformed one, at least as large as what it encloses, so tests
// against it err towards keeping a mesh. A box 4 wide and 2 deep, turned 45 degrees, becomes about
// 4.24 both ways.
Bounds Moved(const Bounds& bounds, const Mat4& toWorld) {
  const Vec3 size = bounds.Size();
  return Bounds::Around(
      toWorld * glm::vec4(bounds.Center(), 1),
      glm::abs(Vec3(toWorld[0])) * size.x + glm::abs(Vec3(toWorld[1])) * size.y + glm::abs(Vec3(toWorld[2])) * size.z);
}

// Walks a scene and fills a frame.
class Survey {
 public:
  Survey(MeshFrame& frame, Vec3 eye) : frame(frame), eye(eye), horizon(eye) {
    // A point is in view while x, y and z each lie between -w and w. Each bound gives one plane,
    // as a sum or difference of matrix rows; glm stores columns, hence the transpose. The planes
    // are not of unit length, which is enough for a test of sign.
    const Mat4 rows = glm::transpose(frame.worldToClip);
    for (int i = 0; i < 3; ++i) {
      planes[2 * i] = rows[3] + rows[i];
      planes[2 * i + 1] = rows[3] - rows[i];
    }
  }

  void Visit(const Node& node, const Mat4& parentToWorld) {
    const Transform* transform = node.Get<Transform>();
    // A node without a transform passes its parent's space on.
    const Mat4 toWorld = transform ? parentToWorld * transform->ToParent() : parentToWorld;
    for (const auto& component : node.components()) {
      if (!component->IsEnabled()) continue;
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) Consider(*mesh, toWorld);
      if (const auto* occluders = dynamic_cast<const Occluders*>(component.get())) Consider(*occluders);
      // If several are found, the one visited last wins.
      if (const auto* air = dynamic_cast<const Environment*>(component.get())) frame.atmosphere = air->atmosphere;
    }
    for (const auto& child : node.children())
      if (child->IsActiveSelf()) Visit(*child, toWorld);
  }

  // Comes after the walk, which may find the sun last.
  void CastShadows() {
    for (auto& [caster, height] : casters) {
      caster.toWorld = Flattening(frame.atmosphere.towardSun, height) * caster.toWorld;
      // Tested again once flattened, since a shadow can be in view when its caster is not, and the
      // reverse.
      if (InView(Moved(caster.mesh->bounds, caster.toWorld))) frame.items.push_back(std::move(caster));
    }
  }

  // Comes last, when all the occluders are known.
  void DropHidden() {
    std::erase_if(frame.items, [&](const MeshFrame::Item& item) {
      return item.surface != Surface::Sky && horizon.Hides(Moved(item.mesh->bounds, item.toWorld));
    });
  }

 private:
  void Consider(const Occluders& occluders) {
    for (const Bounds& box : occluders.boxes)
      if (box.DistanceTo(eye) < OCCLUDER_RANGE && InView(box)) horizon.Raise(box);
  }

  float DepthOf(Vec3 point) const { return (frame.worldToClip * glm::vec4(point, 1)).w; }

  // False only when the box lies wholly outside one plane. A box beyond a corner of the view may
  // still pass.
  bool InView(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [center = bounds.Center(), half = bounds.Size() / 2.f](glm::vec4 plane) {
      return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
  }

  void Consider(const MeshRenderer& renderer, const Mat4& toWorld) {
    if (!renderer.mesh || renderer.mesh->indices.empty()) return;
    const MeshRenderer::Options& options = renderer.options;
    if (options.surface == Surface::Sky) {
      // The sky moves with the eye, so it never comes nearer, and it skips the tests of range and
      // view.
      frame.items.push_back({renderer.mesh, Compose(eye, NO_ROTATION) * toWorld, Surface::Sky, 0});
      return;
    }
    const Bounds bounds = Moved(renderer.mesh->bounds, toWorld);
    const float distance = bounds.DistanceTo(eye);
    if (distance > options.range) return;
    const SharedMesh& mesh = options.farMesh && distance > options.detailRange ? options.farMesh : renderer.mesh;
    if (InView(bounds)) {
      // Pictures go from far to near: depths 30 and 5 sort as -30 and -5. Other surfaces go from
      // near to far.
      const float order = options.surface == Surface::Picture ? -DepthOf(bounds.Center()) : distance;
      frame.items.push_back({mesh, toWorld, options.surface, order, options.material});
    }
    if (distance < options.shadowRange)
      casters.push_back({{mesh, toWorld, Surface::Shadow, distance}, options.shadowHeight});
  }

  MeshFrame& frame;
  Vec3 eye;
  Horizon horizon;
  std::array<glm::vec4, 6> planes;
  // Each with the height of its shadow.
  std::vector<std::pair<MeshFrame::Item, float>> casters;
};

}  // namespace

// At 55 degrees and an aspect of 1.6 this is about 0.83 by 0.52.
Vec2 Camera::HalfSpan() const { return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2); }

Mat4 Camera::WorldToClip() const {
  // This projection puts z between -w and w, which the near and far planes in Survey count on.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) *
         glm::inverse(Compose(transform().Position(), transform().Rotation()));
}

// Depth is measured along the camera's axis, not along the slanting line to the point.
Vec3 Camera::ViewportToWorld(Vec2 fraction, float depth) const {
  return transform().Position() + transform().Rotation() * Vec3((fraction * 2.f - 1.f) * HalfSpan(), 1) * depth;
}

// Check z before using x and y: behind the camera it is negative and the fractions come out
// mirrored, and at 0 they are not finite.
Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::inverse(transform().Rotation()) * (point - transform().Position());
  return {(Vec2(local) / (HalfSpan() * local.z) + 1.f) / 2.f, local.z};
}

MeshFrame Camera::See() const {
  MeshFrame frame{.worldToClip = WorldToClip(), .farPlane = farPlane};
  Survey survey(frame, transform().Position());
  survey.Visit(node().scene().root(), Mat4(1));
  survey.CastShadows();
  survey.DropHidden();
  // Surfaces are drawn in the order of their enumerators, and `order` decides within each.
  std::ranges::sort(frame.items, {}, [](const MeshFrame::Item& item) { return std::pair(item.surface, item.order); });
  return frame;
}
