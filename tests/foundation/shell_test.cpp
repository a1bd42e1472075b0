/*
 * Drives scene switches, popups and toasts on the test engine's clock and checks what is loaded,
 * shown and called, and in which order. The fixture builds the shell under the engine's root; its
 * scene builders only note their names in `built`, and popup and toast callbacks append to
 * `heard`, so both double as call logs. Login starts loading with the first step, so a test that
 * needs an idle loader lets it settle first. Popup checks mostly follow a click directly, because
 * the managers act within the call, whereas timed closings need RunFor.
 */
#include <gmock/gmock.h>

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/popups_scene.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/scenes/loading_scene.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "tests/support/test_engine.h"

namespace {

using testing::ElementsAre;

class Shell : public testing::Test, public TestEngine {
 protected:
  Shell() {
    root.Add<ApplicationManager>();
    root.Add<TextManager>();
    AddPopups(root);
    SceneTable table;
    // Each builder keeps `this` and its own copy of `scene`, so it can run long after the
    // constructor has returned. It leaves its node empty and shows up in `built` alone.
    for (const SCENE scene : {SCENE::Login, SCENE::Main, SCENE::TamselCenter, SCENE::B1SL_WetMarket})
      table.emplace(NameOf(scene), [this, scene](Node&) { built.emplace_back(NameOf(scene)); });
    AddSceneLoader(root, table);
  }

  std::vector<std::string> Loaded() const {
    std::vector<std::string> names;
    for (const auto& scene : engine.scenes()) names.push_back(scene->name);
    return names;
  }
  // Waits for queued switches as well as the running one, and returns the seconds this took on the
  // engine's clock.
  double TimeToSettle() {
    const double start = clock.Monotonic();
    RunUntil([] { return !SceneLoader::instance->IsSwitching(); });
    return clock.Monotonic() - start;
  }
  // The result is dereferenced without a check, so the key must name a component of that popup.
  static Node& Part(const PopupUI& popup, const char* key) { return *popup.GetPopupComponentViaKey(key); }
  static void Click(const PopupUI& popup, const char* key) { Part(popup, key).Get<Button>()->Click(); }
  // Appends on every run, so an action that runs twice, or in the wrong order, changes `heard`.
  Action Note(std::string what) {
    return [this, what] { heard += what; };
  }

