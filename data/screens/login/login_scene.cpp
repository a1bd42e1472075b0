/*
 * Builds the title screen and wires its forms to the components that run them. BuildLoginScene
 * lays out the backdrop, the title and the corner buttons, then a hidden sign-in screen, and last
 * the version check, which receives that screen and the title's animation. The sign-up and
 * password dialogs are children of the sign-in screen, together with the managers they use. Order
 * matters throughout: managers come before the components that look them up, and what is added
 * later lies in front.
 */
#include "data/screens/login/login_scene.h"

#include "data/accounts/create_account_manager.h"
#include "data/accounts/login_manager.h"
#include "data/accounts/reset_password_manager.h"
#include "data/records/user_profile.h"
#include "data/screens/form_kit.h"
#include "data/screens/login/create_account_ui.h"
#include "data/screens/login/login_ui.h"
#include "data/screens/login/reset_password_ui.h"
#include "foundation/audio/bgm_player.h"
#include "foundation/controls/browse_web.h"
#include "foundation/controls/dropdown_options.h"
#include "foundation/localized/localized_image_ui.h"
#include "foundation/settings/settings_scene.h"
#include "foundation/transitions/tween_director.h"
#include "foundation/update/apk_downloader.h"
#include "foundation/update/check_version_upgrade.h"
#include "foundation/update/version_ui.h"

