#include "devices/indicators/indicators_scene.h"

#include "devices/connection/device_kind.h"
#include "devices/indicators/disconnect_prompt.h"
#include "devices/indicators/signals_ui.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"

namespace {

constexpr float LIGHTS_HEIGHT = 68, HEADBAND_LIGHTS_WIDTH = 132, OUTLINE = 4;
constexpr float LIGHT_SIZE = 14;
// From the left to the right of the wearer, as in a mirror: the electrodes' places in the row of lights, by channel.
constexpr auto CHANNEL_X = ByChannel<float>({/*CenterLeft*/ -21, /*CenterRight*/ -3, /*Right*/ 15, /*Left*/ -39});

struct PromptWords {
  const char *name, *picture, *lostKey, *hintKey, *backKey;
};
constexpr PromptWords HEADBAND_WORDS{"HeadbandPrompt", "devices/switch_on", "Headband_Lost", "Headband_WakeHint",
                                     "Headband_Back"};
constexpr PromptWords SENSOR_WORDS{"SensorPrompt", "devices/sensor_on_crank", "Sensor_Lost", "Sensor_WakeHint",
                                   "Sensor_Back"};

// The second message panel stands beside other messages, such as Bluetooth being off beside a lost device's prompt.
// While both are up, the prompt goes up and the message down, so that neither covers the other. The message keeps its
// place while the prompt changes, so that it never moves under a finger.
class RoomForMessage final : public Component {
 public:
  explicit RoomForMessage(std::vector<Node*> cards) : cards(std::move(cards)) {}

 private:
  void LateUpdate() override { Arrange(true); }
  // The message outlives the scene.
  void OnDisable() override { Arrange(false); }

  void Arrange(bool canShare) const {
    if (!PopupManager::instance) return;
    const PopupUI& message = PopupManager::instance->panels.okPopup2;
    const bool together = canShare && message.IsShown() && std::ranges::any_of(cards, &Node::IsActive);
    const float promptShift = (message.Panel().Size().y + theme::MARGIN) / 2;
    for (Node* card : cards) card->rect.position.y = together ? promptShift : 0;
    message.Panel().rect.position.y = together ? -(DisconnectPrompt::EXPANDED_SIZE_Y + theme::MARGIN) / 2 : 0;
  }

  std::vector<Node*> cards;
};

// A question that was open when a device went away, such as whether to leave, waits behind the device's prompt, which
// would otherwise stand under it, cut and out of reach. It comes back when the prompt has closed; one whose scene has
// gone goes with it.
class QuestionWaitsForPrompt final : public Component {
 public:
  explicit QuestionWaitsForPrompt(std::vector<Node*> cards) : cards(std::move(cards)) {}

 private:
  void LateUpdate() override {
    if (!PopupManager::instance) return;
    PopupUI& question = PopupManager::instance->panels.twoButtonPopup;
    const bool prompting = std::ranges::any_of(cards, &Node::IsActive);
    if (prompting && question.IsShown()) {
      question.HidePopup();
      waiting = true;
    } else if (!prompting && std::exchange(waiting, false)) {
      question.ShowPopup();
    }
  }
  void OnDisable() override {
    if (std::exchange(waiting, false) && PopupManager::instance)
      PopupManager::instance->panels.twoButtonPopup.Dismiss();
  }

