/*
 * Builds the whole scene under one root node, each step using what the earlier ones made. The road
 * plan is loaded first and a network is derived from it for each lane; if that fails, an error
 * card is shown and nothing else is built. The paths laid from those networks then serve the
 * places, which need their arrival paths, and the bicycle, which needs its first path. The
 * navigation manager is created early and is filled in as the parts appear, so it links the
 * places, the paths and the ride's screen.
 */
#include "city/city_scene.h"

#include "city/bicycle/bicycle.h"
#include "city/bicycle/bicycle_animator.h"
#include "city/bicycle/bicycle_camera.h"
#include "city/bicycle/bicycle_path_tracker.h"
#include "city/bicycle/camera_boom.h"
#include "city/bicycle/cyclist_model.h"
#include "city/hud/hud_menu.h"
#include "city/hud/hud_scene.h"
#include "city/layers.h"
#include "city/pedestrians/pedestrians_scene.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"
#include "city/ride/physical_training_activity.h"
#include "city/town/town.h"
#include "city/traffic/traffic_scene.h"
#include "engine/spatial/world_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/bgm_player.h"
#include "foundation/audio/mix_levels.h"
#include "foundation/audio/play_random_audios.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/startup/application_manager.h"
#include "training/session/way_home.h"

namespace {

// In the bicycle's space. The camera keeps a little toward the middle of the road, clear of the trees.
constexpr Vec3 CAMERA_ANCHOR{0.75f, 2.35f, -4.3f}, CAMERA_FOCUS{0.15f, 1.5f, 4}, RAY_ANCHOR{0, 0.6f, 0.3f};
constexpr Vec3 BICYCLE_SIZE{0.6f, 1.7f, 1.8f};

// In a place's space: from the middle of its front, with z across the street.
constexpr Vec3 ARRIVAL_ANCHOR{3.5f, 2.8f, 15.8f}, ARRIVAL_FOCUS{0, 4, -5}, ENTRANCE{0, 1.9f, -1.5f};
constexpr Vec3 HOME_TRIGGER_SIZE{4, 2, 1};

constexpr std::array AMBIENT_SOUNDS = {"CityBirds", "CityBreeze", "CityChatter",    "CityMyna",
                                       "CityBell",  "CityHorn",   "CityTempleChime"};
// The others that may begin while the bicycle rolls.
constexpr std::array SOUNDS_ON_THE_WAY = {"BicycleRoll", "CarEngine", "EngineStart", "HeartAlert", "Arrival"};

// The plan and what is derived from it travel together, with one network per lane indexed by the
// lane's number.
struct Roads {
  CityPlan plan;
  PerLane<RoadNetwork> networks;
};

// The first failure ends the load and its error is passed on, so a caller gets either the plan
// with a network for each lane or no roads at all.
Result<Roads> LoadRoads() {
  Result<CityPlan> plan = CityPlan::Load();
  if (!plan) return Failure{plan.error()};
  Roads roads{std::move(*plan)};
  for (int lane = 0; lane < LANE_COUNT; ++lane) {
    Result<RoadNetwork> network = RoadNetwork::Derive(roads.plan, Lane{lane});
    if (!network) return Failure{network.error()};
    roads.networks[lane] = std::move(*network);
  }
  return roads;
}

// Stands in for the scene when the roads cannot be loaded: the error goes to the log and onto a
// card. The button back to the hub is left out in exploration mode.
void ShowFailure(Node& root, const std::string& error) {
  Log::Problem("{}", error);
  Node& card = kit::Card(kit::Stage(root, "shell/menu_backdrop"), {.width = 720});
  kit::Title(card, "Error");
  kit::Plain(card, error);
  if (!ApplicationManager::instance->CityExploreMode)
    kit::PrimaryButton(card, "Back").node().Add<LoadSceneButton>(HubScene());
}

// The node stands at the middle of the place's front and is turned to its facing, so the anchors
// below can be the same constants for every place. Both lanes must have an arrival path for the
// place, since both are looked up here.
InteractableLocation& AddLocation(Node& parent, const CityPlan::Place& place, const PerLane<LanePaths>& lanes) {
  Node& node =
      AddSpatial(parent, std::string(LocationName(place.id)), InWorld(place.front), Turn(HeadingOf(place.facing)))
          .node();
  const InteractableLocation::Setup setup{
      .locationID = place.id,
      .focusPoint = AddSpatial(node, "Focus", ARRIVAL_FOCUS),
      .camAnchorPoint = AddSpatial(node, "CameraAnchor", ARRIVAL_ANCHOR),
      .entranceAnchorPoint = AddSpatial(node, "Entrance", ENTRANCE),
      .expandedMapReferencePoint = AddSpatial(node, "MapPoint", -axis::FORWARD * (CityPlan::Place::DEPTH / 2)),
      .locationPaths = {{lanes[0].arrivals.at(place.id), lanes[1].arrivals.at(place.id)}},
  };
  // Only the home base goes further: it also gets a trigger, and its component is a
  // `TamselCenter`, which the ride's screen later finds by a dynamic cast.
  if (place.id != LocationID::TAMSELCENTER) return node.Add<InteractableLocation>(setup);

  // The trigger lies over the cycle lane, not at the door: z is the distance from the building
  // line to that lane. Its centre is raised by half its height of 2, so the box reaches from the
  // ground up to 2.
  const Vec3 cycleLane{0, HOME_TRIGGER_SIZE.y / 2, StreetSection::BUILDING_LINE - StreetSection::CYCLE_LANE};
  node.Add<Collider>(
      Collider::Setup{Collider::BoxShape{HOME_TRIGGER_SIZE}, cycleLane, layer::INTERACTABLE, Collider::Role::Trigger});
  return node.Add<TamselCenter>(setup);
}

// Puts the bicycle, its camera boom, its cyclists and its collider under one node. The camera gets
// a node of its own under the root, so it is not carried along rigidly by the bicycle's transform.
Bicycle& AddBicycle(Node& root, const PerLane<LanePaths>& lanes, Lane lane) {
  // A session sets out from just past the home base's door.
  const auto pastHome = [](const LanePaths& paths) {
    // The path in direction 0 out of the junction that ends the home base's arrival path.
    return paths.arrivals.at(LocationID::TAMSELCENTER)->Connector.GetPath(0);
  };
  // Mirrors the camera's points across the bicycle for the other lane: the anchor's x of 0.75
  // stays 0.75 in the left lane and becomes -0.75 in the right. The two ones leave height and
  // depth as they are.
  const Vec3 towardMiddle{lane == Lane::Left ? 1 : -1, 1, 1};
  Transform& transform = AddSpatial(root, "Bicycle");
  Node& node = transform.node();
  Node& boom = AddSpatial(node, "CameraBoom").node();
  auto& bicycle = node.Add<Bicycle>(
      transform,
      Bicycle::Parts{.initialPath = {{pastHome(lanes[0]), pastHome(lanes[1])}},
                     .cameraFocusPoint = AddSpatial(boom, "CameraFocus", CAMERA_FOCUS * towardMiddle),
                     .cameraAnchorPoint = AddSpatial(boom, "CameraAnchor", CAMERA_ANCHOR * towardMiddle),
                     .rayAnchor = AddSpatial(node, "RayAnchor", RAY_ANCHOR),
                     .bikeAudio = node.Add<AudioSource>(AudioClip::Sound("BicycleRoll"), true, mix::ROLLING)});
  boom.Add<CameraBoom>();
  node.Add<BicycleAnimator>(AddCyclists(node));
  // Raised by half its height, 0.85, so that the box stands on the ground instead of being sunk
  // into it by half.
  node.Add<Collider>(
      Collider::Setup{Collider::BoxShape{BICYCLE_SIZE}, axis::UP * (BICYCLE_SIZE.y / 2), layer::DEFAULT});

  Transform& eye = AddSpatial(root, "Camera");
  // This must be set before the ride's screen is built, because the location prompt there
  // dereferences it.
  bicycle.camera = eye.node().Add<BicycleCamera>(eye, bicycle);
  AddNode<WorldView>(kit::Layer(root, "World", theme::layer::BOARD), "View", Rect::Fill(), eye.node().Add<Camera>());
  return bicycle;
}

// The ambience keeps a reference to the ride for its pause check, so the ride has to live as long
// as the ambience does. Both are components of the root.
void AddSounds(Node& root, const PhysicalTrainingActivity& ride) {
  root.Add<BgmPlayer>(BgmPlayer::Pieces{"ride"});
  auto& ambience = root.Add<PlayRandomAudios>(std::vector<std::string>(AMBIENT_SOUNDS.begin(), AMBIENT_SOUNDS.end()),
                                              [&ride] { return ride.Paused(); });
  ambience.minWaitBetweenPlays = 4;
  ambience.maxWaitBetweenPlays = 11;
  for (const char* name : AMBIENT_SOUNDS) AudioManager::Preload(AudioClip::Sound(name));
  for (const char* name : SOUNDS_ON_THE_WAY) AudioManager::Preload(AudioClip::Sound(name));
}

}  // namespace