namespace {

using Choices = DropdownOptions::Source;
using title_screen::BACKDROP;
using title_screen::EDGE;

// Builds the title card and returns the director that holds its two animations, for the version
// check to use.
TweenDirector& AddTitle(Node& stage) {
  const Vec2 place{EDGE, -EDGE};
  Node& card = kit::Card(stage, {.width = 620, .rect = Rect::At(anchor::TOP_LEFT, place), .padding = 20});
  Node& row = kit::Row(card, {.gap = 20});
  Node& logo = kit::Picture(row, "shell/logo", Rect::Sized(128, 128)).node();
  logo.Add<ChineseImageChanger>("shell/logo", "shell/logo_china");
  Node& words = kit::Column(row, {.stretch = true}, Rect::Grow());
  kit::Title(words, "AppName", {.size = 56, .color = theme::PRIMARY, .align = anchor::LEFT, .oneLine = true});
  kit::Caption(words, "AppTagline", {.align = anchor::LEFT});

  auto& fadeIn = card.Add<TweenController>(TweenSettings::Fade(TweenSettings::DEFAULT_DURATION));
  // Slides the card down by EDGE into its place: from (40, 0), level with the top of the stage, to
  // (40, -40).
  auto& drop = card.Add<TweenController>(TweenSettings::Slide(place + Vec2(0, EDGE), place));
  return stage.Add<TweenDirector>(TweenDirector::Sequence{{fadeIn}, {drop}});
}

void AddVersion(Node& row) {
  Node& pill = kit::Pill(row);
  pill.name = "Version";
  auto& version =
      pill.Add<VersionUI>(&kit::Plain(pill, {}, {.size = theme::CAPTION_SIZE, .color = theme::SECOND_TEXT}));
  kit::SoundOnPress(pill.Add<Button>().OnClick(version, &VersionUI::DisplayVersionPopup));
}

// Adds a captioned list and the component that fills it. That component goes on the shared row, so
// the row of gender, month and year carries three of them, each bound to its own list.
Dropdown& AddChoice(Node& row, const std::string& key, Choices choices) {
  Dropdown& list = kit::Dropdown(forms::Captioned(row, key), key);
  row.Add<DropdownOptions>(list, std::move(choices));
  return list;
}

CreateAccountUI& AddSignUp(Node& screen, const std::string& webSite) {
  const auto [panel, card] = forms::Dialog(screen, "SignUp", "CreateAccount", 1000);
  Node& who = forms::FieldRow(card);
  auto& email = kit::Input(forms::Captioned(who, "Email"), {.hint = "EmailHint", .icon = "mail"});
  auto& name = kit::Input(forms::Captioned(who, "Name"), {.hint = "NameHint", .icon = "person"});
  // Stops the typing at the profile's own limit, so that the form cannot send a longer name typed
  // here.
  name.characterLimit = UserProfile::MAX_NAME_CHARACTERS;
  Node& facts = forms::FieldRow(card);
  auto& gender = AddChoice(facts, "Gender", {.type = DropdownOptions::Type::Gender});
  // These are the month numbers 1 to 12, while the list's value counts from 0.
  // CreateAccountUI::BirthdayText adds the 1 back.
  auto& month =
      AddChoice(facts, "BirthMonth", {.type = DropdownOptions::Type::Month, .startingIndex = 1, .targetIndex = 12});
  auto& year = AddChoice(facts, "BirthYear", {.type = DropdownOptions::Type::Year});
  Node& secrets = forms::FieldRow(card);
  const auto [password, repeated] = forms::NewPasswordInputs(secrets, "Password");

  Node& termsRow = kit::Row(card);
  auto& terms = kit::Checkbox(termsRow, "HaveReadTerms", Rect::Grow());
  auto& read = kit::TextButton(termsRow, "ReadTerms", {.icon = "open_in_new"});
  // Joins site and page with a single slash: a site that ends in one gets "terms" appended, any
  // other gets "/terms".
  read.OnClick(read.node().Add<BrowseWeb>(webSite, webSite + (webSite.ends_with('/') ? "terms" : "/terms")),
               &BrowseWeb::BrowseURL);

  const auto [submit, cancel] = forms::Buttons(card, "CreateAccount");
  // The submit button is off until the terms are ticked, and is drawn at half strength to show it.
  submit.disabledAlpha = 0.5f;
  // Added before CreateAccountUI, whose Start subscribes to this manager through its static
  // instance.
  screen.Add<CreateAccountManager>();
  auto& ui = screen.Add<CreateAccountUI>(
      CreateAccountUI::Widgets{panel, email, name, gender, month, year, password, repeated, terms, submit});
  // The checkbox passes its new state straight on as the button's, so clearing the box switches
  // the button off again.
  terms.e_OnValueChanged.Add(ui, &CreateAccountUI::ToggleSubmitButton);
  submit.OnClick(ui, &CreateAccountUI::CreateAccount);
  cancel.OnClick(ui, &CreateAccountUI::CancelCreateAccount);
  return ui;
}

// Follows the pattern of AddSignUp: dialog, manager, component, wiring. The component is returned
// so that the sign-in form can open it.
ResetPasswordUI& AddPasswordReset(Node& screen) {
  const auto [panel, card] = forms::Dialog(screen, "PasswordReset", "ResetPassword");
  kit::Body(card, "ResetPasswordDesc");
  auto& email = kit::Input(card, {.hint = "Email", .icon = "mail"});
  const auto [send, cancel] = forms::Buttons(card, "SendPassword");
  screen.Add<ResetPasswordManager>();
  auto& ui = screen.Add<ResetPasswordUI>(panel, email);
  email.OnSubmit(ui, &ResetPasswordUI::ConfirmResetPassword);
  send.OnClick(ui, &ResetPasswordUI::ConfirmResetPassword);
  cancel.OnClick(ui, &ResetPasswordUI::CancelResetPassword);
  return ui;
}

void AddSignIn(Node& screen, Node& blocker, const LoginSceneSetup& setup) {
  Node& card = kit::Card(screen, {.width = 510, .rect = Rect::At(anchor::RIGHT, {-EDGE, 0}), .gap = 14});
  card.name = "LoginForm";
  kit::Title(card, "WelcomeBack");
  auto& email = kit::Input(card, {.hint = "Email", .icon = "mail"});
  auto& password = kit::PasswordInput(card, {.hint = "Password", .icon = "lock"});
  auto& signIn = kit::PrimaryButton(card, "SignIn");
  auto& forgot = kit::TextButton(card, "ForgotPassword");
  kit::Divider(card);
  auto& signUp = kit::SecondaryButton(card, "CreateAccount", {.icon = "person_add"});
  auto& demo = kit::SecondaryButton(card, "TryDemo", {.icon = "directions_bike", .color = theme::ACCENT});
  // LoginUI shows the button when no automatic sign-in is under way or when a sign-in has failed.
  demo.node().SetActive(false);

  TweenedObject& form = kit::Fading(card);
  // Marks the form as already hidden. LoginUI::ShowRemark hides it only while this flag is true,
  // so an automatic sign-in does not fade out a form that was never shown.
  form.lastSetActiveCommandCalled = false;
  auto& ui = screen.Add<LoginUI>(LoginUI::Widgets{form, email, password, demo.node(), blocker},
                                 setup.e_OnFinishLoadingModuleData);
  email.OnSubmit(ui, &LoginUI::OnEmailInputFinish);
  password.OnSubmit(ui, &LoginUI::OnPasswordInputFinish);
  signIn.OnClick(ui, &LoginUI::Login);
  demo.OnClick(LoginUI::TryDemo);
  // The two dialogs are built here, after the sign-in card and on the same screen, and so cover it
  // when they open.
  signUp.OnClick(AddSignUp(screen, setup.webSite), &CreateAccountUI::ShowCreateAccountPanel);
  forgot.OnClick(AddPasswordReset(screen), &ResetPasswordUI::ShowResetPassword);
}

void AddVersionCheck(Node& stage, TweenDirector& title, Node& screen, const std::string& storePage) {
  // The manager is looked up inside the lambda, when the logout is wanted, so it need not exist
  // while the scene is being built.
  auto& check = stage.Add<CheckVersionUpgrade>(
      CheckVersionUpgrade::Setup{title, screen, storePage, [] { LoginManager::instance->ForceLogoutAfterUpdate(); }});
  const auto [popup, card] = kit::Dialog(stage, "Download", {.width = 580, .padding = 40, .gap = theme::MARGIN});
  kit::Heading(card, "DownloadingUpdate", {.color = theme::PRIMARY});
  Image& bar = kit::ProgressBar(card);
  kit::Caption(card, "PleaseWait");
  // Gives the downloader a way back to the update popup. The captured check is a component of the
  // same stage as the downloader.
  stage.Add<APKDownloader>(APKDownloader::Setup{popup, bar, [&check] { check.ShowUpdatePopup(); }});
}

}  // namespace

