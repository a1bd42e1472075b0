/*
 * Runs the kit's controls in a scene of their own and works them as a user would, by pressing,
 * typing and letting time pass. A Driver owns the running app, and the tests reach shared state
 * through singletons such as SettingsManager and AudioManager. A test builds its control in the
 * column, changes a setting or taps, steps some frames and then reads the control's state. The
 * stepping matters, since several effects are read only after later frames. The second fixture
 * adds a tap-counting guard and a string that records which guarded action ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/play_audio.h"
#include "foundation/behaviours/canvas_camera_finder.h"
#include "foundation/controls/button_secret_scene.h"
#include "foundation/controls/dropdown_options.h"
#include "foundation/controls/pointer_feedback.h"
#include "foundation/kit/kit.h"
#include "foundation/localized/link_on_rich_text.h"
#include "foundation/localized/localized_image_ui.h"
#include "foundation/localized/localized_text_ui.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/settings/settings_manager.h"
#include "tests/drive/driver.h"

namespace {

using enum Language;
using testing::ElementsAre;

// An empty column in the real app.
struct OnScreen : testing::Test {
  // The body runs after all members exist, so the callback may fill both handles. They let a test
  // add nodes at the scene's root or in the laid-out column.
  OnScreen() {
    driver.ShowAlone([this](Node& sceneRoot) {
      root = sceneRoot;
      column = kit::Column(kit::Stage(sceneRoot));
    });
  }

  // The choice is first edited and then applied. Three frames pass before a test reads the result,
  // so an expectation placed right after Choose sees the updated controls.
  void Choose(Language language) {
    SettingsManager::instance->SetLanguage(language);
    SettingsManager::instance->ApplyEditedSettings();
    driver.Step(3);
  }

  // Declared before the handles, so it is constructed first and destroyed last; the handles never
  // outlive the app whose nodes they refer to.
  Driver driver;
  Handle<Node> root, column;
};

TEST_F(OnScreen, ALabelFollowsTheLanguageInTextFontAndSize) {
  Label& label = kit::Body(*column, "Yes # 1", {.size = 30});
  auto& text = *label.node().Get<LocalizedTextUI>();
  text.replaceText = "#";
  // With replaceTextWithKey the replacement is itself a key to translate: in German "Proceed"
  // gives "Fortfahren", it takes the place of "#", and allCaps then makes the whole label "YES
  // FORTFAHREN 1".
  text.replacedText = "Proceed";
  text.replaceTextWithKey = text.allCaps = true;
  text.fontSizes = {{DE, 26}};
  struct Case {
    Language language;
    const char *text, *locale;
    float size;
  };
  // German takes 26 from fontSizes. Japanese has no entry there and still shrinks from 30 to 28,
  // while English, last in the list, proves that the original 30 comes back.
  for (const Case& c :
       {Case{JP, "YES 進む 1", "ja", 28}, {DE, "YES FORTFAHREN 1", "de", 26}, {EN, "YES CONTINUE 1", "en", 30}}) {
    Choose(c.language);
    EXPECT_EQ(std::tie(label.text, label.font->locale, label.size), std::tie(c.text, c.locale, c.size));
  }

  // A disabled component must ignore the language change, or it would overwrite text that other
  // code has put into the label.
  text.SetEnabled(false);
  label.text = "Set by hand";
  Choose(KR);
  EXPECT_EQ(label.text, "Set by hand");
}

TEST_F(OnScreen, TheFirstPictureStandsInForALanguageWithoutOne) {
  Image& image = kit::Picture(*column, {});
  image.node().Add<LocalizedImageUI>(std::vector<std::string>{"shell/logo", "shell/logo_china", ""});
  // Chinese has its own picture in the list. Japanese and Romanian get the first one, and because
  // Chinese comes before them, a picture left over from the last choice would show.
  for (const auto& [language, picture] : {std::pair{CN, "shell/logo_china"}, {JP, "shell/logo"}, {RO, "shell/logo"}}) {
    Choose(language);
    EXPECT_EQ(image.picture, picture);
  }
}

TEST_F(OnScreen, OnlyATapOnAWebLinkOpensIt) {
  Node& node = kit::Plain(*column).node();
  node.Add<LinkOnRichText>(
      R"(<link="https://example.com/terms">Terms of use</link> and also these <link="file:///etc">other things</link>)");
  driver.Step(2);
  // The taps land at 10, 50 and 90 percent of the width: on the web link, on the plain words
  // between and on the file link. Only the first may open something, and the three together record
  // one problem.
  for (const float x : {0.1f, 0.5f, 0.9f}) driver.TapAt(node.WorldBox().At({x, 0.5f}));
  EXPECT_THAT(driver.android.openedUrls, ElementsAre("https://example.com/terms"));
  EXPECT_EQ(driver.problems.size(), 1u);
}

TEST_F(OnScreen, DropdownsListYearsGendersAndCountriesAndKeepTheirChoice) {
  using enum DropdownOptions::Type;
  const auto add = [&](DropdownOptions::Source source) -> Dropdown& {
    Dropdown& dropdown = kit::Dropdown(*column, "Dropdown");
    dropdown.node().Add<DropdownOptions>(dropdown, std::move(source));
    return dropdown;
  };
  Dropdown &years = add({Year, DropdownOptions::Sort::Descending}), &genders = add({Gender, {}, 0, 3});
  // The header row is no option, and descending order puts Peru before Chad. The blank before "TD"
  // and the carriage return after it must not end up in the code.
  Dropdown& countries = add({.sortType = DropdownOptions::Sort::Descending, .csv = "Name,Code\nChad, TD\r\nPeru,PE\n"});
  // Chosen before the language changes, because a change of language refills the options and must
  // not lose the selection. Index 50 counted down from 2025 is 1975.
  years.SetValue(50);
  Choose(DE);
  EXPECT_EQ(years.options.front() + "-" + years.options.back(), "2025-1925");
  EXPECT_THAT(genders.options, ElementsAre("Männlich", "Weiblich"));
  EXPECT_THAT(countries.options, ElementsAre("Peru", "Chad"));
  const auto& codes = *countries.node().Get<DropdownOptions>();
  // Index 1 is Chad, hence "TD"; index 2 is past the end and gives "N/A", which together read
  // "TDN/A". The lookup by code minds upper and lower case and answers -1 when nothing matches.
  EXPECT_EQ(codes.GetCountryCode(1) + codes.GetCountryCode(2), "TDN/A");
  EXPECT_EQ(std::pair(codes.GetCountryValue("PE"), codes.GetCountryValue("pe")), std::pair(0, -1));

  driver.Tap(years.node());
  driver.Step();
  // The opened list must bring the chosen year into reach, although fifty entries stand above it.
  EXPECT_TRUE(Driver::CanTap(*driver.Find("1975")));
}

TEST_F(OnScreen, FeedbackAndSoundsLeaveTheClickToItsButton) {
  Button& button = kit::PrimaryButton(*column, "OK", {.sound = ""});
  Label& label = kit::LabelOf(button);
  int clicks = 0;
  button.OnClick([&] { ++clicks; });
  label.node().Add<HoverText>(label).hovered.color = theme::ACCENT;
  Image& ground = *button.node().Get<Image>();
  button.node().Add<ButtonInteractable>(std::vector<Graphic*>{&ground}).clickedColor = theme::SKY;
  button.node().Add<PlayAudioClip>(AudioClip::Sound("Buy"));
  std::vector<std::string> heard;
  AudioManager::instance->e_OnClipStarted.Add(driver, [&](const AudioClip& clip) { heard.push_back(clip.name); });
  // Switching the button off and on again checks that its listeners are not doubled: one click
  // must still count once and play one sound.
  for (const bool active : {false, true}) {
    driver.Step();
    button.node().SetActive(active);
  }
  driver.Step();

  // The press lands on the label, which lies on the button. The label must take its hover colour
  // without keeping the press from the button's ground.
  driver.Press(label.node().WorldBox().Center());
  EXPECT_EQ(std::pair(label.color, ground.color), std::pair(theme::ACCENT, theme::SKY));
  driver.Release();
  // The pointer has to leave as well, since releasing alone would keep it over the label and the
  // hover colour in place.
  driver.MoveTo({1, 1});
  EXPECT_EQ(std::pair(label.color, ground.color), std::pair(BLACK, BLACK));
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(heard, ElementsAre("Buy"));
}

TEST_F(OnScreen, ARevealedPasswordComesBackMasked) {
  InputField& field = kit::PasswordInput(*column, {.hint = "OK"});
  driver.Step();
  driver.Tap("Reveal");
  EXPECT_FALSE(field.masked);
  // No frame passes between hiding and showing, so the mask has to be restored by the switch
  // itself and not by a later update.
  column->SetActive(false);
  column->SetActive(true);
  EXPECT_TRUE(field.masked);
}

TEST_F(OnScreen, AViewWhoseCameraIsGoneTakesTheLoadingCamera) {
  Camera &passing = AddNode<Camera>(*root, "Passing", {}), &loading = AddNode<Camera>(*root, "Loading", {});
  auto& view = AddNode<WorldView>(*column, "View", {}, passing);
  view.node().Add<CanvasCameraFinder>(loading);
  PopupManager::instance->Show_LoadingPopup({});
  // The view still refers to the camera destroyed here. The finder must replace it with the
  // loading camera within two frames, and the loading popup must be gone by then too.
  passing.node().Destroy();
  driver.Step(2);
  EXPECT_EQ(view.camera, &loading);
  EXPECT_FALSE(PopupManager::instance->IsAnyShown());
}

struct GuardedButtons : OnScreen {
  ButtonSecretManager& Guard(std::string code) {
    ButtonSecretManager& guard = AddAccessCodeGuard(*root, std::move(code));
    for (const std::string key : {"Yes", "No"})
      kit::PrimaryButton(*column, key).node().Add<ButtonSecret>(guard, [this, key] { ran += key; });
    return guard;
  }

  // The pause comes before each tap, the first included, so it also separates this call from the
  // one before.
  void Tap(std::string_view key, int times, double pause = 0) {
    for (int i = 0; i < times; ++i) {
      driver.RunFor(pause);
      driver.Tap(key);
    }
  }

  void Enter(const std::string& code) {
    driver.Fill("AccessCode_Hint", code);
    driver.Tap("AccessCode/OK");
  }

  std::string ran;
};

TEST_F(GuardedButtons, FiveTapsWithoutALongPauseAndTheRightCodeRunTheLastButtonOnce) {
  Guard("4711");
  // Four taps count to four, but the 2.1 second pause starts again at one. Two more at 1.8 seconds
  // make three and the first "No" makes four, so nothing opens yet. The count is shared by both
  // buttons, and the next "No" is the fifth.
  Tap("Yes", 4);
  Tap("Yes", 1, 2.1);
  Tap("Yes", 2, 1.8);
  Tap("No", 1);
  EXPECT_FALSE(driver.Sees("AccessCode"));
  Tap("No", 1);
  Enter("471");
  EXPECT_TRUE(driver.Sees("AccessCode_Wrong"));
  EXPECT_EQ(ran, "");
  // A wrong code leaves the prompt open, so the right one can follow without new taps. Afterwards
  // the count starts afresh: four more taps open nothing and run nothing.
  Enter("4711");
  Tap("No", 4);
  EXPECT_FALSE(driver.Sees("AccessCode"));
  EXPECT_EQ(ran, "No");
}

TEST_F(GuardedButtons, WithoutACodeTheGuardNeverOpens) {
  ButtonSecretManager& guard = Guard("");
  Tap("Yes", 5);
  EXPECT_FALSE(driver.Sees("AccessCode"));
  // Calling the check directly, without the prompt, must not run a button's action either.
  guard.ValidatePassword();
  EXPECT_EQ(ran, "");
}

}  // namespace
