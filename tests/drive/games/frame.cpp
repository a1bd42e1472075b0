// The tour of what all games share.
#include "tests/drive/device_steps.h"
#include "tests/drive/game_steps.h"
#include "training/activity/activity_scene.h"

namespace {

const TourStop FRAME("frame", [](Driver& driver) {
  // The code goes into the options before the app starts again, and the same digits are typed into
  // the field further down.
  driver.Restart([](DriverOptions& options) { options.config.accessCode = "2468"; });
  OpenGame(driver, {LocationID::A2SR});
  driver.Tap("Game_Start");
  driver.SettledShot("ready");
  driver.Tap("Countdown");
  driver.SettledShot("countdown");
  StartGame(driver);
  driver.Tap("Pause");
  driver.SettledShot("pause");
  driver.Tap("PauseMenu/Game_BackToCentre");
  driver.SettledShot("leave");
  // Leaving is declined here, and the pause menu's own button then resumes the game for the
  // headband steps.
  driver.Tap("button2");
  driver.Tap("Game_Resume");

  // Three of the four contacts are dropped to bring up the notice. All four are restored before
  // its button is tapped.
  Steer(driver, &standins::DeviceControls::contact, std::array{true, false, false, false});
  driver.WaitToSee("AdjustHeadband");
  driver.SettledShot("adjust");
  Steer(driver, &standins::DeviceControls::contact, std::array{true, true, true, true});
  driver.Tap("AdjustHeadband/OK");

  driver.Tap("Pause");
  driver.Tap("Game_Menu");
  driver.RunFor(1);
  // Five taps on the emblem come before the field for the code.
  for (int tap = 0; tap < 5; ++tap) driver.Tap("Emblem");
  driver.Fill("AccessCode_Hint", "2468");
  driver.PressKey(Key::Enter);
  driver.WaitToSee("DebugTools");
  for (int page = 1; page <= 4; ++page) {
    driver.SettledShot(fmt::format("debug_{}", page));
    if (page < 4) driver.Tap("NextPage");
  }

  driver.ShowAlone([](Node& root) {
    BuildBrokenGameScene(root, "levels/dimsum.csv, row 4: Hidden is 9, not a whole number from 1 to 5");
  });
  // The broken scene is expected to report a problem of its own, and the entry it added last is
  // taken off so that it does not count against the tour.
  driver.problems.pop_back();
  driver.Shot("broken_table");
});

}  // namespace