void BuildLoginScene(Node& root, const LoginSceneSetup& setup) {
  root.Add<BgmPlayer>(BgmPlayer::Pieces{"hub"});
  Node& stage = kit::Stage(root, BACKDROP);
  TweenDirector& title = AddTitle(stage);
  Node& corner = kit::Row(stage, {.gap = theme::GAP}, Rect::At(anchor::BOTTOM_LEFT, {EDGE, theme::MARGIN}));
  // The settings window hangs on the root, after the stage, and so lies over all that the stage
  // holds.
  SettingsUI& settings = AddSettingsWindow(root, {.webSite = setup.webSite});
  kit::SecondaryButton(corner, "Settings", {.icon = "translate"}).OnClick(settings, &SettingsUI::ShowWindow);
  AddVersion(corner);

  Node& screen = stage.AddChild("SignInScreen", Rect::Fill());
  // Stays off until the version check is done with it. The automatic sign-in in LoginUI::Start
  // waits for that too.
  screen.SetActive(false);
  // The blocker is a clear veil on the stage and not on the screen: it has to work while the
  // screen is off. LoginUI::OnCreate removes it.
  AddSignIn(screen, kit::Veil(stage, "Blocker", CLEAR), setup);
  AddVersionCheck(stage, title, screen, setup.storePage);
}
