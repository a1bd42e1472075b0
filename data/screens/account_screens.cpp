/*
 * Builds the profile page, which starts hidden, and the dialog to choose an avatar. Each helper
 * creates its widgets first, hands references to them to a component on an enclosing node, and
 * then ties the buttons to that component, so the behaviour lives in the components and only the
 * layout and wiring live here. BuildAccountScreens runs the helpers and returns two actions, one
 * that shows the page and one that starts the sign-out.
 */
#include "data/screens/account_screens.h"

#include "data/accounts/account_manager.h"
#include "data/screens/form_kit.h"
#include "data/screens/logout_ui.h"
#include "data/screens/profile/account_displays.h"
#include "data/screens/profile/avatar_selection_ui.h"
#include "data/screens/profile/edit_popups_scene.h"
#include "data/screens/profile/preferred_lane_selector.h"

namespace {

using Property = AccountDisplayUI::ProfileProperty;

// The key is used three times: as the caption, as the start of the row's node name ("Email" gives
// "EmailRow") and as the key for the edit popup. The order of the table is the order of the rows
// on the card.
struct PropertyRow {
  Property prop;
  const char* key;
  const char* icon;
};
constexpr PropertyRow PROPERTY_ROWS[] = {
    {Property::Email, "Email", "mail"},       {Property::Name, "Name", "person"},
    {Property::Birthday, "Birthday", "cake"}, {Property::Gender, "Gender", "wc"},
    {Property::Country, "Country", "public"}, {Property::Education, "Education", "school"},
    {Property::Password, "Password", "lock"},
};

// Makes one row and returns what AccountDisplayUI needs to run it: the property, the labels to
// fill and, where the value can be changed, the popup and its button.
AccountDisplayUI::AccountDisplayGroups AddPropertyRow(Node& card, Node& page, const PropertyRow& property) {
  Node& row = kit::Row(card, {.gap = theme::GAP}, Rect::Sized(0, theme::CONTROL_HEIGHT));
  row.name = std::string(property.key) + "Row";
  kit::Icon(row, property.icon);
  kit::Caption(row, property.key, {.align = anchor::LEFT, .rect = Rect::Sized(150, theme::TOUCH_SIZE)});
  Label& value = kit::Plain(row, "••••••••", {.bold = true, .align = anchor::LEFT, .rect = Rect::Grow()});
  value.ellipsis = true;
  value.node().name = "Value";

  std::vector<Label*> values;
  // The password's label is left out of the list, so the component gets no label to fill and the
  // dots stay.
  if (property.prop != Property::Password) values.push_back(&value);
  // The e-mail address is for reading only: its group has a label but neither popup nor button.
  // Name gets all four parts, and Password gets all but the label.
  if (property.prop == Property::Email) return {property.prop, values};
  return {property.prop, values, AddEditPopup(page, property.prop, property.key),
          &kit::SecondaryButton(row, "ChangeProperty")};
}

void AddLaneSwitch(Node& card) {
  constexpr float TRAVEL = 40;
  kit::Caption(card, "PreferredLane");
  Node& row = kit::Row(card, {.gap = theme::MARGIN});
  row.name = "Lane";
  Node& road = row.AddChild("Road", Rect::Sized(132, 132));
  Image& left = kit::Picture(road, "accounts/lane_left", Rect::Fill());
  Image& right = kit::Picture(road, "accounts/lane_right", Rect::Fill());
  Node& column = kit::Column(row, {.gap = 8});
  Image& track = kit::Panel(column, {.color = theme::PRIMARY, .radius = PanelStyle::ROUND},
                            Rect::Sized(theme::TOUCH_SIZE + 2 * TRAVEL, theme::TOUCH_SIZE));
  Label& handle = kit::Badge(track.node(), "directions_bike", WHITE, Rect::Sized(54, 54));
  handle.color = theme::TEXT;
  Label& value = kit::Body(column, "LeftLane", {.bold = true, .rect = Rect::Sized(170, 40), .oneLine = true});

  using Lane = PreferredLaneSelector::Lane;
  // The two rest positions mirror each other about the middle, at -40 and 40. The track is wider
  // than a touch target by the same 80, so a change of TRAVEL moves both together.
  const std::array lanes{Lane{{-TRAVEL, 0}, theme::PRIMARY, "LeftLane", left},
                         Lane{{TRAVEL, 0}, theme::ACCENT, "RightLane", right}};
  auto& selector =
      row.Add<PreferredLaneSelector>(PreferredLaneSelector::Widgets{lanes, *handle.node().parent(), track, value});
  // The button sits on the row that holds both the road picture and the track, and each press
  // toggles the lane instead of choosing a side.
  kit::SoundOnPress(row.Add<Button>().OnClick(selector, &PreferredLaneSelector::Toggle));
}

// Gives the screen its rows and its deletion panel.
void AddProperties(Node& cards, Node& page, Button& deleteAccount) {
  Node& card = kit::Card(cards, {.rect = Rect::Grow(), .padding = {32, 20}, .gap = 12});
  std::vector<AccountDisplayUI::AccountDisplayGroups> rows;
  for (const PropertyRow& property : PROPERTY_ROWS) rows.push_back(AddPropertyRow(card, page, property));

  const auto [panel, warning] = kit::Dialog(page, "Deletion", {.width = 760, .gap = 20});
  kit::Heading(warning, "DeleteMyAccount", {.size = 34, .color = theme::NEGATIVE});
  kit::Body(warning, "DeleteAccountDesc");
  auto& email = kit::Input(warning, {.hint = "Email", .icon = "mail"});
  const auto [confirm, cancel] = forms::Buttons(warning, "DeleteMyAccount", theme::NEGATIVE);

  // Comes after the loop and the dialog, because the component takes the finished rows, the panel
  // and the field in one go. The rows are moved out and must not be used below.
  auto& ui = page.Add<AccountDisplayUI>(AccountDisplayUI::Widgets{std::move(rows), panel, email});
  // Submitting the field and pressing the confirm button lead to the same method, so neither way
  // skips a step of the other.
  email.OnSubmit(ui, &AccountDisplayUI::ShowDeleteAccountPopup);
  confirm.OnClick(ui, &AccountDisplayUI::ShowDeleteAccountPopup);
  cancel.OnClick([&panel] { panel.SetActive(false); });
  // Empties the field before the panel shows, so an address typed before an earlier cancel has to
  // be typed again.
  deleteAccount.OnClick([&panel, &email] {
    email.SetText("");
    panel.SetActive(true);
  });
}

// Makes the tile for one avatar and returns its selection mark, which the caller collects for
// AvatarSelectionUI.
Node& AddAvatarButton(Node& grid, int index) {
  Button& button =
      kit::Tile(grid, fmt::format("Avatar{}", index), {}, {.color = theme::BACKGROUND, .radius = theme::CARD_RADIUS});
  // The result is dereferenced at once, so AvatarPicture must have a picture for each index from 0
  // to AVATAR_COUNT - 1.
  kit::Picture(button.node(), *AccountManager::AvatarPicture(index), Rect::Fill(16));
  // Looks the component up at the press, not now: AvatarSelectionUI needs the finished marks and
  // is therefore added only after the tiles.
  button.OnClick([&grid, index] { grid.GetInParents<AvatarSelectionUI>()->SelectAvatar(index); });
  Node& mark = kit::Panel(button.node(), {CLEAR, theme::CARD_RADIUS, 8, theme::PRIMARY}).node();
  kit::Badge(mark, "check", theme::PRIMARY, Rect::At(anchor::TOP_RIGHT, {-4, -4}, {56, 56}));
  return mark;
}

AvatarSelectionUI& AddAvatarChoice(Node& canvas) {
  Node& screen = canvas.AddChild("AvatarChoice", Rect::Fill());
  const auto [panel, card] = kit::Dialog(screen, "Panel", {.width = 900});
  kit::Title(card, "ChooseAvatar", {.color = theme::PRIMARY});
  kit::Body(card, "ChooseAvatarDesc");
  Node& grid = kit::Grid(card, {.cell = {192, 192}, .gap = {theme::GAP, theme::GAP}, .columns = 4});
  std::vector<Node*> marks;
  // Pushed in index order, so marks[3] belongs to avatar 3.
  for (int index = 0; index < AccountManager::AVATAR_COUNT; ++index) marks.push_back(&AddAvatarButton(grid, index));

  Node& row = kit::Row(card, {.gap = theme::GAP}, Rect::Sized(0, theme::CONTROL_HEIGHT));
  auto& select = kit::PrimaryButton(row, "ConfirmAvatar", {.icon = "check", .rect = {.minSize = {320, 0}}});
  auto& cancel = kit::SecondaryButton(row, "Button_Cancel", {.rect = {.minSize = {320, 0}}});
  auto& ui =
      screen.Add<AvatarSelectionUI>(AvatarSelectionUI::Widgets{panel, std::move(marks), select.node(), cancel.node()});
  select.OnClick(ui, &AvatarSelectionUI::LockInSelection);
  cancel.OnClick(ui, &AvatarSelectionUI::Close);
  return ui;
}

}  // namespace

