/*
 * Lays out the two maps and ties them to their components. Each map has a MapDrawing for the city
 * and a MapBounds that takes world points to map points. On the expanded map both use one scale,
 * fixed here, so icons and drawing agree; on the minimap the view is left to Minimap, which
 * recomputes it as the rider moves. The destination's emblem is read from the current ride while
 * the nodes are built, so the ride must be known by then.
 */
#include "city/maps/maps_scene.h"

#include "city/bicycle/bicycle.h"
#include "city/ride/city_navigation_manager.h"
#include "foundation/audio/audio_source.h"
#include "foundation/kit/kit.h"
#include "foundation/startup/application_manager.h"
#include "training/session/session_manager.h"

namespace {

constexpr float METRES_PER_MAP_UNIT = 50;
constexpr float MINIMAP_SIZE = 224, MINIMAP_RIM = 7;

constexpr Vec2 MAP_SIZE{820, 668};
constexpr float MAP_MARGIN_METRES = 14, EMBLEM_SIZE = 46;
constexpr Vec2 PIN_SHAPE{1, 1.28f};
// In the order of the District enum, as AddLegend turns the index into a District to pick the
// colour beside the name.
constexpr std::array DISTRICT_KEYS = {"District_OldTown", "District_Harbour", "District_Gardens"};

// Its tip is its pivot, and it carries the emblem of the ride's destination.
Node& AddPin(Node& parent, float width) {
  // All measures follow from the width: a pin 64 wide is 81.92 high and carries an emblem of
  // 47.36.
  Rect rect = Rect::Centered({}, PIN_SHAPE * width);
  rect.pivot = {0.5f, 0.04f};
  Node& pin = kit::Picture(parent, "city/destination_pin", rect).node();
  pin.name = "Destination";
  kit::Picture(pin, PlacePicture(CityNavigationManager::DestinationID()),
               Rect::At(anchor::TOP, {0, -0.13f * width}, Vec2(0.74f * width)));
  return pin;
}

Node& AddRiderMarker(Node& parent, float size) {
  Node& marker = kit::Picture(parent, "city/rider_marker", Rect::Sized(size, size)).node();
  marker.name = "Rider";
  return marker;
}

Button& AddCornerButton(Node& parent, const char* name, const char* icon, float y, const char* sound = "") {
  const Rect rect = Rect::At(anchor::LEFT, {0, y}, Vec2(theme::TOUCH_SIZE));
  return kit::IconButton(parent, name, icon, {.rect = rect, .sound = sound});
}

// The buttons only raise and lower a flag, which Minimap::Zoom reads each frame, so the zoom goes
// on for as long as the button is held. The member pointer is captured by value because it is a
// parameter of this function and gone by the time a handler runs; the other captures refer to
// objects that live on.
void WireZoom(Button& button, Minimap& minimap, bool Minimap::* pressed, AudioSource& sound) {
  button.e_OnPointerDown.Add(minimap, [&, pressed] {
    minimap.*pressed = true;
    sound.Play();
  });
  button.e_OnPointerUp.Add(minimap, [&, pressed] { minimap.*pressed = false; });
}

// The callback runs before this function returns, so callers may capture their locals by
// reference.
void AddLegendLine(Node& parent, const char* key, const std::function<void(Node& symbol)>& addSymbol) {
  Node& line = kit::Row(parent, {.gap = 14, .align = anchor::LEFT});
  addSymbol(line.AddChild("Symbol", Rect::Sized(44, 44)));
  kit::Caption(line, key, {.color = theme::TEXT, .align = anchor::LEFT});
}

void AddLegend(Node& side) {
  kit::Title(side, "Ride_MapTitle", {.color = theme::PRIMARY, .oneLine = true});
  // Explore mode has no destination to name, so the legend begins with the symbols there.
  if (!ApplicationManager::instance->CityExploreMode) {
    const LocationID destination = CityNavigationManager::DestinationID();
    // The position moves the tip, not the middle. A pin 104 wide is 133.12 high, so its tip goes
    // 62 below the centre of the box to fit the pin into the height of 136.
    AddPin(side.AddChild("Pin", Rect::Sized(0, 136)), 104).rect.position.y = -62;
    kit::Heading(side, PlaceNameKey(destination));
  }
  kit::Spacer(side);
  AddLegendLine(side, "Ride_YouAreHere", [](Node& symbol) { AddRiderMarker(symbol, 44); });
  for (size_t district = 0; district < DISTRICT_KEYS.size(); ++district)
    AddLegendLine(side, DISTRICT_KEYS[district], [&](Node& symbol) {
      kit::Panel(symbol, {.color = ColorOf(static_cast<District>(district)), .radius = 10}, Rect::Fill(5));
    });
  kit::Spacer(side);
}

}  // namespace

