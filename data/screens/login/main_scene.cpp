/*
 * Builds the scene between sign-in and hub: a greeting with the user's avatar and name, and a card
 * with the two ways to ride, run by GroupTypeSelectionUI.
 */
#include "data/screens/login/main_scene.h"

#include "data/screens/account_screens.h"
#include "data/screens/login/group_type_selection_ui.h"
#include "data/screens/login/login_scene.h"
#include "foundation/kit/kit.h"

void BuildMainScene(Node& root, std::function<bool()> isSettingUp) {
  Node& stage = kit::Stage(root, title_screen::BACKDROP);
  Node& greeting =
      kit::Card(stage, {.width = 510, .rect = Rect::At(anchor::RIGHT, {-title_screen::EDGE, 0}), .padding = 40});
  greeting.Add<kit::PopIn>();
  ShowUserAvatarOn(kit::Picture(greeting, {}, Rect::Sized(220, 220)).node());
  kit::Title(greeting, "WelcomeBack");
  // The label is made first, because ShowUserNameOn expects to find one on the node.
  ShowUserNameOn(kit::Plain(greeting, {}, {.size = theme::HEADING_SIZE, .color = theme::PRIMARY, .bold = true}).node());

  Node& screen = stage.AddChild("GroupType", Rect::Fill());
  Node& choice = kit::Card(screen, {.width = 620});
  // The component sits on the screen and is given the card, its child, so it can switch the card
  // off without switching itself off.
  auto& ui = screen.Add<GroupTypeSelectionUI>(choice, std::move(isSettingUp));
  kit::Title(choice, "ChooseRide");
  // The index is captured by value, since the list in this loop is gone by the time a button is
  // pressed.
  for (const auto& [key, index] : {std::pair{"RideWithSensor", GroupTypeSelectionUI::WITH_SENSOR},
                                   {"RideByTouch", GroupTypeSelectionUI::WITHOUT_SENSOR}})
    kit::ListButton(choice, key).OnClick(ui, [&ui, index] { ui.SelectGroupType(index); });
}
