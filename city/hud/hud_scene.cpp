/*
 * Builds everything the rider sees over the town and stores each part in the navigation manager,
 * through which the ride reaches it. There are three levels: the controls and figures, the HUD
 * with its menus, and between them the panels. The order of building matters, because the HUD
 * needs the minimap and the heart alert needs the direction controller.
 */
#include "city/hud/hud_scene.h"

#include "city/bicycle/bicycle.h"
#include "city/bicycle/bicycle_camera.h"
#include "city/hud/controls_scene.h"
#include "city/hud/cyclist_status_ui.h"
#include "city/hud/hud_menu.h"
#include "city/hud/panels_scene.h"
#include "city/maps/maps_scene.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"
#include "devices/attention/attention_scene.h"
#include "devices/indicators/indicators_scene.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popups_scene.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/startup/application_manager.h"
#include "training/activity/panels/adjust_popup_scene.h"
#include "training/session/way_home.h"

namespace {

constexpr float TOP_MARGIN = 16, FIGURE_HEIGHT = 88, FIGURE_SIZE = 34;
// Just below the row of figures: 16 + 88 = 104 units plus a margin down from the top edge. The
// toasts and the heart alert share it.
const Rect UNDER_FIGURES = Rect::At(anchor::TOP, {0, -(TOP_MARGIN + FIGURE_HEIGHT + theme::MARGIN)});

// A small card with a picture, a caption and under that a row for the figure.
struct FigureCard {
  // Both are handed back because the attention strip goes into the card itself, while a number
  // goes into the row.
  Node &card, &figure;
};

// The text column has a fixed width, so a card keeps its size when its number gains or loses a
// digit. A null picture leaves the picture out.
FigureCard AddFigureCard(Node& parent, const char* picture, const char* captionKey, float textWidth) {
  Node& card = kit::Row(parent, {.gap = 8, .padding = {12, 4}}, Rect::Sized(0, FIGURE_HEIGHT));
  card.Add<Image>(PanelStyle{.color = theme::CARD, .radius = theme::CARD_RADIUS - 4});
  if (picture) kit::Picture(card, picture, Rect::Sized(38, 38));
  Node& column = kit::Column(card, {.align = anchor::LEFT}, Rect::Sized(textWidth, 0));
  kit::Caption(column, captionKey,
               {.size = 20, .align = anchor::LEFT, .rect = Rect::Sized(textWidth, 28), .oneLine = true});
  return {card, kit::Row(column, {.gap = 6, .align = anchor::LEFT}, Rect::Sized(0, 46))};
}

// The "0" stands only until the owner of the label first writes to it.
Label& AddFigure(Node& row, const char* name) {
  Label& label = kit::Plain(row, "0", {.size = FIGURE_SIZE, .bold = true, .oneLine = true});
  label.node().name = name;
  return label;
}

CyclistStatusUI& AddStatus(Node& layer) {
  Node& row = kit::Row(layer, {.gap = 10}, Rect::At(anchor::TOP_RIGHT, {-theme::MARGIN, -TOP_MARGIN}));
  row.name = "Status";
  const bool explores = ApplicationManager::instance->CityExploreMode;
  // The caption has to agree with `DistanceToShow`, which gives an explorer the distance covered
  // and other riders what is left.
  const FigureCard distance =
      AddFigureCard(row, "city/flag", explores ? "Ride_DistanceCovered" : "Ride_DistanceLeft", 112);
  const FigureCard cadence = AddFigureCard(row, "city/pedals", "Ride_Cadence", 126);
  const FigureCard heart = AddFigureCard(row, "training/heart", "Ride_HeartRate", 126);
  const FigureCard attention = AddFigureCard(row, nullptr, "Ride_Attention", 142);
  // Added before the unit's label, so that the number comes first in the row.
  Label& metres = AddFigure(distance.figure, "Distance");
  return row.Add<CyclistStatusUI>(CyclistStatusUI::Widgets{
      .attentionBarReader = AddAttentionStrip(attention.card),
      .heartRateUI = AddFigure(heart.figure, "HeartRate"),
      .distanceUI = metres,
      .distanceUnitUI =
          kit::Plain(distance.figure, {}, {.size = theme::CAPTION_SIZE, .color = theme::SECOND_TEXT, .oneLine = true}),
      .cadenceUI = AddFigure(cadence.figure, "Cadence"),
      .attentionValueUI = AddFigure(attention.figure, "Attention"),
  });
}

// Starts hidden and is handed back, so that the manager's holder can show it.
Node& AddHeartAlert(Node& layer, DirectionControllerUI& controller) {
  Node& card = kit::Card(layer, {.width = 900, .rect = UNDER_FIGURES, .padding = {28, 20}});
  card.name = "HeartAlert";
  card.SetActive(false);
  card.Add<kit::PopIn>();
  card.Get<Image>()->border = 5;
  card.Get<Image>()->borderColor = theme::NEGATIVE;
  Node& row = kit::Row(card, {.gap = theme::MARGIN});
  kit::Picture(row, "training/heart", Rect::Sized(96, 96));
  Node& words = kit::Column(row, {.gap = 4, .stretch = true}, Rect::Grow());
  kit::Heading(words, "Ride_AlertTitle", {.color = theme::NEGATIVE, .align = anchor::LEFT});
  kit::Body(words, "Ride_AlertBody", {.align = anchor::LEFT});
  // The captures are references to a node and a component of the scene, not to locals, so they
  // stay valid after this function returns for as long as those two exist. The press hides the
  // card and makes the direction buttons respond again.
  kit::PrimaryButton(row, "OK").OnClick(controller, [&] {
    card.SetActive(false);
    controller.ButtonInteraction(true);
  });
  return card;
}

// Leaves only after the rider confirms. The HUD makes two of these, and `HUDMenu` decides when
// they are shown.
Button& AddReturnButton(Node& parent) {
  Button& button = kit::SecondaryButton(parent, "Game_BackToCentre", {.icon = "home"});
  auto& leave = button.node().Add<LoadSceneButton>(SCENE::TamselCenter);
  leave.hasConfirmationShield = true;
  leave.confirmationMessage = "Ride_LeaveQuestion";
  return button;
}

// The HUD's own canvases hang under its node, so that they hide with it.
HUDMenu& AddHud(Node& root, CityNavigationManager& city) {
  Node& hud = root.AddChild("Hud");
  Node& layer = kit::Layer(hud, "HudLayer", theme::layer::HUD);
  Node& corner = kit::Row(layer, {.gap = 12}, Rect::At(anchor::TOP_LEFT, {theme::MARGIN, -TOP_MARGIN}));
  Button& pause = kit::IconButton(corner, "Pause", "pause", {.rect = Rect::Sized(80, 80)});
  Label& clock = AddFigure(AddFigureCard(corner, nullptr, "Ride_Time", 160).figure, "Clock");
  Button& skip = kit::PrimaryButton(
      layer, "Ride_SkipCycling", {.icon = "fast_forward", .rect = Rect::At(anchor::BOTTOM_LEFT, {theme::MARGIN, 120})});
  // Wired for every ride, but `HUDMenu` shows the button only in the demo.
  skip.OnClick(city, &CityNavigationManager::Demo_ShowDestinationSelectImmediate);

  const ApplicationManager& app = *ApplicationManager::instance;
  // Starts 12 units higher than the toasts, at 92 plus a margin below the top edge. Only devices
  // in use for this ride get a light.
  Node& lights = kit::Column(layer, {.gap = 10, .align = anchor::LEFT},
                             Rect::At(anchor::TOP_LEFT, {theme::MARGIN, UNDER_FIGURES.position.y + 12}));
  if (app.useVudozIder) AddHeadbandLights(lights);
  if (app.controlBikeViaSensor) AddSensorLight(lights);
  // Riding by touch, the hint of the controls takes its place.
  ToastPrompt& start = AddToast(layer, "Ride_StartPedalling", "directions_bike", UNDER_FIGURES);
  // Created without text; `ShowDestination` supplies it, and until then `HUDMenu` keeps the toast
  // hidden.
  ToastPrompt& destination = AddToast(layer, {}, "place", UNDER_FIGURES);

  Node& menus = kit::Layer(hud, "Menus", theme::layer::MENU);
  // `pauseMenu` is the node that pausing switches on and off, and `card` holds its contents.
  const auto [pauseMenu, card] = kit::Dialog(menus, "PauseMenu", {.width = 600});
  kit::Picture(card, "training/bicycle", Rect::Sized(220, 140));
  kit::Title(card, "Ride_Paused");
  kit::Body(card, "Ride_PausedHint", {.color = theme::SECOND_TEXT});
  Button& resume = kit::PrimaryButton(card, "Ride_Resume", {.icon = "play_arrow"});
  // The popup for a bad headband signal. Its answers get the same two ways out as the pause menu,
  // and its watchdog goes to `HUDMenu`, which polls it.
  const AdjustPopup adjust = AddAdjustPopup(menus);
  AddDevicePrompts(hud, ReturnToHub);

  // Built after all its widgets, since it holds references to them, and before the buttons below
  // are connected to it. The pause menu's exit button must stay first in its list, because
  // `ExitDemoSetActive` acts on the first alone.
  auto& menu = hud.Add<HUDMenu>(HUDMenu::Widgets{
      .timeElapsedUI = clock,
      .pauseMenu = pauseMenu,
      .destinationUI = destination,
      .startCyclingPedal = start,
      .minimapObj = *city.minimap->node().Get<OpacityGroup>(),
      .exitDemoButton = {&AddExitDemoButton(card).node(), &AddExitDemoButton(adjust.answers).node()},
      .skipCyclingButton = skip.node(),
      .returnToTamselCenterButton = {&AddReturnButton(card).node(), &AddReturnButton(adjust.answers).node()},
      .watchdog = adjust.watchdog,
  });
  pause.OnClick(menu, &HUDMenu::Pause);
  resume.OnClick(menu, &HUDMenu::Resume);
  // Accepting the popup resumes the ride just as the pause menu's own button does.
  adjust.ok.OnClick(menu, &HUDMenu::Resume);
  return menu;
}

}  // namespace

