// What holds other things: canvases, cards, rows, pictures, pages and dialogs.
#pragma once

#include "engine/ui/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/kit/theme.h"

namespace kit {

// A canvas over the whole window, at least 1280 x 800: for what clings to the window's edges or covers it.
Node& Layer(Node& root, std::string name, int sortOrder = theme::layer::SCREEN);
// A new layer's middle 1280 x 800, which every window shows, over a backdrop when one is named.
Node& Stage(Node& root, const std::string& backdrop = {}, int sortOrder = theme::layer::SCREEN);
// The same for a game: 1920 x 1200.
Node& Board(Node& root, const std::string& backdrop = {});
// A picture drawn with a margin round the 1280 x 800 middle, which fills the window behind that node's children.
Image& Backdrop(Node& parent, std::string picture);

Node& Row(Node& parent, const StackOptions& options = {.gap = theme::GAP}, const Rect& rect = {});
Node& Column(Node& parent, const StackOptions& options = {.gap = theme::GAP}, const Rect& rect = {});
Node& Grid(Node& parent, const GridOptions& options, const Rect& rect = {});
// Takes up what room is left in a row or column.
Node& Spacer(Node& parent);
// A thin line across a column.
Node& Divider(Node& parent);
// Its `content()` is a column whose children are as wide as the view.
ScrollView& Scroll(Node& parent, const Rect& rect = Rect::Grow(), float gap = 12);

Image& Panel(Node& parent, const PanelStyle& style, const Rect& rect = Rect::Fill());
Image& Picture(Node& parent, std::string picture, const Rect& rect = {});
// Set its `fillAmount`.
Image& ProgressBar(Node& parent, const Rect& rect = Rect::Sized(0, 20), Color color = theme::PRIMARY);

struct CardOptions {
  // Takes the place of the rect's own width.
  float width = 0;
  Rect rect;
  Insets padding = 32;
  float gap = theme::GAP;
  Vec2 align = anchor::CENTER;
  bool stretch = true;
  Color color = theme::CARD;
};

// A column on a card, as high as its content unless the rect says otherwise.
Node& Card(Node& parent, const CardOptions& options = {});
// A row on a small round-ended card, for a figure over a picture.
Node& Pill(Node& parent, const Rect& rect = {}, Color color = theme::CARD);

struct PageParts {
  Node& root;
  // A row: what is added to it stands at the right.
  Node& header;
  Button& back;
  Label& title;
  // All the room below the header. It has no layout of its own.
  Node& content;
};

// A whole screen over the menu backdrop, with a back button named "Back" and a title. The parent is a layer or a stage.
PageParts Page(Node& parent, std::string name, std::string titleKey);

struct DialogParts {
  // Inactive at first. Activate it to open the dialog.
  Node& root;
  Node& card;
};

// A card that pops up over a veil, which keeps the finger from all behind it.
DialogParts Dialog(Node& parent, std::string name, const CardOptions& options = {.width = 640});
// Covers the window, wherever in its canvas the parent is, and catches every touch.
Node& Veil(Node& parent, std::string name, Color color = theme::VEIL);

}  // namespace kit
