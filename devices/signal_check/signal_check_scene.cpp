/*
 * Builds the contact panel, the signal panel and their dialogs under one root, then gives
 * references to the changing parts to a SignalQualityCheck. Both panels come from AddPanel and
 * differ in their words; the signal panel also gets the ohms bubbles and a footer with the
 * outcome. The LeadoffSender and the check are added to the root, not to a panel, so they are
 * unaffected when the check switches panels. The buttons are wired last, once the check exists.
 */
#include "devices/signal_check/signal_check_scene.h"

#include "devices/signal_check/leadoff_sender.h"
#include "foundation/kit/kit.h"

namespace {

using Check = SignalQualityCheck;

// The wearer is drawn 400 wide, and these are the electrodes' places from the drawing's middle, by channel.
constexpr float DRAWN_SIZE = 400, HEAD_SCALE = 1.45f;
// A light's index is its channel number, because the check reads status and impedance by the same
// index. Reordering the entries would light the wrong electrode.
constexpr auto ELECTRODES = ByChannel<Vec2>({{/*CenterLeft*/ {-56, 64}, /*CenterRight*/ {56, 64}, /*Right*/ {114, 42},
                                              /*Left*/ {-114, 42}}});
constexpr float LIGHT_SIZE = 60, HALO_SIZE = 80;

struct PanelWords {
  const char *name, *titleKey, *stepKey, *hintKey, *picture;
};
constexpr PanelWords CONTACT_WORDS{"ContactCheck", "Check_ContactTitle", "Check_ContactStep", "Check_ContactHint",
                                   "devices/adjust_band"};
constexpr PanelWords SIGNAL_WORDS{"SignalCheck", "UI_SignalQualityCheck", "Check_SignalStep", "Check_SignalHint",
                                  "devices/sit_still"};

struct PanelParts {
  Check::Panel panel;
  Button& back;
  // Room for more below the progress bar.
  Node& footer;
};

Check::Light AddLight(Node& head, Vec2 electrode) {
  // The places are scaled with the drawing, which is shown 580 wide: (-56, 64) becomes (-81.2,
  // 92.8).
  const Vec2 place = electrode * HEAD_SCALE;
  // The halo is 80 wide and the mark 60, which leaves a ring of 10 around the mark. It starts
  // hidden, and only the signal check turns it on.
  Image& halo = kit::Panel(head, {.radius = PanelStyle::ROUND}, Rect::Centered(place, Vec2(HALO_SIZE)));
  halo.node().SetActive(false);
  Label& mark = kit::Mark(head, false, Rect::Centered(place, Vec2(LIGHT_SIZE)));
  // The mark's label sits inside the node that carries the disc's image, so the disc is reached
  // through the parent. This relies on how kit::Mark nests the two.
  return {&halo, mark.node().parent()->Get<Image>(), &mark};
}

// Both panels start inactive, and the check activates one at a time.
PanelParts AddPanel(Node& parent, const PanelWords& words) {
  const kit::PageParts page = kit::Page(parent, words.name, words.titleKey);
  page.root.SetActive(false);
  kit::Body(kit::Pill(page.header), words.stepKey, {.bold = true, .oneLine = true});
  Node& cards = kit::Row(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill());

  Node& portrait = kit::Card(cards, {.width = 660, .padding = 0, .align = anchor::BOTTOM, .stretch = false});
  Node& head = kit::Picture(portrait, "devices/wearer", Rect::Centered({}, Vec2(DRAWN_SIZE * HEAD_SCALE))).node();
  // The lights have a node of their own, which gets the opacity group below, so they can be faded
  // without the drawing of the wearer. The ohms bubbles are added to the same node and fade with
  // them.
  Node& band = head.AddChild("Lights", Rect::Fill());
  std::array<Check::Light, EEG_CHANNELS> lights;
  std::ranges::transform(ELECTRODES, lights.begin(), [&](Vec2 electrode) { return AddLight(band, electrode); });

  Node& side = kit::Card(cards, {.rect = Rect::Grow(), .gap = theme::MARGIN});
  kit::Picture(side, words.picture, Rect::Sized(484, 272));
  kit::Heading(side, words.hintKey);
  Image& progress = kit::ProgressBar(side, Rect::Sized(0, 20), theme::POSITIVE);
  return {{page.root, band.Add<OpacityGroup>(), lights, progress}, page.back, side};
}

// Each in a bubble above or beside its electrode.
std::array<Label*, EEG_CHANNELS> AddOhmsValues(Node& band) {
  constexpr auto PLACES = ByChannel<Vec2>({{/*CenterLeft*/ {-84, 166}, /*CenterRight*/ {84, 166}, /*Right*/ {250, 4},
                                            /*Left*/ {-250, 4}}});
  std::array<Label*, EEG_CHANNELS> values;
  std::ranges::transform(PLACES, values.begin(), [&](Vec2 place) {
    Node& bubble = kit::Row(band, {.gap = 6, .padding = {14, 4}}, Rect::Centered(place));
    bubble.Add<Image>(PanelStyle{.color = theme::SOFT, .radius = PanelStyle::ROUND});
    // The label must stay a direct child of the bubble: the check shows or hides the label's
    // parent, which takes the background and the unit along.
    Label& value = kit::Plain(bubble, {}, {.size = theme::CAPTION_SIZE, .bold = true, .oneLine = true});
    kit::Caption(bubble, "Check_KiloOhms", {.oneLine = true});
    return &value;
  });
  return values;
}

struct Help {
  Node& root;
  Node& buttons;
  Button& ok;
};

// Returns references into the node tree, so that the caller can add buttons or give OK a further
// action.
Help AddHelp(Node& parent, const char* name, const char* picture, const char* headerKey, const char* bodyKey) {
  const auto [root, card] = kit::Dialog(parent, name, {.width = 720, .stretch = false});
  kit::Picture(card, picture, Rect::Sized(448, 252));
  kit::Heading(card, headerKey, {.color = theme::PRIMARY});
  kit::Body(card, bodyKey);
  Node& buttons = kit::Row(card);
  Button& ok = kit::PrimaryButton(buttons, "OK");
  // OK closes just this dialog. The watch loops notice that a help dialog has gone by looking at
  // its root.
  ok.OnClick([&root] { root.SetActive(false); });
  return {root, buttons, ok};
}

Node& AddPleaseWait(Node& parent) {
  const auto [root, card] = kit::Dialog(parent, "CheckWait", {.width = 520, .padding = 40, .gap = theme::MARGIN});
  kit::Spinner(card);
  kit::Body(card, "PleaseWait");
  return root;
}

// The check takes all four electrodes, so this way out is built but not offered.
void AddFrontElectrodesButton(const Help& help) {
  Button& button = kit::SecondaryButton(help.buttons, "Check_UseFront");
  // The capture binds to the dialog's node and not to `help`, which no longer exists when the
  // button is clicked.
  button.OnClick([&root = help.root] {
    Check::ClickProceedUseFrontElectrodesButton();
    root.SetActive(false);
  });
  button.node().SetActive(false);
}

}  // namespace

