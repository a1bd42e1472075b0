/*
 * Builds the panel in which the story is told: two speakers, a card with the text, answers and
 * next button, and a pause menu. The finished pieces go to a DialogueUI as its widgets, and the
 * buttons then call back into it. Later children are drawn over earlier ones, so the order of
 * building matters: the speakers come before the card that covers their lower edges, and the pause
 * menu comes last.
 */
#include "training/hub/story/dialogue_scene.h"

#include "training/hub/hub_kit.h"
#include "training/hub/story/dialogue_ui.h"
#include "training/hub/tamsel_center_menu.h"

namespace {

// CARD_TOP is the height of the card's upper edge above the bottom of the panel. Portraits and
// name tabs are placed from it, so they follow when the card's height changes.
constexpr float CARD_HEIGHT = 256, CARD_TOP = theme::MARGIN + CARD_HEIGHT;
constexpr float PADDING = 28, ANSWER_HEIGHT = 80, NEXT_WIDTH = 220;

struct Speaker {
  Image& portrait;
  Label& name;
};

// The portrait stands behind the card's edge, and the name sticks up from that edge like a tab. `side` is 0 for the
// left and 1 for the right.
Speaker AddSpeaker(Node& panel, const char* name, float side, const Rect& portraitRect, Color tabColor) {
  constexpr float TAB_INSET = 520, TAB_HIDDEN = 20;
  Node& holder = panel.AddChild(name, Rect::Fill());
  holder.Add<kit::PopIn>();
  Image& portrait = kit::Picture(holder, {}, portraitRect);
  // The factor 1 - 2 * side is 1 at the left and -1 at the right, so the tab moves 520 inwards
  // from either edge. It starts 20 below the card's upper edge, where the card hides it, and 60 of
  // its 80 stay in view.
  Rect tabRect = Rect::At({side, 0}, {TAB_INSET * (1 - 2 * side), CARD_TOP - TAB_HIDDEN}, {0, 60 + TAB_HIDDEN});
  tabRect.maxWidth = 560;
  // The bottom padding equals the hidden strip, which keeps the name centred in the part that can
  // be seen.
  Node& tab = kit::Row(holder, {.padding = {PADDING, PADDING, 0, TAB_HIDDEN}}, tabRect);
  tab.Add<Image>(PanelStyle{.color = tabColor, .radius = theme::BUTTON_RADIUS});
  Label& label = kit::Plain(tab, {}, {.size = theme::HEADING_SIZE, .color = WHITE, .bold = true});
  label.ellipsis = true;
  label.node().name = "Speaker";
  return {portrait, label};
}

Label& AddSpeech(Node& card, const char* name) {
  // The bottom inset of 28 + 80 + 8 = 116 keeps the text clear of the answers. Speech and question
  // both use this rectangle, so they lie on the same spot.
  const Rect aboveButtons = Rect::Fill({PADDING + 8, PADDING + 8, 24, PADDING + ANSWER_HEIGHT + 8});
  Label& text = kit::Plain(card, {}, {.size = 34, .align = anchor::TOP_LEFT, .rect = aboveButtons, .rich = true});
  text.node().name = name;
  return text;
}

DialogueChoiceButton& AddAnswer(Node& row, int index) {
  constexpr float OUTLINE = 3;
  const PanelStyle plain{WHITE, theme::BUTTON_RADIUS, OUTLINE, theme::PRIMARY, theme::BUTTON_LIP};
  Node& cell = row.AddChild("Cell", Rect::Grow(1, {0, ANSWER_HEIGHT}));
  Node& tile = kit::Tile(cell, fmt::format("Answer{}", index), Rect::Fill(), plain).node();
  tile.Add<kit::PopIn>();
  // Without a value for `right` the mark is a plain highlight. With one it also gets a sign in its
  // corner for a right or a wrong answer.
  const auto highlight = [&](const char* name, Color color, std::optional<bool> right) -> Node& {
    Node& mark = hub_kit::ChosenMark(tile, color);
    mark.name = name;
    if (right) kit::Mark(mark, *right, Rect::At(anchor::TOP_RIGHT, {12, 14}, {44, 44}));
    return mark;
  };
  // The three marks are added before the text, which would otherwise be covered by them.
  Node& yellow = highlight("Chosen", theme::HIGHLIGHT, {});
  Node& green = highlight("Right", theme::POSITIVE, true);
  Node& red = highlight("Wrong", theme::NEGATIVE, false);
  Label& text =
      kit::Plain(tile, {}, {.size = theme::HEADING_SIZE, .bold = true, .rect = Rect::Fill({20, 6}), .rich = true});
  return tile.Add<DialogueChoiceButton>(DialogueChoiceButton::Widgets{text, yellow, green, red});
}

void AddPauseMenu(Node& panel, DialogueUI& dialogue, TamselCenterMenu& menu) {
  Button& pause =
      kit::IconButton(panel, "Pause", "pause", {.rect = Rect::At(anchor::TOP_LEFT, Vec2(1, -1) * theme::MARGIN)});
  const kit::DialogParts pauseMenu = kit::Dialog(panel, "PauseMenu", {.width = 560});
  // Pausing and resuming share this helper, so the flag and the window change together.
  const auto setPaused = [&dialogue, &root = pauseMenu.root](bool paused) {
    dialogue.Paused = paused;
    root.SetActive(paused);
  };
  pause.OnClick([setPaused] { setPaused(true); });
  kit::Heading(pauseMenu.card, "Dialogue_Paused");
  kit::PrimaryButton(pauseMenu.card, "Dialogue_Resume", {.icon = "play_arrow"}).OnClick([setPaused] {
    setPaused(false);
  });
  kit::SecondaryButton(pauseMenu.card, "Dialogue_Leave", {.icon = "home"})
      .OnClick(menu, &TamselCenterMenu::ReturnToTamselCenterMenuPrompt);
}

}  // namespace

