/*
 * Builds the containers of a screen, from bare canvases and stacks to whole pages and dialogs. The
 * larger ones are put together from the smaller: a stage is a layer with a centred node, a dialog
 * is a veil with a card, and a page is a clear veil with a backdrop and a column. Backdrops and
 * veils share `CoverCanvas`, which takes its size from a canvas above it rather than from its
 * parent. They must therefore be added somewhere below a canvas to have a size.
 */
#include "foundation/kit/frames.h"

#include "engine/ui/canvas.h"
#include "engine/ui/occluder.h"
#include "foundation/kit/buttons.h"
#include "foundation/kit/motion.h"
#include "foundation/kit/texts.h"

namespace kit {
namespace {

// What a backdrop covers when the design size is 1280 x 800: enough for windows from 4:3 to 21:9.
constexpr Vec2 BACKDROP_SIZE{1880, 960};
constexpr float CARD_SHADOW = 14;

// Keeps its node over the whole canvas, or, for a backdrop, over at least that.
class CoverCanvas final : public Widget {
 public:
  explicit CoverCanvas(bool isBackdrop) : isBackdrop(isBackdrop) {}

  // Measured, rather than anchored, since the parent may be smaller than the canvas.
  Vec2 Measure(float) override {
    const Canvas* canvas = node().GetInParents<Canvas>();
    // With no canvas above it, the node measures zero.
    if (!canvas) return {};
    const Vec2 window = canvas->node().Size();
    if (!isBackdrop) return window;
    // Scales the picture's size to the canvas's design size. On a board of 1920 x 1200 the factor
    // is 1.5, which gives 2820 x 1440.
    const Vec2 drawn = BACKDROP_SIZE * canvas->designSize / Canvas::MENU_SIZE;
    // One factor for both sides keeps the proportions, and the 1 keeps it from shrinking. In a
    // canvas of 1280 x 1200 with the menu's design size, the height asks for 1200 / 960 = 1.25, so
    // the result is 2350 x 1200.
    return drawn * std::max({1.f, window.x / drawn.x, window.y / drawn.y});
  }

  void Arrange(const Box&) override {
    const Canvas* canvas = node().GetInParents<Canvas>();
    // A veil is moved onto the canvas wherever its parent stands. A backdrop keeps its place
    // relative to the parent, so that the picture stays in line with what is drawn over it.
    if (canvas && !isBackdrop) node().SetWorldPosition(canvas->node().WorldPosition());
  }