AccountScreens BuildAccountScreens(Node& canvas) {
  canvas.Add<LogoutUI>();
  const kit::PageParts page = kit::Page(canvas, "Profile", "MyProfile");
  Node& screen = page.root;
  screen.SetActive(false);
  screen.Add<kit::PopIn>(page.content);
  page.back.OnClick([&screen] { screen.SetActive(false); });
  kit::SecondaryButton(page.header, "Logout", {.icon = "logout"}).OnClick(LogoutUI::TryLogout);

  Node& cards = kit::Row(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill());
  Node& rider = kit::Card(cards, {.width = 400, .padding = theme::MARGIN, .gap = 14});
  ShowUserAvatarOn(kit::Picture(rider, {}, Rect::Sized(184, 184)).node());
  Button& changeAvatar = kit::SecondaryButton(rider, "ChangeAvatar");
  kit::Divider(rider);
  AddLaneSwitch(rider);
  kit::Divider(rider);
  // The delete button is an argument, so it is made before AddProperties runs and lands in the
  // rider's card, under the divider. AddProperties only gives it its action.
  AddProperties(cards, screen,
                kit::TextButton(rider, "DeleteMyAccount",
                                {.icon = "delete", .color = theme::NEGATIVE, .textSize = theme::CAPTION_SIZE}));

  // The avatar dialog hangs on the canvas and not on the profile page, so it can open while the
  // page is hidden. Being added after the page, it also lies in front of it.
  changeAvatar.OnClick(AddAvatarChoice(canvas), &AvatarSelectionUI::OpenFromSettings);
  return {.openProfile = screen.Guarded([&screen] { screen.SetActive(true); }), .signOut = LogoutUI::TryLogout};
}

void ShowUserAvatarOn(Node& imageNode) { imageNode.Add<AvatarDisplayUI>(); }

// The node must already carry a Label, as the result of Get is used at once. A name too long for
// it ends in an ellipsis.
void ShowUserNameOn(Node& labelNode) {
  labelNode.Get<Label>()->ellipsis = true;
  labelNode.Add<AccountNameDisplayUI>();
}