Minimap& AddMinimap(Node& layer, const CityPlan& plan, const Bicycle& bicycle, ToastPrompt& disabledPrompt) {
  // The dial is 224 + 2 * 7 = 238 across. The root is wider by one button step and 8 more, which
  // leaves a column for the buttons to the left of the dial.
  constexpr float DIAL = MINIMAP_SIZE + 2 * MINIMAP_RIM, BUTTON_STEP = theme::TOUCH_SIZE + 14;
  Node& root = layer.AddChild(
      "Minimap", Rect::At(anchor::BOTTOM_RIGHT, {-theme::MARGIN, theme::MARGIN}, {DIAL + BUTTON_STEP + 8, DIAL}));
  root.Add<OpacityGroup>();
  // The panel is kept apart from the root because Minimap::DisableMinimap turns off the panel
  // alone; the component itself and the sounds sit on the root, which stays active.
  Node& panel = root.AddChild("Panel", Rect::Fill());
  Node& dial = kit::Panel(panel, {.color = theme::CARD, .radius = PanelStyle::ROUND, .shadow = 10},
                          Rect::At(anchor::RIGHT, {}, Vec2(DIAL)))
                   .node();
  auto& drawing = AddNode<MapDrawing>(dial, "Drawing", Rect::Sized(MINIMAP_SIZE, MINIMAP_SIZE), plan, true);
  // Stays at the centre of the dial for good: the drawing moves and turns beneath it.
  AddRiderMarker(dial, 44);
  // The two nodes stand for one landmark, the pin while it is in view and the arrow at the rim
  // while it is not. Both stay hidden until Minimap::Place chooses between them, so a ride without
  // a landmark shows neither.
  const Minimap::LandmarkIcon icon{AddPin(dial, 44),
                                   kit::Picture(dial, "city/destination_arrow", Rect::Sized(44, 44)).node()};
  icon.offView.name = "Pointer";
  icon.inView.SetActive(false);
  icon.offView.SetActive(false);

  const Minimap::Widgets ui{
      .minimapUI = panel,
      .drawing = drawing,
      .landmarkIcons = {icon},
      .zoominBtn = AddCornerButton(panel, "ZoomIn", "add", BUTTON_STEP),
      .zoomoutBtn = AddCornerButton(panel, "ZoomOut", "remove", 0),
      .mapButton = AddCornerButton(panel, "OpenMap", "map", -BUTTON_STEP, "PaperShow"),
      .zoomInSound = root.Add<AudioSource>(AudioClip::Sound("MapZoomIn")),
      .zoomOutSound = root.Add<AudioSource>(AudioClip::Sound("MapZoomOut")),
      .minimapDisablePrompt = disabledPrompt,
  };
  // Map units start at 0 in the world's lower corner: a city 400 metres wide spans 0 to 8.
  const MapBounds bounds{plan.bounds, {{}, plan.bounds.Size() / METRES_PER_MAP_UNIT}};
  auto& minimap = root.Add<Minimap>(ui, bounds, bicycle.transform());
  WireZoom(ui.zoominBtn, minimap, &Minimap::ZoomInPressed, ui.zoomInSound);
  WireZoom(ui.zoomoutBtn, minimap, &Minimap::ZoomOutPressed, ui.zoomOutSound);
  // Activating the node is enough to open the map, as its OnEnable holds the bicycle and places
  // the rider.
  ui.mapButton.OnClick([] { CityNavigationManager::instance->expandedMap->node().SetActive(true); });
  return minimap;
}

ExpandedMap& AddExpandedMap(Node& layer, const CityPlan& plan, Bicycle& bicycle) {
  const auto [root, card] = kit::Dialog(layer, "ExpandedMap", {.width = 1220, .padding = theme::MARGIN});
  Node& row = kit::Row(card, {.gap = theme::MARGIN, .stretch = true});
  auto& drawing = AddNode<MapDrawing>(row, "Drawing", Rect::Centered({}, MAP_SIZE), plan, false);
  // The smaller ratio wins, so the whole city fits without being stretched. A city of 300 by 306
  // metres grows to 328 by 334 with its margin, which gives 2.5 and 2, and the scale becomes 2.
  const Vec2 fit = MAP_SIZE / plan.bounds.Grown(MAP_MARGIN_METRES).Size();
  const float scale = std::min(fit.x, fit.y);
  // Centred on zero, because the icons are placed from the centre of the drawing's node.
  const MapBounds bounds{plan.bounds, Box::Around({}, plan.bounds.Size() * scale)};
  // The origin is the map position of the ground's zero point. With the same scale as the bounds,
  // the view and ToMap send a ground point to the same spot, which keeps emblems on their plots.
  drawing.view = {{scale, 0}, {0, scale}, bounds.ToMap({})};
  for (const CityPlan::Place& place : plan.places) {
    const Rect rect = Rect::Centered(bounds.ToMap(place.plot.Center()), Vec2(EMBLEM_SIZE));
    // The destination's emblem is on its pin.
    if (!SessionManager::instance->IsCurrentTaskLocation(place.id))
      kit::Picture(drawing.node(), PlacePicture(place.id), rect);
  }
  Node& pin = AddPin(drawing.node(), 64);
  auto& map = root.Add<ExpandedMap>(ExpandedMap::Widgets{AddRiderMarker(drawing.node(), 52), pin}, bounds, bicycle);

  Node& side = kit::Column(row, {.gap = 8, .stretch = true}, Rect::Grow());
  AddLegend(side);
  kit::PrimaryButton(side, "Ride_MapClose", {.icon = "directions_bike"}).OnClick(map, &ExpandedMap::Close);
  return map;
}
