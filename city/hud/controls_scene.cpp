/*
 * Lays out the touch area, the sensor's option, the progress ring and the direction menu, then
 * hands them all to one `DirectionControllerUI` and connects the input to it. What is visible at a
 * given moment is left to that controller.
 */
#include "city/hud/controls_scene.h"

#include "city/bicycle/bicycle.h"
#include "foundation/kit/kit.h"

namespace {

constexpr float RING_SIZE = 150, ARROW_BUTTON_SIZE = 112;
// Shared by the touch hint and the sensor's pill, which can take the same place because the
// controller shows only one of them.
const Rect CORNER = Rect::At(anchor::BOTTOM_LEFT, Vec2(theme::MARGIN));

PointerArea& AddTapper(Node& parent) {
  auto& tapper = AddNode<PointerArea>(parent, "RideByTouch", Rect::Fill());
  Node& hint = kit::Pill(tapper.node(), CORNER);
  hint.rect.maxWidth = 400;
  kit::Icon(hint, "touch_app");
  kit::Caption(hint, "Ride_HoldToRide", {.color = theme::TEXT, .align = anchor::LEFT});
  return tapper;
}

Node& AddSensorOptions(Node& parent, Bicycle& bicycle) {
  Node& pill = kit::Pill(parent, CORNER);
  Toggle& useCadence = kit::Switch(pill, "Ride_UseCadence");
  // Set before the handler is added, so this first value does not call the bicycle.
  useCadence.SetOn(true);
  useCadence.e_OnValueChanged.Add(bicycle, &Bicycle::SetUseCadence);
  return pill;
}

// Returns the dial, whose fill changes during a hold; the ring around it is reached as the dial's
// parent.
Image& AddRing(Node& parent) {
  Node& ring = kit::Panel(parent, {.color = theme::CARD.WithAlpha(0.85f), .radius = PanelStyle::ROUND},
                          Rect::Sized(RING_SIZE, RING_SIZE))
                   .node();
  ring.name = "HoldRing";
  // It has to begin inactive: `FillRing` takes an inactive ring as the sign that a new hold has
  // begun.
  ring.SetActive(false);
  Image& dial = kit::Panel(ring, {.color = theme::PRIMARY, .radius = PanelStyle::ROUND}, Rect::Fill(6));
  dial.fill = Image::Fill::Radial;
  kit::Icon(kit::Panel(ring, {.color = theme::CARD, .radius = PanelStyle::ROUND}, Rect::Fill(24)).node(),
            "directions_bike", 60);
  return dial;
}

}  // namespace

DirectionControllerUI& AddDirectionController(Node& layer, Bicycle& bicycle) {
  Node& root = layer.AddChild("DirectionController", Rect::Fill());
  PointerArea& tapper = AddTapper(root);
  Node& options = AddSensorOptions(root, bicycle);
  Image& dial = AddRing(root);

  Node& menu = kit::Card(root, {.rect = Rect::At(anchor::TOP, {0, -150}), .padding = {28, 20}});
  menu.name = "DirectionMenu";
  kit::Heading(menu, "Ride_WhichWay");
  Node& row = kit::Row(menu, {.gap = theme::MARGIN});
  // Indexed by the direction's value, so the order on the screen may differ from that of the enum.
  // The pointers start uninitialized, so the list below must name every direction.
  std::array<Button*, PATH_DIRECTION_COUNT> buttons;
  for (auto [direction, name, icon] : {std::tuple{PathDirection::Left, "Left", "arrow_back"},
                                       {PathDirection::Forward, "Forward", "arrow_upward"},
                                       {PathDirection::Right, "Right", "arrow_forward"},
                                       {PathDirection::Back, "TurnBack", "arrow_downward"}})
    buttons[static_cast<int>(direction)] =
        &kit::IconButton(row, name, icon, {.rect = Rect::Sized(ARROW_BUTTON_SIZE, ARROW_BUTTON_SIZE)});

  auto& controller = root.Add<DirectionControllerUI>(
      DirectionControllerUI::Widgets{tapper.node(), options, menu.Add<OpacityGroup>(), buttons,
                                     dial.node().parent()->Add<OpacityGroup>(), dial, theme::POSITIVE, theme::NEGATIVE},
      bicycle);
  // The handlers only set a flag. The controller reads it once a frame, which is how a hold
  // gathers time without further pointer events.
  tapper.e_OnPointerDown.Add(controller, [&controller] { controller.TapHoldingScreen = true; });
  tapper.e_OnPointerUp.Add(controller, [&controller] { controller.TapHoldingScreen = false; });
  // The direction is captured by value, because the loop's variable is gone when a button is
  // pressed.
  for (int direction = 0; direction < PATH_DIRECTION_COUNT; ++direction)
    buttons[direction]->OnClick(controller, [&controller, direction] { controller.SelectDirection(direction); });
  return controller;
}
