/*
 * Builds the controls that hold a value: text fields, tick boxes, switches, sliders and dropdowns.
 * Each builder adds a node under its parent, hangs the visible pieces below it, and last adds the
 * engine widget, which is handed references to those pieces. Text fields and dropdowns start from
 * `FieldRow`, tick boxes and switches from `ToggleRow` and `AddToggle`. The pieces must therefore
 * exist before the widget does.
 */
#include "foundation/kit/fields.h"

#include "foundation/controls/expanded_dropdown.h"
#include "foundation/controls/password_reveal.h"
#include "foundation/kit/buttons.h"
#include "foundation/kit/frames.h"
#include "foundation/kit/texts.h"

namespace kit {
namespace {

constexpr float FIELD_RADIUS = 16, FIELD_PADDING = 20, MIN_FIELD_WIDTH = 160;
constexpr PanelStyle FIELD{WHITE, FIELD_RADIUS, 2, theme::MUTED};
constexpr PanelStyle FIELD_IN_USE{WHITE, FIELD_RADIUS, 4, theme::PRIMARY};
constexpr Vec2 SWITCH_SIZE{92, 52};
constexpr float CHECKBOX_SIZE = 44, KNOB_MARGIN = 5, HANDLE_SIZE = 48, TRACK_HEIGHT = 16;

// A row on a field's ground.
Node& FieldRow(Node& parent, std::string name, const Rect& rect) {
  Node& node = AddNode<Image>(parent, std::move(name), rect, FIELD).node();
  // Raises the caller's minimum to 160 x 72 where it is smaller, and leaves a larger one alone.
  node.rect.minSize = glm::max(node.rect.minSize, {MIN_FIELD_WIDTH, theme::CONTROL_HEIGHT});
  node.Add<::Row>(StackOptions{.gap = 12, .padding = {FIELD_PADDING, 0}, .align = anchor::LEFT});
  return node;
}

// Reads the key without taking it, because both callers still move it into their label afterwards.
Node& ToggleRow(Node& parent, const std::string& key, const Rect& rect) {
  Node& row = Row(parent, {.gap = theme::GAP, .align = anchor::LEFT}, rect);
  row.name = key.empty() ? "Toggle" : key;
  row.rect.minSize = glm::max(row.rect.minSize, theme::TOUCH_SIZE);
  return row;
}

// The order of the two faces matters: the node for "on" comes first.
Toggle& AddToggle(Node& row, Node& whenOn, Node& whenOff) {
  auto& toggle = row.Add<Toggle>(&whenOn, &whenOff);
  SoundOnPress(toggle);
  return toggle;
}

Node& SwitchFace(Node& track, bool on) {
  Node& face = Panel(track, {.color = on ? theme::PRIMARY : theme::MUTED, .radius = PanelStyle::ROUND}).node();
  // The knob is 52 - 2 * 5 = 42 across, and its offset changes sign with the side so that it stays
  // 5 inside either end.
  const Rect knob = Rect::At(on ? anchor::RIGHT : anchor::LEFT, {on ? -KNOB_MARGIN : KNOB_MARGIN, 0},
                             Vec2(SWITCH_SIZE.y - 2 * KNOB_MARGIN));
  // `Badge` gives back the icon's label, so this colours the glyph and leaves the disc white.
  Badge(face, on ? "check" : "close", WHITE, knob).color = on ? theme::PRIMARY : theme::SECOND_TEXT;
  return face;
}

// Makes one entry of an open dropdown; `Dropdown` passes this function on in its parts. The width
// of 0 is made good by the stretching column inside `Scroll`.
Button& DropdownItem(Node& content, const std::string& text, bool chosen) {
  Button& item = Tile(content, text, Rect::Sized(0, theme::TOUCH_SIZE),
                      {.color = chosen ? theme::PRIMARY : WHITE, .radius = FIELD_RADIUS});
  Plain(item.node(), text, {.color = chosen ? WHITE : theme::TEXT, .align = anchor::LEFT, .rect = Rect::Fill({14, 0})})
      .ellipsis = true;
  return item;
}

}  // namespace

InputField& Input(Node& parent, const InputOptions& options) {
  Node& node = FieldRow(parent, options.hint, options.rect);
  if (!options.icon.empty()) Icon(node, options.icon, 32, theme::SECOND_TEXT);
  Node& view = AddNode<Mask>(node, "View", Rect::Grow(1, {0, theme::TOUCH_SIZE})).node();
  Label& hint = Body(view, options.hint,
                     {.color = theme::SECOND_TEXT, .align = anchor::LEFT, .rect = Rect::Fill(), .oneLine = true});
  // `Body` has named this node after the key, which is the field's own name too. Renaming it
  // leaves that name to the field.
  hint.node().name = "Hint";
  Label& text = Plain(view, {}, {.align = anchor::LEFT});
  auto& field = node.Add<InputField>(InputField::Parts{text, hint, Panel(view, {.color = theme::PRIMARY})});

  // `FieldRow` put this Image on the same node as the field, so the lookup finds it and the
  // handlers may hold a reference to it.
  Image& ground = *node.Get<Image>();
  field.e_OnSelect.Add(ground, [&ground] { ground.SetStyle(FIELD_IN_USE); });
  field.e_OnDeselect.Add(ground, [&ground] { ground.SetStyle(FIELD); });
  return field;
}

InputField& PasswordInput(Node& parent, const InputOptions& options) {
  InputField& field = Input(parent, options);
  field.masked = true;
  // Cuts the right padding from 20 to 4, since the reveal button brings its own empty margin round
  // the icon.
  field.node().Get<::Row>()->options.padding.right = 4;
  Button& reveal = IconButton(field.node(), "Reveal", "visibility",
                              {.rect = Rect::Centered({}, Vec2(theme::TOUCH_SIZE)), .color = CLEAR});
  // Built after the button, whose icon label it needs.
  field.node().Add<PasswordReveal>(PasswordReveal::Widgets{field, reveal, *reveal.node().GetInChildren<Label>()});
  return field;
}

Toggle& Checkbox(Node& parent, std::string key, const Rect& rect) {
  Node& row = ToggleRow(parent, key, rect);
  Node& box = row.AddChild("Box", Rect::Sized(CHECKBOX_SIZE, CHECKBOX_SIZE));
  // Both faces fill the same box, one over the other, and the toggle is given the two to choose
  // between.
  Node& empty = Panel(box, {WHITE, 10, 3, theme::SECOND_TEXT}).node();
  Node& ticked = Panel(box, {theme::PRIMARY, 10}).node();
  Icon(ticked, "check", 36, WHITE);
  // The last use of `key`, so it can be moved. The label is renamed because the row already bears
  // the key as its name.
  if (!key.empty()) Body(row, std::move(key), {.align = anchor::LEFT}).node().name = "Text";
  return AddToggle(row, ticked, empty);
}

Toggle& Switch(Node& parent, std::string key, const Rect& rect) {
  Node& row = ToggleRow(parent, key, rect);
  // The text grows to take the spare width, which pushes the track to the right end.
  if (!key.empty()) Body(row, std::move(key), {.align = anchor::LEFT, .rect = Rect::Grow()}).node().name = "Text";
  Node& track = row.AddChild("Track", Rect::Centered({}, SWITCH_SIZE));
  // Made in a statement of its own: as two arguments of one call, the faces could be created in
  // either order.
  Node& whenOn = SwitchFace(track, true);
  return AddToggle(row, whenOn, SwitchFace(track, false));
}

::Slider& Slider(Node& parent, std::string name, const Rect& rect) {
  Node& node = parent.AddChild(std::move(name), rect);
  node.rect.minSize = glm::max(node.rect.minSize, {MIN_FIELD_WIDTH, theme::TOUCH_SIZE});
  // The track is 48 shorter than the node, so a handle centred on either end still lies within it.
  // At the least width of 160 the track is 112 long, with 24 to spare on each side.
  Image& fill =
      ProgressBar(node, {.anchorMin = anchor::LEFT, .anchorMax = anchor::RIGHT, .size = {-HANDLE_SIZE, TRACK_HEIGHT}});
  // `ProgressBar` gives back the moving bar, whose parent is the track.
  Node& track = *fill.node().parent();
  Node& handle =
      Panel(track, {WHITE, PanelStyle::ROUND, 6, theme::PRIMARY}, Rect::Sized(HANDLE_SIZE, HANDLE_SIZE)).node();
  auto& slider = node.Add<::Slider>(::Slider::Parts{track, fill, handle});
  SoundOnPress(slider);
  return slider;
}

::Dropdown& Dropdown(Node& parent, std::string name, const Rect& rect) {
  Node& node = FieldRow(parent, std::move(name), rect);
  node.Get<::Row>()->options.padding.right = 8;
  // Starts empty and takes the width that the arrow leaves.
  Label& caption = Plain(node, {}, {.align = anchor::LEFT, .rect = Rect::Grow()});
  caption.ellipsis = true;
  Icon(node, "expand_more");
  Node& list = Column(node, {.padding = 8, .stretch = true}, Rect().Floating());
  list.name = "List";
  // The ground goes on the column's own node, so it is as large as the list.
  list.Add<Image>(
      PanelStyle{.color = WHITE, .radius = FIELD_RADIUS, .border = 2, .borderColor = theme::MUTED, .shadow = 14});
  return node.Add<ExpandedDropdown>(::Dropdown::Parts{caption, list, Scroll(list, {}, 2), DropdownItem});
}

}  // namespace kit
