/*
 * Builds the widget trees of the device cards and registers their builders with the scene's pools.
 * Both kinds of card share one base: a tile with the device's picture and name. The saved card
 * adds status, date, battery and forget controls and hands them to its DeviceCardUI as details;
 * the found card adds a chevron and passes none. Each builder is bound to one connection manager,
 * whose kind decides the picture.
 */
#include "devices/pairing/device_card_scene.h"

#include "devices/connection/magene_connection_manager.h"
#include "devices/pairing/device_card_ui.h"
#include "foundation/kit/kit.h"

namespace {

constexpr float ROW_HEIGHT = DeviceCardUI::Y_SIZEDELTA_COMPRESSED;
constexpr int FOUND_CARDS = 4;

struct CardParts {
  Button& button;
  // The picture, then the column of texts.
  Node& row;
  Node& texts;
  Label& name;
};

CardParts AddCard(Node& holder, const DeviceKind& kind) {
  // The screens play the tap's sound.
  Button& button =
      kit::Tile(holder, "DeviceCard", Rect::Sized(0, ROW_HEIGHT), {WHITE, theme::BUTTON_RADIUS, 2, theme::LINE}, "");
  // A connected card has its button disabled, and full alpha keeps it from fading.
  button.disabledAlpha = 1;
  // The row hangs from the top with a fixed height, so it stays put when the card grows to its
  // expanded height.
  Node& row = kit::Row(button.node(), {.gap = 14, .padding = {16, 0}},
                       {anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::TOP, {}, {0, ROW_HEIGHT}});
  kit::Picture(row, kind.picture, Rect::Sized(92, 84));
  Node& texts = kit::Column(row, {.stretch = true}, Rect::Grow());
  return {button, row, texts, kit::Plain(texts, {}, {.bold = true, .align = anchor::LEFT, .oneLine = true})};
}

Image& AddBatteryGauge(Node& parent) {
  Node& gauge = kit::Row(parent, {.gap = 2});
  kit::Caption(gauge, "Device_Battery", {.oneLine = true});
  gauge.AddChild("Gap", Rect::Sized(10, 1));
  Node& cell = kit::Panel(gauge, {CLEAR, 9, 3, theme::SECOND_TEXT}, Rect::Sized(84, 40)).node();
  kit::Panel(gauge, {.color = theme::SECOND_TEXT, .radius = 2}, Rect::Sized(5, 16));
  Image& fill = kit::Panel(cell, {.color = theme::POSITIVE, .radius = 4}, Rect::Fill(6));
  // DeviceCardUI sets the fill amount, and the bar then shortens towards its left end.
  fill.fill = Image::Fill::FromLeft;
  return fill;
}

Node& BuildSavedCard(ConnectionManager& connections, Node& holder) {
  const CardParts card = AddCard(holder, connections.kind);
  Node& status = kit::Row(card.texts, {.gap = 8, .align = anchor::LEFT});
  Label& dots = kit::Icon(status, {}, 22);
  Label& statusText = kit::Plain(status, {}, {.size = theme::CAPTION_SIZE, .oneLine = true});
  Node& saved = kit::Row(card.texts, {.gap = 20, .align = anchor::LEFT});
  const kit::TextOptions small{.size = theme::MIN_TEXT_SIZE, .oneLine = true};
  Label& date = kit::Plain(saved, {}, small);
  Label& time = kit::Plain(saved, {}, small);

  const Rect touch = Rect::Centered({}, Vec2(theme::TOUCH_SIZE));
  Node& unexpanded = card.row.AddChild("Compact", touch);
  Button& forget =
      kit::IconButton(unexpanded, "Device_Forget", "delete_outline", {.rect = touch, .color = theme::SOFT});

  // The third inset, 115 + 12 = 127, starts the details below the picture and name.
  Node& expanded =
      kit::Column(card.button.node(), {.gap = theme::GAP, .stretch = true}, Rect::Fill({24, 24, ROW_HEIGHT + 12, 20}));
  kit::Divider(expanded);
  Node& actions = kit::Row(expanded, {.gap = theme::GAP}, Rect::Grow());
  // The kinds are compared by address, so the gauge appears only if connections.kind refers to
  // HEADBAND_KIND itself and not to a copy.
  Image* battery = &connections.kind == &HEADBAND_KIND ? &AddBatteryGauge(actions) : nullptr;
  if (battery) kit::Spacer(actions);
  Button& expandedForget =
      kit::SecondaryButton(actions, "Device_Forget", {.icon = "delete_outline", .color = theme::ACCENT});

  const DeviceCardUI::Details details{saved,         date,     time,       dots,   statusText,
                                      forget.node(), expanded, unexpanded, battery};
  auto& ui = card.button.node().Add<DeviceCardUI>(connections, DeviceCardUI::Widgets{card.button, card.name, details});
  // Two forget buttons exist because expanding hides the compact one; both ask the same question.
  for (Button* button : {&forget, &expandedForget}) button->OnClick(ui, &DeviceCardUI::ForgetFromRecordsConfirmPopup);
  return ui.node();
}

Node& BuildFoundCard(ConnectionManager& connections, Node& holder) {
  const CardParts card = AddCard(holder, connections.kind);
  kit::Icon(card.row, "chevron_right", 44);
  return card.button.node().Add<DeviceCardUI>(connections, DeviceCardUI::Widgets{card.button, card.name}).node();
}

void AddPools(Node& node, ConnectionManager& connections, PoolType savedPool, PoolType foundPool) {
  ObjectPoolHandler& pools = ObjectPoolHandler::Of(node);
  // std::ref makes the bound builders refer to the manager, which must therefore outlive them.
  pools.AddPool({savedPool, std::bind_front(BuildSavedCard, std::ref(connections)), 1});
  pools.AddPool({foundPool, std::bind_front(BuildFoundCard, std::ref(connections)), FOUND_CARDS});
}

}  // namespace

// Both connection managers must exist before this runs, since their instances are dereferenced
// here.
void AddDeviceCardPools(Node& node) {
  AddPools(node, *VudozIderConnectionManager::instance, PoolType::SavedVudozIder, PoolType::ScannedVudozIder);
  AddPools(node, *MageneConnectionManager::instance, PoolType::SavedMagene, PoolType::ScannedMagene);
}