 private:
  bool isBackdrop;
};

Node& MiddleOf(Node& canvas, Vec2 size, const std::string& backdrop) {
  // Added before the stage, so that the stage's content comes after it and is drawn on top.
  if (!backdrop.empty()) Backdrop(canvas, backdrop);
  return canvas.AddChild("Stage", Rect::Centered({}, size));
}

}  // namespace

Node& Layer(Node& root, std::string name, int sortOrder) {
  return AddNode<Canvas>(root, std::move(name), {}, Canvas::MENU_SIZE, sortOrder).node();
}

Node& Stage(Node& root, const std::string& backdrop, int sortOrder) {
  return MiddleOf(Layer(root, "Screen", sortOrder), Canvas::MENU_SIZE, backdrop);
}

Node& Board(Node& root, const std::string& backdrop) {
  Node& canvas = AddNode<Canvas>(root, "Board", {}, Canvas::BOARD_SIZE, theme::layer::BOARD).node();
  return MiddleOf(canvas, Canvas::BOARD_SIZE, backdrop);
}

// The outer node works out the size and the inner one fills it with the picture. The result is the
// inner Image, so its `node()` is not the direct child of `parent`.
Image& Backdrop(Node& parent, std::string picture) {
  Node& holder = AddNode<CoverCanvas>(parent, "Backdrop", Rect().Floating(), true).node();
  return AddNode<Image>(holder, "Picture", Rect::Fill(), std::move(picture), Image::Fit::Cover);
}

Node& Row(Node& parent, const StackOptions& options, const Rect& rect) {
  return AddNode<::Row>(parent, "Row", rect, options).node();
}

Node& Column(Node& parent, const StackOptions& options, const Rect& rect) {
  return AddNode<::Column>(parent, "Column", rect, options).node();
}

Node& Grid(Node& parent, const GridOptions& options, const Rect& rect) {
  return AddNode<::Grid>(parent, "Grid", rect, options).node();
}

Node& Spacer(Node& parent) { return parent.AddChild("Spacer", Rect::Grow()); }

Node& Divider(Node& parent) {
  return Panel(parent, {.color = theme::LINE}, {.anchorMin = anchor::LEFT, .anchorMax = anchor::RIGHT, .size = {0, 2}})
      .node();
}

ScrollView& Scroll(Node& parent, const Rect& rect, float gap) {
  constexpr Insets ROOM_FOR_BAR{4, 18, 4, 4};
  Node& view = parent.AddChild("Scroll", rect);
  // The column is made first, because the view takes it as its content.
  return view.Add<ScrollView>(
      Column(view, {.gap = gap, .padding = ROOM_FOR_BAR, .align = anchor::TOP, .stretch = true}));
}

Image& Panel(Node& parent, const PanelStyle& style, const Rect& rect) {
  return AddNode<Image>(parent, "Panel", rect, style);
}

Image& Picture(Node& parent, std::string picture, const Rect& rect) {
  return AddNode<Image>(parent, "Picture", rect, std::move(picture));
}

// Gives back the bar, not the track. `Slider` relies on the track being the bar's parent.
Image& ProgressBar(Node& parent, const Rect& rect, Color color) {
  Node& track = Panel(parent, {.color = theme::LINE, .radius = PanelStyle::ROUND}, rect).node();
  Image& bar = Panel(track, {.color = color, .radius = PanelStyle::ROUND});
  bar.fill = Image::Fill::FromLeft;
  // Empty until the caller sets a share.
  bar.fillAmount = 0;
  return bar;
}

Node& Card(Node& parent, const CardOptions& options) {
  Node& card = parent.AddChild("Card", options.rect);
  // A width of 0 leaves the rect's own width in force.
  if (options.width > 0) card.rect.size.x = options.width;
  card.Add<Image>(PanelStyle{.color = options.color, .radius = theme::CARD_RADIUS, .shadow = CARD_SHADOW})
      .catchesPointer = true;
  card.Add<::Column>(StackOptions{options.gap, options.padding, options.align, options.stretch});
  return card;
}

Node& Pill(Node& parent, const Rect& rect, Color color) {
  Node& pill = Row(parent, {.gap = 14, .padding = {26, 6}}, rect);
  pill.name = "Pill";
  pill.rect.minSize.y = std::max(pill.rect.minSize.y, theme::TOUCH_SIZE);
  // Half of 72 is a radius of 36, enough for round ends up to that height; the least height is 64.
  pill.Add<Image>(PanelStyle{.color = color, .radius = theme::CONTROL_HEIGHT / 2});
  return pill;
}

PageParts Page(Node& parent, std::string name, std::string titleKey) {
  // The veil is clear, so nothing of it shows, but it still catches the touches meant for what
  // lies behind the page.
  Node& root = Veil(parent, std::move(name), CLEAR);
  Backdrop(root, "shell/menu_backdrop").node().Add<Occluder>();
  Node& column = Column(root, {.gap = theme::GAP, .padding = theme::MARGIN, .stretch = true},
                        Rect::Centered({}, Canvas::MENU_SIZE));
  Node& header = Row(column, {.gap = 20}, Rect::Sized(0, theme::CONTROL_HEIGHT));
  Button& back = IconButton(header, "Back", "arrow_back");
  // The title takes the spare width, which is why anything added to the header later stands at the
  // right.
  Label& title = Title(header, std::move(titleKey), {.align = anchor::LEFT, .rect = Rect::Grow(), .oneLine = true});
  // Created after the header, so it comes below it in the column. On 1280 x 800 it gets 1232 x
  // 664: the height is 800 less two margins of 24, the header's 72 and a gap of 16.
  return {root, header, back, title, column.AddChild("Content", Rect::Grow())};
}

DialogParts Dialog(Node& parent, std::string name, const CardOptions& options) {
  Node& root = Veil(parent, std::move(name));
  // Switched off before `PopIn` is added, so that the movement waits for the dialog to be opened.
  root.SetActive(false);
  Node& card = Card(root, options);
  // Sits on the root, so veil and card fade together, but swells the card alone.
  root.Add<PopIn>(card);
  return {root, card};
}

Node& Veil(Node& parent, std::string name, Color color) {
  // The `false` makes it follow the canvas's size and position exactly.
  Node& veil = AddNode<CoverCanvas>(parent, std::move(name), Rect().Floating(), false).node();
  veil.Add<Image>(PanelStyle{.color = color});
  veil.Add<PointerArea>();
  return veil;
}

}  // namespace kit
