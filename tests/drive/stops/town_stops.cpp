// The town by itself: its districts from the saddle and each landmark from the street; and the side-scrolling scenery.
#include "city/pedestrians/pedestrians_scene.h"
#include "city/scenery/scenery_scene.h"
#include "city/town/town.h"
#include "engine/spatial/world_view.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "tests/drive/registry.h"

namespace {

// Height of the camera above the street in the town's pictures.
constexpr float EYE_HEIGHT = 2.7f;
// For the people around a new viewpoint to appear and set off.
constexpr double TIME_TO_GATHER = 3;

// Shows what `build` makes through the camera that it gives.
Transform& ShowWorld(Driver& driver, const std::function<Camera&(Node& root)>& build) {
  // `build` fills the root with the world and returns its camera, which the view layer then draws
  // through.
  driver.ShowAlone([&](Node& root) { kit::Layer(root, "View").Add<WorldView>(build(root)); });
  PopupManager::instance->HidePopUps();
  return driver.Get<Camera>().transform();
}

// Supplies the two events that the pedestrians listen to. Nothing raises them here, so the people
// keep walking.
struct NeverPaused final : Component {
  Event<> e_OnPause, e_OnResume;
};

// Builds the town and its pedestrians around a free camera in place of a rider, and returns the
// camera's transform for Look to move about.
Transform& ShowTown(Driver& driver, const CityPlan& plan) {
  return ShowWorld(driver, [&](Node& root) -> Camera& {
    BuildTown(root, plan);
    Transform& eye = AddSpatial(root, "Camera");
    auto& ride = root.Add<NeverPaused>();
    // Names a point 60 units in front of the camera, worked out anew at each call, so it follows
    // the camera from one viewpoint to the next. The capture refers to the transform itself, not
    // to the local name, and so outlasts this function.
    const auto lookAhead = [&eye] { return std::optional(eye.PointToWorld({0, 0, 60})); };
    AddPedestrians(root, plan, eye, lookAhead, {ride.e_OnPause, ride.e_OnResume});
    return eye.node().Add<Camera>();
  });
}

void Look(Driver& driver, Transform& eye, Vec3 from, Vec3 at, std::string_view name) {
  // Moved first and turned second, because the direction to `at` depends on where the eye stands.
  eye.SetPosition(from);
  eye.LookAt(at);
  driver.RunFor(TIME_TO_GATHER);
  driver.Shot(name);
}

const TourStop DISTRICTS("town", [](Driver& driver) {
  const CityPlan plan = OrThrow(CityPlan::Load());
  Transform& eye = ShowTown(driver, plan);
  // Each from the junction before the street of one of its places.
  for (const auto& [name, place] : {std::pair{"old-town", LocationID::C1BE},
                                    {"harbour", LocationID::C2BE},
                                    {"gardens", LocationID::D3SS},
                                    {"park", LocationID::TAMSELCENTER}}) {
    const CityPlan::Street& street = plan.streets[plan.PlaceOf(place).street];
    // Minus the right-hand side is the left of the street's direction. The same offset is added to
    // both the eye and the point it looks at, so the view runs straight along the cycle lane.
    const Vec2 lane = -RightOf(DirectionOf(street.direction)) * StreetSection::CYCLE_LANE;
    Look(driver, eye, InWorld(plan.junctions[street.from].center + lane, EYE_HEIGHT), InWorld(street.end + lane), name);
  }
});

const TourStop LANDMARKS("landmark", [](Driver& driver) {
  const CityPlan plan = OrThrow(CityPlan::Load());
  Transform& eye = ShowTown(driver, plan);
  for (const CityPlan::Place& place : plan.places) {
    const Vec2 out = DirectionOf(place.facing);
    // Stands 15 units out from the front and 4 to the left of the way it faces, looking at a point
    // 4 units behind the front and 7 high. With the front at (0, 0), facing (0, 1) and its right
    // at (1, 0), the eye is at (-4, 15) and looks towards (0, -4), so the landmark is seen
    // slightly from the side and from below.
    Look(driver, eye, InWorld(place.front + out * 15.f - RightOf(out) * 4.f, EYE_HEIGHT),
         InWorld(place.front - out * 4.f, 7), LocationName(place.id));
  }
});

const TourStop SCENERY("scenery", [](Driver& driver) {
  constexpr float SPEED = 8;
  Transform& eye = ShowWorld(driver, AddCountryside);
  // Scaled by the frame's time, so the distance does not depend on the frame rate: the 30 seconds
  // below move the eye about 240 units.
  driver.e_OnFrame.Add(eye, [&eye](double) { eye.localPosition.x += SPEED * Time::Delta(); });
  driver.SettledShot("start");
  driver.RunFor(30);
  driver.Shot("farther-on");
});

}  // namespace