// Components start in the order built: the bicycle is placed, then the ride measures its way, then the screen opens.
void BuildCityScene(Node& root) {
  const Result<Roads> roads = LoadRoads();
  if (!roads) return ShowFailure(root, roads.error());
  // A reference into `roads`, which ends with this function.
  const CityPlan& plan = roads->plan;

  root.Add<BicyclePathTracker>();
  // Created before the bicycle, because its `lane` decides where the bicycle and the traffic go.
  auto& city = root.Add<CityNavigationManager>();
  BuildTown(root, plan);

  Node& paths = root.AddChild("Roads");
  // A braced list is evaluated left to right, so the paths of lane 0 are added under the node
  // before those of lane 1.
  const PerLane<LanePaths> lanes{{AddLanePaths(paths, roads->networks[0]), AddLanePaths(paths, roads->networks[1])}};
  city.bicyclePaths = {{lanes[0].container, lanes[1].container}};
  // The places must be registered before the ride's screen is built, which looks up the home base
  // among them. An explorer gets none.
  if (!ApplicationManager::instance->CityExploreMode) {
    Node& places = root.AddChild("Locations");
    for (const CityPlan::Place& place : plan.places) city.locations.push_back(&AddLocation(places, place, lanes));
  }

  Bicycle& bicycle = AddBicycle(root, lanes, city.lane);
  AddSounds(root, root.Add<PhysicalTrainingActivity>(bicycle));
  // This sets `city.hudMenu`, whose events are handed to the pedestrians below, so it cannot move
  // after them.
  BuildRideScreen(root, plan, city, bicycle);

  AddTraffic(root, plan, city.lane, bicycle.transform());
  // Asks the manager anew at each call, so the answer follows the ride. It gives the start of the
  // path beyond the next junction, or nothing when there is no such path.
  const auto pastNextJunction = [&city]() -> std::optional<Vec3> {
    const BicyclePath* path = city.GetBicyclePathAfterNextIntersection();
    return path ? std::optional(path->GetPos(0)) : std::nullopt;
  };
  AddPedestrians(root, plan, bicycle.transform(), pastNextJunction,
                 {city.hudMenu->e_OnPause, city.hudMenu->e_OnResume});
}