DialogueUI& BuildDialoguePanel(Node& stage, TamselCenterMenu& menu) {
  Node& panel = stage.AddChild("Dialogue", Rect::Fill());
  // Switched off before anything is added, so the panel stays hidden until it is activated.
  panel.SetActive(false);
  kit::Backdrop(panel, "shell/hub_backdrop");
  const Speaker npc =
      AddSpeaker(panel, "Character", 0, Rect::At(anchor::BOTTOM_LEFT, {120, CARD_TOP - 40}, {400, 520}), theme::ACCENT);
  const Speaker user =
      AddSpeaker(panel, "User", 1, Rect::At(anchor::BOTTOM_RIGHT, {-140, CARD_TOP - 30}, {360, 360}), theme::PRIMARY);

  // The anchors span the panel's width, so the negative size is taken off it: one margin at each
  // side.
  const Rect along{
      anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT, anchor::BOTTOM, {0, theme::MARGIN}, {-2 * theme::MARGIN, CARD_HEIGHT}};
  Node& card = kit::Panel(panel, {.color = theme::CARD, .radius = theme::CARD_RADIUS, .shadow = 14}, along).node();
  Label& speech = AddSpeech(card, "Speech");
  Label& question = AddSpeech(card, "Question");
  // The right inset of 2 * 28 + 220 = 276 leaves room for the next button with a gap on both
  // sides. The top inset of 256 - 28 - 80 = 148 leaves a row exactly 80 high.
  Node& answers =
      kit::Row(card, {.gap = 20},
               Rect::Fill({PADDING, 2 * PADDING + NEXT_WIDTH, CARD_HEIGHT - PADDING - ANSWER_HEIGHT, PADDING}));
  std::vector<DialogueChoiceButton*> choices;
  // The same constant is the least number of answers that ParseLine accepts for a question, so
  // every button has an answer to show.
  for (int index = 0; index < DialogueInfo::ANSWER_COUNT; ++index) choices.push_back(&AddAnswer(answers, index));
  const Rect corner = Rect::At(anchor::BOTTOM_RIGHT, {-PADDING, PADDING}, {NEXT_WIDTH, ANSWER_HEIGHT});
  Button& next = kit::PrimaryButton(card, "Next", {.icon = "arrow_forward", .rect = corner, .sound = ""});

  auto& dialogue = panel.Add<DialogueUI>(DialogueUI::Widgets{npc.portrait, user.portrait, npc.name, user.name,
                                                             speech.node(), speech, question.node(), question, choices,
                                                             answers.Add<OpacityGroup>(), next.node()});
  next.OnClick(dialogue, &DialogueUI::ShowNextDialogueLine);
  // The index is captured by value, as the loop's variable is gone by the time of a click. It is
  // the button's place in `choices`, which was filled in the same order.
  for (int index = 0; index < DialogueInfo::ANSWER_COUNT; ++index)
    choices[index]->node().Get<Button>()->OnClick([&dialogue, index] { dialogue.ChooseAnswer(index); });
  AddPauseMenu(panel, dialogue, menu);
  return dialogue;
}