  std::vector<Node*> cards;
  bool waiting = false;
};

template <class Prompt>
Prompt& AddPrompt(Node& layer, const PromptWords& words, const Action& returnToHub) {
  Node& root = layer.AddChild(words.name, Rect::Fill());
  Node& bg = kit::Veil(root, "Veil");

  Node& connecting = kit::Card(root, {.width = 940, .padding = {32, 24}, .gap = 12});
  connecting.name = "Reconnecting";
  Node& row = kit::Row(connecting, {.gap = 32});
  kit::Picture(row, words.picture, Rect::Sized(384, 216));
  Node& text = kit::Column(row, {.gap = 10, .stretch = true}, Rect::Grow());
  kit::Title(text, words.lostKey, {.align = anchor::LEFT, .oneLine = true});
  kit::Body(text, words.hintKey, {.align = anchor::LEFT});
  Node& loading = kit::Row(text, {.gap = 14, .align = anchor::LEFT});
  kit::Spinner(loading, 40);
  kit::Body(loading, "Device_Reconnecting", {.color = theme::PRIMARY, .bold = true, .oneLine = true});
  Node& option = kit::Row(connecting);
  kit::SecondaryButton(option, "Device_BackToCenter", {.icon = "home"}).OnClick(returnToHub);

  Node& success = kit::Card(root, {.width = 580, .stretch = false});
  success.name = "Reconnected";
  kit::Mark(success, true, Rect::Sized(88, 88));
  kit::Heading(success, words.backKey);
  Button& close = kit::PrimaryButton(success, "OK");

  for (Node* part : {&bg, &connecting, &success}) {
    part->SetActive(false);
    if (part != &bg) part->Add<kit::PopIn>();
  }
  auto& prompt = root.Add<Prompt>(DisconnectPrompt::Widgets{bg, connecting, loading, option, success});
  close.OnClick(prompt, &DisconnectPrompt::Close);
  return prompt;
}

Image& AddOutline(Node& parent, const char* name, Rect rect, float width) {
  rect.size = {width, LIGHTS_HEIGHT};
  return AddNode<Image>(parent, name, rect, PanelStyle{theme::CARD, PanelStyle::ROUND, OUTLINE, theme::MUTED});
}

Image& AddLight(Node& parent, Vec2 position) {
  return kit::Panel(parent, {.radius = PanelStyle::ROUND, .border = 3}, Rect::Centered(position, Vec2(LIGHT_SIZE)));
}

Node& AddStrike(Node& parent) {
  Rect rect = Rect::Sized(LIGHTS_HEIGHT + 6, 8);
  rect.rotation = 40;
  return kit::Panel(parent, {theme::SECOND_TEXT, PanelStyle::ROUND, 1.5f, theme::CARD}, rect).node();
}

}  // namespace

void AddDevicePrompts(Node& root, const Action& returnToHub) {
  Node& layer = kit::Layer(root, "DevicePrompts", theme::layer::PROMPT);
  // Built first, so that it is also the first to open when both devices are away.
  auto& headband = AddPrompt<VudozIderDisconnectPrompt>(layer, HEADBAND_WORDS, returnToHub);
  auto& sensor = AddPrompt<MageneDisconnectPrompt>(layer, SENSOR_WORDS, returnToHub);
  headband.node().BringToFront();
  sensor.dontPromptIfThisObjActive = headband.ui.bg;
  headband.disableWhenActivates = sensor.ui.connectionSuccessfulPrompt;
  std::vector<Node*> cards;
  for (const DisconnectPrompt* prompt : std::initializer_list<const DisconnectPrompt*>{&headband, &sensor})
    cards.insert(cards.end(), {&prompt->ui.connectingPromptUI, &prompt->ui.connectionSuccessfulPrompt});
  layer.Add<QuestionWaitsForPrompt>(cards);
  layer.Add<RoomForMessage>(std::move(cards));
}

Node& AddHeadbandLights(Node& parent, const Rect& rect) {
  Image& outline = AddOutline(parent, "HeadbandLights", rect, HEADBAND_LIGHTS_WIDTH);
  Node& pill = outline.node();
  kit::Picture(pill, HEADBAND_KIND.picture, Rect::Centered({-12, 9}, {61, 38}));
  kit::Icon(pill, "favorite", 22, theme::ACCENT).node().rect.position = {38, 9};
  constexpr float LIGHTS_Y = -17;
  std::vector<Image*> channels;
  for (const float x : CHANNEL_X) channels.push_back(&AddLight(pill, {x, LIGHTS_Y}));
  Image& pulse = AddLight(pill, {38, LIGHTS_Y});
  pill.Add<VudozIderSignalsUI>(VudozIderSignalsUI::Widgets{channels, &outline, &pulse, &AddStrike(pill)});
  return pill;
}

Node& AddSensorLight(Node& parent, const Rect& rect) {
  Image& outline = AddOutline(parent, "SensorLight", rect, LIGHTS_HEIGHT);
  Node& disc = outline.node();
  kit::Picture(disc, SENSOR_KIND.picture, Rect::Sized(50, 50));
  disc.Add<MageneSignalsUI>(outline, AddStrike(disc));
  return disc;
}