SignalQualityCheck& AddSignalQualityCheck(Node& layer) {
  Node& root = layer.AddChild("Check", Rect::Fill());
  const PanelParts contact = AddPanel(root, CONTACT_WORDS), signal = AddPanel(root, SIGNAL_WORDS);

  // The spinner row and the done button share this place. The spinner goes as soon as all
  // impedances are good, and the button comes only after they have held, so for a while neither
  // shows.
  Node& outcome = signal.footer.AddChild("Outcome", Rect::Sized(0, theme::CONTROL_HEIGHT));
  Node& measuring = kit::Row(outcome);
  kit::Spinner(measuring, 40);
  kit::Body(measuring, "Check_Measuring", {.oneLine = true});
  Button& done = kit::PrimaryButton(outcome, "Check_Done", {.icon = "check", .rect = Rect::Fill()});
  done.node().SetActive(false);

  const Help contactHelp =
      AddHelp(root, "ContactHelp", CONTACT_WORDS.picture, CONTACT_WORDS.titleKey, "Check_ContactHelp");
  const Help signalHelp =
      AddHelp(root, "SignalHelp", SIGNAL_WORDS.picture, SIGNAL_WORDS.titleKey, "UI_SignalQualityCheckDesc");
  AddFrontElectrodesButton(signalHelp);
  const Help contactUs = AddHelp(root, "ContactUs", "devices/link_lost", "Check_ContactUsTitle", "Check_ContactUs");
  const Help contactLost =
      AddHelp(root, "ContactLost", CONTACT_WORDS.picture, "Check_ContactLostTitle", "Check_ContactLost");

  // The sender is created first because the check takes a reference to it.
  auto& sender = root.Add<LeadoffSender>();
  // The widgets are passed by position, and many are plain nodes. Two in the wrong order would
  // still compile, and the check would then open the wrong popup.
  auto& check = root.Add<Check>(
      Check::Widgets{contact.panel, signal.panel, measuring, AddOhmsValues(signal.panel.headband.node()), done.node(),
                     contactHelp.root, contactUs.root, signalHelp.root, AddPleaseWait(root), contactLost.root},
      sender);
  contactLost.ok.OnClick(check, &Check::ReturnToContactPanel);
  contact.back.OnClick(check, &Check::ClickMainBackButton);
  signal.back.OnClick(check, &Check::ClickGraphBackButton);
  done.OnClick(check, &Check::ClickDoneButton);
  return check;
}