  std::vector<std::string> built;
  std::string heard;
};

TEST_F(Shell, ASwitchLastsTwoSecondsAndItsOverlayComesOnTop) {
  SceneLoader& loader = *SceneLoader::instance;
  // One step sets off the start's load of Login, the scene that PreviousScene names once Main has
  // replaced it.
  Step();
  EXPECT_TRUE(loader.IsLoading);
  EXPECT_EQ(loader.CurrentActiveScene, SCENE::None);
  EXPECT_NEAR(TimeToSettle(), 2, 0.05);

  loader.LoadScene(SCENE::Main, SCENE::CurrentScene, true);
  // The overlay accounts for the 0.6 seconds beyond the two of the switch itself.
  EXPECT_NEAR(TimeToSettle(), 2.6, 0.1);
  EXPECT_EQ(loader.PreviousScene, SCENE::Login);
  EXPECT_THAT(Loaded(), ElementsAre("Test", "Main"));
  Step();
  EXPECT_FALSE(root.Find("LoadingOverlay")->IsActive());
}

TEST_F(Shell, SwitchesAskedForMeanwhileRunInTurnAndEachOnce) {
  SceneLoader& loader = *SceneLoader::instance;
  // Login is still loading here, so all three requests have to wait. The second asks for the same
  // switch as the first and is dropped, which is why Main is built once.
  loader.LoadScene(SCENE::Main, SCENE::Login, true);
  loader.LoadScene(SCENE::Main, SCENE::Login, true);
  loader.LoadScene(SCENE::TamselCenter, SCENE::Login, true);
  TimeToSettle();
  EXPECT_THAT(built, ElementsAre("Login", "Main", "TamselCenter"));
  EXPECT_THAT(Loaded(), ElementsAre("Test", "TamselCenter"));

  // The handle turns false when its scene is destroyed. The names alone could not tell a reloaded
  // TamselCenter from one that was never touched.
  const Handle<Scene> before = SceneLoader::GetScene("TamselCenter");
  loader.LoadScene(SCENE::TamselCenter, SCENE::TamselCenter, true);
  TimeToSettle();
  EXPECT_FALSE(before);
  EXPECT_THAT(Loaded(), ElementsAre("Test", "TamselCenter"));
}

TEST_F(Shell, TheLoadingSceneLeadsToTheNamedOne) {
  TimeToSettle();
  SceneLoader::LoadScene("Main", true, "");
  RunFor(0.5);
  EXPECT_EQ(SceneLoader::GetScene("LoadingScreen")->root().GetInChildren<Label>()->text, "Loading... 0%");
  RunFor(1.2);
  EXPECT_THAT(Loaded(), ElementsAre("Test", "Main"));
}

TEST_F(Shell, ASceneButtonAsksFirstAndIsFreedByClosingTheQuestion) {
  TimeToSettle();
  Button& button = kit::PrimaryButton(kit::Stage(root), "Go");
  auto& loader = button.node().Add<LoadSceneButton>(SCENE::B1SL_WetMarket);
  loader.hasConfirmationShield = true;
  // The underscore is the place for the target scene's name.
  loader.confirmationMessage = "To _?";
  const PopupUI& question = PopupManager::instance->panels.twoButtonPopup;
  Step();
  button.Click();
  Step();
  EXPECT_EQ(Part(question, "body").Get<Label>()->text, "To B1SL_WetMarket?");
  EXPECT_FALSE(button.interactable);
  Click(question, "close");
  EXPECT_TRUE(button.interactable);
  // A second click has to open the question again, and only its "button1" starts the switch.
  button.Click();
  Click(question, "button1");
  TimeToSettle();
  EXPECT_THAT(Loaded(), ElementsAre("Test", "B1SL_WetMarket"));
}

TEST_F(Shell, AMessageRunsOnlyItsLatestActionsAndOneOfThemMayShowTheNext) {
  PopupManager& popups = *PopupManager::instance;
  const PopupUI& panel = popups.panels.okPopup;
  // The checkbox's action runs before the OK action: "on ok " when ticked, then "off ok " when
  // not. The second pass also shows that nothing of the first message is left behind.
  for (const bool ticked : {true, false}) {
    popups.Show_OkPopup({.okAction = Note("ok "),
                         .withCheckbox = true,
                         .checkboxTrueAction = Note("on "),
                         .checkboxFalseAction = Note("off ")});
    Part(panel, "checkbox").Get<Toggle>()->SetOn(ticked);
    Click(panel, "button");
    EXPECT_FALSE(panel.IsShown());
  }
  // The panel must be closed before its action runs; closing it afterwards would take the message
  // shown by the action with it. "next" stays out of `heard` because nobody clicks that message.
  popups.Show_OkPopup({.okAction = [&] { popups.Show_OkPopup({.okAction = Note("next")}); }});
  Click(panel, "button");
  EXPECT_TRUE(panel.IsShown());
  EXPECT_EQ(heard, "on ok off ok ");

  // Asking for a scene takes the popups down within the call, before any step.
  SceneLoader::instance->LoadScene(SCENE::Login, SCENE::CurrentScene, true);
  EXPECT_FALSE(popups.IsAnyShown());
}

// A notice that comes while the update is asked for must not take the update's way out with it.
TEST_F(Shell, AMessageAskedMeanwhileWaitsItsTurnUnlessItIsTheSameOrNoLongerTrue) {
  PopupManager& popups = *PopupManager::instance;
  const PopupUI& panel = popups.panels.okPopup;
  const PopupUI& question = popups.panels.twoButtonPopup;
  const auto shownBody = [](const PopupUI& popup) { return Part(popup, "body").Get<Label>()->text; };
  // A message is known by its body. The second "update" replaces the action of the one on screen,
  // so "stale " never runs, and the second "lost" keeps the place of the first, ahead of "weak".
  popups.Show_OkPopup({.body = "update", .okAction = Note("stale ")});
  popups.Show_OkPopup({.body = "lost", .okAction = Note("lost ")});
  popups.Show_OkPopup({.body = "update", .okAction = Note("update ")});
  popups.Show_OkPopup({.body = "weak", .okAction = Note("weak ")});
  popups.Show_OkPopup({.body = "lost", .okAction = Note("lost again ")});
  EXPECT_EQ(shownBody(panel), "update");
  Click(panel, "button");
  EXPECT_EQ(shownBody(panel), "lost");
  // Withdrawing the message on screen runs none of its actions and brings up the next in line.
  popups.Withdraw_OkPopup("lost");
  EXPECT_EQ(shownBody(panel), "weak");
  Click(panel, "button");
  EXPECT_FALSE(panel.IsShown());
  EXPECT_EQ(heard, "update weak ");

  popups.Show_TwoButtonPopup({.header = "h", .body = "first", .button1Action = Note("1 ")});
  popups.Show_TwoButtonPopup({.header = "h", .body = "second", .button2Action = Note("2 ")});
  // Closing the question runs the action of its second button. "first" has none, so nothing is
  // heard; "second" then adds "2 ".
  Click(question, "close");
  EXPECT_EQ(shownBody(question), "second");
  Click(question, "close");
  EXPECT_FALSE(question.IsShown());
  EXPECT_EQ(heard, "update weak 2 ");

  popups.Show_OkPopup({.body = "a"});
  popups.Show_OkPopup({.body = "b"});
  // Drops the waiting "b" along with the shown "a"; otherwise "b" would appear after the click on
  // "c".
  popups.HidePopUps();
  popups.Show_OkPopup({.body = "c"});
  Click(panel, "button");
  EXPECT_FALSE(panel.IsShown());
}

TEST_F(Shell, AnEarlierTimerStillClosesTheButtonlessPopup) {
  PopupManager& popups = *PopupManager::instance;
  popups.Show_ButtonlessPopup({.actionAfterClose = Note("a"), .displayTime = 3});
  RunFor(2);
  // The second popup comes at 2 s and would last until 5 s by itself, but the first one's timer
  // takes it down at 3 s, just before the check at 3.1 s. By 5.1 s both actions have run, in the
  // order they were asked for.
  popups.Show_ButtonlessPopup({.actionAfterClose = Note("b"), .displayTime = 3});
  RunFor(1.1);
  EXPECT_FALSE(popups.IsAnyShown());
  RunFor(2);
  EXPECT_EQ(heard, "ab");
}

TEST_F(Shell, AToastShownAgainStartsOverAndDropsItsFirstAction) {
  ToastPrompt& toast = AddToast(kit::Stage(root), "Hello");
  toast.Show(2, Note("first"));
  RunFor(1);
  toast.Show(2, Note("second"));
  // The restart takes the toast back to invisible at once instead of going on from its present
  // opacity.
  EXPECT_EQ(toast.node().Get<OpacityGroup>()->alpha, 0);
  // Counted from the second Show, the toast is still there after 2.7 s and gone after 2.9 s, so it
  // outlasts the 2 s asked for by less than a second.
  RunFor(2.7);
  EXPECT_TRUE(toast.node().IsActive());
  RunFor(0.2);
  EXPECT_FALSE(toast.node().IsActive());
  EXPECT_EQ(heard, "second");
}

TEST_F(Shell, AToastDoesNotComeBackWithAScreenThatWasHiddenUnderIt) {
  Node& stage = kit::Stage(root);
  ToastPrompt& toast = AddToast(stage, "Hello");
  toast.Show(2);
  RunFor(1);
  // Hiding the stage interrupts the toast halfway. Its opacity must end at zero even though its
  // node becomes active again with the stage.
  stage.SetActive(false);
  stage.SetActive(true);
  RunFor(3);
  EXPECT_EQ(toast.node().Get<OpacityGroup>()->alpha, 0);
}

}  // namespace
