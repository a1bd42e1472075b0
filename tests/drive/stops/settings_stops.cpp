// The settings window with every entry that a hub gives it, and the access-code panel.
#include "foundation/controls/button_secret_scene.h"
#include "foundation/kit/kit.h"
#include "foundation/settings/settings_scene.h"
#include "tests/drive/registry.h"

namespace {

// Shows the window twice: first with all three entries, then with the link alone, which is how it
// looks to somebody signed out. In the language list, one search text finds something and the
// other nothing.
const TourStop SETTINGS("settings", [](Driver& driver) {
  driver.ShowAlone([](Node& root) {
    // Stands for the pages that a hub would fill in; the entries show because a function is given,
    // even one that adds nothing.
    const auto leaveBlank = [](Node&) {};
    AddSettingsWindow(root, {"https://example.com", leaveBlank, leaveBlank}).ShowWindow();
  });
  driver.SettledShot("home");
  driver.Tap("Settings_Language");
  driver.SettledShot("languages");
  driver.Fill("Settings_Search", "chin");
  driver.SettledShot("search");
  driver.Fill("Settings_Search", "xyz");
  driver.SettledShot("no_match");
  driver.ShowAlone([](Node& root) { AddSettingsWindow(root, {"https://example.com"}).ShowWindow(); });
  driver.SettledShot("signed_out");
});

const TourStop ACCESS_CODE("access_code", [](Driver& driver) {
  driver.ShowAlone([](Node& root) {
    Button& guarded = kit::IconButton(kit::Stage(root, "shell/hub_backdrop"), "Guarded", "build");
    guarded.node().Add<ButtonSecret>(AddAccessCodeGuard(root, "1234"), Action());
  });
  // Five taps bring up the code panel. The code entered next differs from the "1234" given to the
  // guard, so the panel shows its refusal.
  for (int tap = 0; tap < 5; ++tap) driver.Tap("Guarded");
  driver.Fill("AccessCode_Hint", "0000");
  driver.Tap("AccessCode/OK");
  driver.SettledShot("wrong");
});

}  // namespace
