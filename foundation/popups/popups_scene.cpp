#include "foundation/popups/popups_scene.h"

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/wait_blocker_ui.h"

namespace {

constexpr float HEADER_HEIGHT = 100;
// The header keeps clear of the close button on both sides, so that it stays centred.
constexpr float HEADER_INSET = 76;
// A longer body, such as a server's error, scrolls.
constexpr float MAX_BODY_HEIGHT = 430;
constexpr float MAX_TOAST_WIDTH = 900;

using Elements = std::vector<PopupUIComponent>;

// `addFooter` adds what stands below the body.
PopupUI& AddPanel(Node& layer, const std::string& name, const std::function<Elements(Node& card)>& addFooter) {
  Node& holder = layer.AddChild(name, Rect::Fill());
  const auto [root, card] = kit::Dialog(holder, "Popup", {.padding = {32, 32, HEADER_HEIGHT, 28}, .gap = 22});
  const Rect top{anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::TOP, {0, -16}, {-2 * HEADER_INSET, HEADER_HEIGHT - 24}};
  Label& header = kit::Heading(card, "", {.size = 34, .color = theme::PRIMARY, .rect = top.Floating()});
  header.lineHeight = 1.15f;
  ScrollView& view = kit::Scroll(card, {});
  view.maxLength = MAX_BODY_HEIGHT;
  view.content().Get<Column>()->options.padding = {12, 0};
  Label& body = kit::Body(view.content(), "");
  body.minSize = 0;

  Elements elements = addFooter(card);
  elements.push_back({PopupManager::HEADER_KEY, header.node()});
  elements.push_back({PopupManager::BODY_KEY, body.node()});
  for (const auto& [key, node] : elements) node->name = key;
  return holder.Add<PopupUI>(PopupUI::Widgets{std::move(elements), card, root});
}

Elements MessageFooter(Node& card) {
  Node& column = kit::Column(card, {.gap = 8});
  Toggle& checkbox = kit::Checkbox(column, "DontShowAgain");
  Button& ok = kit::PrimaryButton(column, "OK", {.rect = {.minSize = {240, 0}}});
  return {{PopupManager::CHECKBOX_KEY, checkbox.node()}, {PopupManager::BUTTON_KEY, ok.node()}};
}

Elements QuestionFooter(Node& card) {
  Node& row = kit::Row(card, {.gap = theme::GAP, .stretch = true});
  Button& first = kit::PrimaryButton(row, "Yes", {.rect = Rect::Grow()});
  Button& second = kit::SecondaryButton(row, "No", {.rect = Rect::Grow()});
  const Rect corner = Rect::At(anchor::TOP_RIGHT, {-10, -10}, Vec2(theme::TOUCH_SIZE)).Floating();
  Button& close = kit::IconButton(card, "Close", "close", {.rect = corner, .color = CLEAR});
  return {{PopupManager::BUTTON1_KEY, first.node()},
          {PopupManager::BUTTON2_KEY, second.node()},
          {PopupManager::CLOSEBUTTON_KEY, close.node()}};
}

// As much room below the body as the header has above it, so that a body alone stands in the middle.
Elements NoFooter(Node& card) {
  card.Get<Column>()->options.padding.bottom = HEADER_HEIGHT;
  return {};
}

Elements WaitFooter(Node& card) {
  kit::Spinner(card);
  return {};
}

// `waits` holds the notices that only wait, which the blocker's own card stands in for while it shows.
void AddWaitBlocker(Node& root, Node& waits) {
  Node& layer = kit::Layer(root, "WaitBlocker", theme::layer::BLOCKER);
  const auto [ui, card] = kit::Dialog(layer, "Blocker", {.width = 520, .padding = 40, .gap = theme::MARGIN});
  kit::Spinner(card);
  Label& remark = kit::Body(card, "PleaseWait");
  Node& invisible = kit::Veil(layer, "InvisibleBlocker", CLEAR);
  invisible.SetActive(false);
  layer.Add<WaitBlockerUI>(WaitBlockerUI::Widgets{ui, remark, invisible, waits.GetOrAdd<OpacityGroup>()});
}

}  // namespace

void AddPopups(Node& root) {
  Node& waits = kit::Layer(root, "Waits", theme::layer::WAIT);
  PopupUI& loading = AddPanel(waits, "LoadingPopup", WaitFooter);
  AddWaitBlocker(root, waits);
  // Back to front: what needs an answer is never behind what only waits.
  Node& layer = kit::Layer(root, "Popups", theme::layer::POPUP);
  PopupUI& buttonless = AddPanel(layer, "ButtonlessPopup", NoFooter);
  PopupUI& twoButton = AddPanel(layer, "TwoButtonPopup", QuestionFooter);
  PopupUI& ok = AddPanel(layer, "OkPopup", MessageFooter);
  PopupUI& ok2 = AddPanel(layer, "OkPopup2", MessageFooter);
  layer.Add<PopupManager>(PopupManager::Panels{ok, ok2, buttonless, loading, twoButton});
}

ToastPrompt& AddToast(Node& parent, std::string key, std::string icon, const Rect& rect) {
  Node& pill = kit::Pill(parent, rect, theme::TEXT);
  pill.name = "Toast";
  pill.rect.maxWidth = MAX_TOAST_WIDTH;
  pill.Get<Row>()->options.padding = {32, 16};
  pill.SetActive(false);
  if (!icon.empty()) kit::Icon(pill, std::move(icon), 40, theme::HIGHLIGHT);
  Label& label = kit::Body(pill, std::move(key), {.color = WHITE, .bold = true});
  return pill.Add<ToastPrompt>(pill.Add<OpacityGroup>(0), label);
}