void BuildRideScreen(Node& root, const CityPlan& plan, CityNavigationManager& city, Bicycle& bicycle) {
  Node& screen = kit::Layer(root, "RideScreen");
  // Added first because its touch area covers the whole layer, and the figures and the minimap
  // have to lie in front of it.
  city.directionControllerUI = &AddDirectionController(screen, bicycle);
  city.cyclistStatusUI = &AddStatus(screen);
  city.minimap = &AddMinimap(screen, plan, bicycle, AddToast(screen, "Ride_MinimapOff", "map", UNDER_FIGURES));
  // Dereferences `city.minimap`, so the minimap must already be set.
  city.hudMenu = &AddHud(root, city);

  // Over the HUD's buttons, and under its pause menu.
  Node& panels = kit::Layer(root, "RidePanels", theme::layer::HUD + 1);
  // Takes the controller stored above, whose buttons it gives back when dismissed.
  city.alertUI = &AddHeartAlert(panels, *city.directionControllerUI);
  city.expandedMap = &AddExpandedMap(panels, plan, bicycle);
  city.taskListUI = &AddTaskList(panels, bicycle);
  city.demoDestinationSelectUI = &AddDemoDestinations(panels);
  // An explorer's city has no home base; the cast then yields null and no prompt is made.
  if (auto* home = dynamic_cast<TamselCenter*>(city.FindLocation(LocationID::TAMSELCENTER)))
    home->sessionFinishedPrompt = AddSessionFinishedPrompt(panels);
  city.locationPromptUI = &AddLocationPrompt(panels, *bicycle.camera);
}
