/*
 * Checks the settings from both ends: the service that loads, saves and announces them, and the
 * window in which a user changes them. Choices go through SettingsManager, which holds them until
 * a later frame, saves them through its store and tells listeners about a new language. The
 * service test swaps in a store that records each save, while the window tests drive the whole app
 * and can restart it to see what was kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/settings/settings_scene.h"
#include "foundation/settings/text_search.h"
#include "foundation/text/text_manager.h"
#include "tests/drive/driver.h"
#include "tests/support/test_engine.h"

namespace {

using enum Language;
using testing::ElementsAre;

// The manager owns the store, so the saves are kept in a vector outside that the test can still
// read. That vector must outlive the manager.
struct RecordingStore final : SettingsStore {
  explicit RecordingStore(std::vector<SettingsValues>& saves) : saves(saves) {}

  SettingsValues Load() override { return {DE, 0.25f, true}; }
  void Save(const SettingsValues& values) override { saves.push_back(values); }

  std::vector<SettingsValues>& saves;
};

TEST(SettingsService, TheLastChoiceOfAFrameIsSavedOnceAndOnlyANewLanguageIsAnnounced) {
  // Declared before the engine, so it is destroyed after it and a late save would still find it.
  std::vector<SettingsValues> saves;
  TestEngine test;
  auto& manager = test.root.Add<SettingsManager>(std::make_unique<RecordingStore>(saves));
  int announced = 0;
  manager.e_OnLanguageChanged.Add(test.listener, [&] { ++announced; });
  test.Step();
  // The loaded language is announced once at the start, so listeners need no separate first
  // update.
  EXPECT_EQ(announced, 1);

  // Both choices fall in the same frame, so Thai alone is saved and announced. The later volume
  // change is saved too but announces nothing, which leaves two saves and two announcements.
  for (const Language language : {JP, TH}) {
    manager.SetLanguage(language);
    manager.ApplyEditedSettings();
  }
  test.Step(3);
  manager.AdjustAudio(0.5f);
  test.Step(3);
  EXPECT_THAT(saves, ElementsAre(SettingsValues{TH, 0.25f, true}, SettingsValues{TH, 0.5f, true}));
  EXPECT_EQ(announced, 2);
}

struct SettingsWindow : testing::Test {
  SettingsWindow() {
    driver.ShowAlone([](Node& root) {
      // Only a profile panel is supplied. The window must then offer no entry for deleting the
      // account.
      const auto buildProfile = [](Node& panel) { panel.AddChild("Profile"); };
      AddSettingsWindow(root, {"https://www.maker.example/bike", buildProfile}).ShowWindow();
    });
  }

  std::vector<Language> Listed() const {
    std::vector<Language> listed;
    // Filtering hides buttons and does not remove them, so the list is read from those still
    // active, in their order on screen.
    for (const LanguageButton* button : driver.Get<SettingsUI>().languageButtonList)
      if (button->node().IsActive()) listed.push_back(button->LangID());
    return listed;
  }

  Driver driver;
};

TEST_F(SettingsWindow, ChoicesTakeEffectAtOnceAndSurviveARestart) {
  driver.RunFor(1);
  Node& slider = driver.WaitToSee("Volume");
  // A fifth of the way along the slider's track is a volume of 0.2, the value expected below.
  driver.Drag(slider, slider.children().front()->WorldBox().At({0.2f, 0.5f}));
  driver.Tap("Settings_Mute");
  driver.Tap("Settings_Language");
  driver.Tap("Language_DE");
  driver.Step(3);
  EXPECT_TRUE(driver.SeesText("Sprache"));
  EXPECT_TRUE(driver.SeesText("Japanisch"));
  EXPECT_TRUE(driver.SeesText("日本語"));
  EXPECT_FALSE(driver.Sees("LoadingPopup/Popup"));

  // The first pass checks the running app, the second what a fresh start loads from storage.
  for (const bool restarted : {false, true}) {
    if (restarted) driver.Restart();
    EXPECT_EQ(Localized("Settings"), "Einstellungen") << restarted;
    EXPECT_FLOAT_EQ(AudioManager::instance->SFXVol, 0.2f) << restarted;
    EXPECT_TRUE(AudioManager::instance->mute) << restarted;
  }
}

TEST_F(SettingsWindow, TheSearchFindsALanguageByItsNameInAnyLanguage) {
  driver.Tap("Settings_Language");
  // These are names for German in several languages, whole or in part. Case must not matter beyond
  // ASCII either, as in "ALEMÁN" and "NÉMET".
  for (const char* typed : {"DEU", "alemán", "ALEMÁN", "NÉMET", "德语", "เยอรมัน"}) {
    driver.Fill("Settings_Search", typed);
    EXPECT_THAT(Listed(), ElementsAre(DE)) << typed;
  }
  driver.Fill("Settings_Search", "ispanyolca");
  EXPECT_THAT(Listed(), ElementsAre(ES));
  driver.Fill("Settings_Search", "cHI");
  driver.Get<TextSearch>().CheckText();
  EXPECT_THAT(Listed(), ElementsAre(CN, ZH_TW));

  driver.Fill("Settings_Search", "Klingon");
  EXPECT_TRUE(driver.Sees("Settings_NoMatch"));
  // Leaving and returning must clear the search, or the list would still be empty and the notice
  // still shown.
  driver.Tap("Back");
  driver.Tap("Settings_Language");
  EXPECT_EQ(Listed().size(), LANGUAGES.size());
  EXPECT_FALSE(driver.Sees("Settings_NoMatch"));

  // In Turkish the name for Spanish begins with a dotted capital İ, which simple lower-casing does
  // not turn into a plain i. The typed "isp" must find it all the same.
  driver.Tap("Language_TR");
  driver.Step(3);
  driver.Fill("Settings_Search", "isp");
  driver.Get<TextSearch>().CheckText();
  EXPECT_THAT(Listed(), ElementsAre(ES));
}

TEST_F(SettingsWindow, OnlyPanelsThatWereBuiltAreOfferedAndBackLeadsOutStepByStep) {
  EXPECT_FALSE(driver.Sees("Settings_DeleteAccount"));
  driver.Tap("Settings_Profile");
  EXPECT_TRUE(driver.Sees("Profile"));
  // The first Back closes only the panel and returns to the settings; the second closes the
  // window.
  driver.Tap("Back");
  EXPECT_TRUE(driver.Sees("Volume") && !driver.Sees("Profile"));
  driver.Tap("Back");
  EXPECT_FALSE(driver.Sees("SettingsWindow"));
}

TEST_F(SettingsWindow, TheMakersSiteOpensInTheCurrentLanguageWhereItHasIt) {
  for (const Language language : {JP, ZH_TW, DE}) {
    // Set directly, without saving or announcing, because only the address built at the tap is of
    // interest.
    SettingsManager::instance->settings.currentLanguage = language;
    driver.Tap("Settings_WebSite");
  }
  // The language goes in as the first part of the path. Traditional Chinese gets the zh-cn page,
  // and German, which has no page of its own, the address as configured.
  EXPECT_THAT(driver.android.openedUrls,
              ElementsAre("https://www.maker.example/ja-jp/bike", "https://www.maker.example/zh-cn/bike",
                          "https://www.maker.example/bike"));
}

}  // namespace
