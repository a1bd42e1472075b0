// The device screens and prompts, driven by taps in the whole app.
#include <gtest/gtest.h>

#include "devices/bridge/permissions.h"
#include "devices/connection/magene_connection_manager.h"
#include "devices/guide/video_player_manager.h"
#include "devices/indicators/indicators_scene.h"
#include "devices/indicators/signals_ui.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/pairing/device_card_ui.h"
#include "devices/qr/qr_scanner.h"
#include "devices/running_activity.h"
#include "devices/signal_check/signal_quality_check.h"
#include "engine/ui/screen.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/ride_steps.h"

namespace {

using namespace standins;

// Looked up at each call rather than kept, because a test may restart the app or build several
// drivers, and a kept reference could point to an old manager.
QHX_Manager& Band() { return *QHX_Manager::instance; }
MGS_Manager& Sensor() { return *MGS_Manager::instance; }

// The fixture is itself the driver, so tests tap, look and let time pass directly. It starts on
// the pairing screens, without the rest of the app's flow.
class Pairing : public testing::Test, public Driver {
 protected:
  Pairing() { ShowPairingAlone(*this); }

  // Waits for the message and answers it.
  void ExpectMessage(std::string_view key) {
    WaitFor(key, [&] { return SeesText(key); });
    DismissPopups();
  }

  // Leaves the headband's screen open, with the band saved and not connected.
  void OpenWithSavedBand() {
    // This connects both devices, so the sensor is still connected afterwards; a test that wants
    // it gone disconnects it itself. The band's own disconnect message is answered before the next
    // tap.
    ConnectDevices(*this);
    Band().DisconnectKB();
    ExpectMessage("Popup_VudoziderDisconnected");
    Tap("KB");
  }

  void OpenCheck() {
    OpenWithSavedBand();
    TapCardOf(*this, HEADBAND);
    WaitToSee("ContactCheck");
  }

  // Leaving the screen and opening it again is the check itself, as both taps need a free way. The
  // headband's screen is open again at the end, so a loop can go on from there.
  void ExpectUsableHeadbandScreen() {
    RunFor(1);
    // Each message that came meanwhile has its turn.
    for (int message = 0; message < 3 && DismissPopups(); ++message) Step(2);
    Tap("HeadbandScreen/Back");
    Tap("KB");
  }
};

TEST_F(Pairing, ANewUserPairsBothDevicesFindsThemAgainAfterARestartAndForgetsThem) {
  Tap("KB");
  PairHeadband(*this, PairBy::QrCode);
  EXPECT_FALSE(app().simulatedCamera->IsPlaying());
  Tap("Cad");
  PairSensor(*this);
  EXPECT_TRUE(Band().IsValid() && Band().GetReceiveEEGState() && Sensor().IsConnected());

  // The pairing has to survive the restart without doubling: pairing the same band again leaves
  // one saved device, not two.
  Restart();
  ShowPairingAlone(*this);
  Tap("KB");
  PairHeadband(*this);
  Tap("Cad");
  PairSensor(*this);
  EXPECT_EQ(VudozIderConnectionManager::instance->GetSavedConnections().GetSavedDevices().size(), 1u);

  for (const auto& [button, gone, none] : {std::tuple{"KB", "Popup_VudoziderDisconnected", "Headband_None"},
                                           {"Cad", "Popup_SensorDisconnected", "Sensor_None"}}) {
    Tap(button);
    Tap("Device_Forget");
    Tap("TwoButtonPopup/button1");
    ExpectMessage(gone);
    EXPECT_TRUE(Sees(none));
    // With nothing paired there is nothing to finish, so the button is there but takes no tap.
    EXPECT_FALSE(CanTap(*Find("Device_Done")));
    Tap("Back");
  }
  EXPECT_TRUE(problems.empty());
}

TEST_F(Pairing, TheSavedCardFollowsItsBand) {
  OpenWithSavedBand();
  EXPECT_TRUE(SeesText("NotConnected"));
  Steer(*this, &DeviceControls::headbandsInReach, false);
  // The card learns of the absence only as the search goes on, hence a wait rather than an
  // immediate check.
  WaitFor("the band to be missed", [&] { return SeesText("NotAvailableText"); });
  TapCardOf(*this, HEADBAND);
  ExpectMessage("Popup_VudoziderInactive");

  Steer(*this, &DeviceControls::headbandsInReach, true);
  RunFor(1.5);
  TapCardOf(*this, HEADBAND);
  // One step only, to catch the card while the attempt is still under way; more time could let it
  // finish.
  Step();
  EXPECT_TRUE(SeesText("Connecting"));
  // During an attempt the band can be neither forgotten nor left by the Back button.
  EXPECT_FALSE(Sees("Device_Forget"));
  EXPECT_FALSE(CanTap(*Find("HeadbandScreen/Back")));
}

TEST(DeviceCard, TheBatteryGaugeFillsInQuarters) {
  // The quarters round to the nearest, and a tie goes to the even one: 62.5 / 25 = 2.5 becomes 2,
  // so 0.5, while 87.5 / 25 = 3.5 becomes 4, so 1. Above 100 the gauge stays full.
  for (const auto& [percent, fill] : {std::pair{62.f, 0.5f}, {63, 0.75f}, {62.5f, 0.5f}, {87.5f, 1}, {140, 1}})
    EXPECT_EQ(BatteryGaugeFill(percent), fill) << percent;
}

TEST_F(Pairing, ASearchThatCannotStartSaysWhy) {
  Tap("KB");
  Steer(*this, &DeviceControls::bluetoothVersion, "4.2");
  Tap("Headband_Add");
  ExpectMessage("BluetoothCompatibilityDesc");
  // This key switches Bluetooth off, and the same key below switches it on again. The version is
  // still 4.2, yet with Bluetooth off the other message comes.
  PressKey(Key('b'));
  Tap("Headband_Add");
  ExpectMessage("Popup_DeviceCheck");
  PressKey(Key('b'));
  ConnectDevices(*this);
  Get<SignalQualityCheck>().ToggleSensorContactCheckPanel(false);
  Tap("Headband_Add");
  // A band that is connected bars the search for another one, so the search screen must not open.
  ExpectMessage("Popup_ConnectToNewVudozider");
  EXPECT_FALSE(Sees("HeadbandSearch"));
}

TEST_F(Pairing, ABandThatLeftAfterTheSearchIsSearchedForAgain) {
  Tap("KB");
  SearchForHeadbands(*this);
  Steer(*this, &DeviceControls::headbandsInReach, false);
  RunFor(7);
  // The card of the found band is still listed after the band has gone. Tapping it gives the
  // message and starts a new search, which ends with nothing found.
  TapCardOf(*this, HEADBAND);
  ExpectMessage("Popup_VudoziderInactive");
  EXPECT_TRUE(Sees("Searching"));
  WaitToSee("NothingFound");
}

TEST_F(Pairing, AFirstGenerationBandNeedsNoCheck) {
  Tap("KB");
  SearchForHeadbands(*this);
  // After Proceed comes Done at once, with no contact or signal check in between.
  TapCardOf(*this, FIRST_GENERATION_HEADBAND);
  Tap("Proceed");
  Tap("Device_Done");
  EXPECT_EQ(Band().GetConnectedAddress(), FIRST_GENERATION_HEADBAND.Address());
}

TEST_F(Pairing, NoFaultOfAnAttemptLeavesTheScreenBlocked) {
  // An attempt that fails, one that gets no answer, and Bluetooth going off.
  const std::function<void()> faults[] = {
      [&] { Steer(*this, &DeviceControls::connectionsToFail, 1); },
      [&] { Steer(*this, &DeviceControls::connectionsToIgnore, 1); },
      [&] { plugin().SetBluetooth(false); },
  };
  OpenWithSavedBand();
  // Without the sensor, only the band's messages can turn up below when Bluetooth goes off.
  Sensor().Disconnect();
  ExpectMessage("Popup_SensorDisconnected");
  for (const bool fromSearch : {false, true}) {
    for (const auto& fault : faults) {
      if (fromSearch) SearchForHeadbands(*this);
      // From the search it is the other band, since HEADBAND is already saved. The fault comes
      // after the tap, so it strikes an attempt that has begun.
      TapCardOf(*this, fromSearch ? FIRST_GENERATION_HEADBAND : HEADBAND);
      fault();
      ExpectMessage("Popup_ConnectionLongTryAgain");
      ExpectUsableHeadbandScreen();
      // Needed after the third fault and harmless after the others, so each round starts with
      // Bluetooth on.
      plugin().SetBluetooth(true);
      RunFor(1);
    }
  }
}

TEST_F(Pairing, TheConnectedSensorScreenShowsOnlyALiveLink) {
  ShowPairingAlone(*this, true);
  Tap("Cad");
  EXPECT_FALSE(Sees("DeviceCard"));
  Tap("Sensor_Add");
  TapCardOf(*this, SENSOR);
  Tap("Proceed");
  EXPECT_TRUE(SeesText("SIM01"));
  Tap("Device_Disconnect");
  ExpectMessage("Popup_SensorDisconnected");
  // Unlike the band, which keeps a card marked as not connected, a sensor without a link has no
  // card at all.
  EXPECT_FALSE(Sees("DeviceCard"));
}

TEST(QrText, HoldsAnAddressAfterItsLastMarker) {
  // Text before the marker, slashes and a space at the end are ignored, and the last of two
  // markers counts.
  for (const char* text : {"kb02AA:BB:CC:DD:EE:FF", "x/kb/02/AA:BB:/CC:DD:EE:FF", "kb02 no kb02 AA:BB:CC:DD:EE:FF "})
    EXPECT_EQ(AddressInQrCode(text), "AA:BB:CC:DD:EE:FF") << text;
  // No marker, nothing after it, five pairs instead of six, or dashes for colons: none of these
  // holds an address.
  for (const char* text : {"", "AA:BB:CC:DD:EE:FF", "kb02", "kb02AA:BB:CC:DD:EE", "kb02AA-BB-CC-DD-EE-FF"})
    EXPECT_FALSE(AddressInQrCode(text)) << text;
}

TEST_F(Pairing, WithoutACameraTheListStillWorks) {
  android.refusedPermissions = {permission::CAMERA};
  Tap("KB");
  SearchForHeadbands(*this);
  Tap("Found/QR_Scan");
  Tap("Found/QR_Scan");
  ExpectMessage("QR_NoCameraPermission");
  // Two taps, but the permission is asked for only once; the refusal then leads to the message.
  EXPECT_EQ(std::ranges::count(android.requestedPermissions, permission::CAMERA), 1);

  android.granted.insert(permission::CAMERA);
  // Permission is there now but the camera does not work, which has a message of its own. The list
  // below must still take a tap.
  app().simulatedCamera->works = false;
  Tap("Found/QR_Scan");
  ExpectMessage("QR_NoCamera");
  TapCardOf(*this, HEADBAND);
  WaitToSee("Proceed");
}

TEST_F(Pairing, TheScannerGoesOnAfterAWrongCodeAndClosesWithItsScreen) {
  android.granted.insert(permission::CAMERA);
  app().simulatedCamera->code = "https://example.org";
  Tap("KB");
  SearchForHeadbands(*this);
  Tap("Found/QR_Scan");
  WaitToSee("IncorrectQR");
  // The scanner has to go on looking after the wrong code, or this second hint would never come.
  app().simulatedCamera->code.reset();
  WaitToSee("NoCode");

  // Switching Bluetooth off closes the search and its scanner along with it, so the camera must
  // stop. After the second press a new search must not bring the scanner back.
  PressKey(Key('b'));
  Step(2);
  EXPECT_FALSE(app().simulatedCamera->IsPlaying());
  PressKey(Key('b'));
  SearchForHeadbands(*this);
  TapCardOf(*this, HEADBAND);
  EXPECT_FALSE(Sees("Scanner"));
}

TEST_F(Pairing, TheGuidePausesEndsAndPlaysAgain) {
  Tap("KB");
  auto& player = Get<VideoPlayerManager>();
  Tap("Video");
  Tap("Pause");
  // This is the time left, which counts down while the guide plays. It must stand still for the 20
  // s of the pause.
  const double left = player.videoDuration;
  RunFor(20);
  EXPECT_EQ(player.videoDuration, left);
  Tap("Pause");
  // Stops half a second short of the end, where the button cannot be tapped yet; the next tap
  // therefore has to wait for the guide to finish.
  RunFor(left - 0.5);
  EXPECT_FALSE(CanTap(*Find("Guide_PlayAgain")));
  Tap("Guide_PlayAgain");
  EXPECT_GT(player.videoDuration, left);

  // A sound file cannot play as a video, so the guide has to say so and leave the screen usable.
  player.videoClips = {"sounds/Pop.ogg"};
  player.ButtonPressVudoziderGuide2();
  EXPECT_TRUE(Sees("Guide_CannotPlay"));
  Tap("Video");
  ExpectUsableHeadbandScreen();
}

TEST(Guide, IsSubtitledAndChineseForBothChineseLanguages) {
  for (const auto& [language, chinese] :
       {std::pair{Language::CN, true}, {Language::ZH_TW, true}, {Language::JP, false}}) {
    Driver driver({.language = language});
    ShowPairingAlone(driver);
    driver.Tap("KB");
    driver.RunFor(5);
    EXPECT_TRUE(driver.SeesText("2. " + Localized("Guide_ClearForehead")));

    auto& player = driver.Get<VideoPlayerManager>();
    // Only the Chinese clips are spoilt, so the failure shows exactly in those languages that use
    // them.
    player.chineseVideoClips = {"sounds/Pop.ogg"};
    player.ButtonPressVudoziderGuide2();
    EXPECT_EQ(driver.Sees("Guide_CannotPlay"), chinese);
  }
}

using SignalCheck = Pairing;

TEST_F(SignalCheck, ContactMustHoldWithoutABreakAndHelpComesEveryHalfMinute) {
  OpenCheck();
  for (const char* popup : {"ContactHelp", "ContactHelp", "ContactUs", "ContactHelp"}) {
    for (int second = 0; second < 28; ++second) {
      // The fourth electrode lets go in every fifth second, so contact never holds for longer than
      // four seconds and the step cannot be passed.
      Steer(*this, &DeviceControls::contact, std::array{true, true, true, second % 5 != 0});
      RunFor(1);
    }
    Steer(*this, &DeviceControls::contact, std::array{true, true, true, false});
    // After 28 s neither help nor the next step may have come; help must then follow within 3 s.
    // Because the message stays open for 10 s and the next round again expects 28 quiet seconds,
    // the half minute has to start at the OK.
    ASSERT_FALSE(Sees(popup) || Sees("SignalCheck"));
    WaitToSee(popup, 3);
    RunFor(10);
    Tap(fmt::format("{}/OK", popup));
  }
}

TEST_F(SignalCheck, DoneIsOfferedOnlyWhileEveryImpedanceIsInRange) {
  OpenCheck();
  WaitToSee("SignalCheck");
  // Both ends of the range count as good. 800,499 does not, although it would round to the same
  // 800 thousand.
  for (const auto& [ohms, good] : {std::pair{99'999.f, false}, {100'000, true}, {800'499, false}, {800'000, true}}) {
    Steer(*this, &DeviceControls::impedanceOhms, ohms);
    RunFor(6.5);
    EXPECT_EQ(Sees("Check_Done"), good) << ohms;
  }

  SignalQualityCheck::ClickProceedUseFrontElectrodesButton();
  // This replaces all the controls, so the impedance set above is gone as well. With the front
  // electrodes chosen, the two missing contacts must not matter.
  plugin().Steer([](DeviceControls& controls) { controls = {.contact = {true, true, false, false}}; });
  RunFor(2);
  EXPECT_TRUE(Sees("Check_Done"));

  Steer(*this, &DeviceControls::quiet, true);
  RunFor(10);
  EXPECT_TRUE(Sees("Check_Done") && plugin().Controls().quiet) << "no quiet reconnect cuts into the check";
}

TEST_F(SignalCheck, ContactLostWhileMeasuringIsNamedAndLeadsBackToTheContactStep) {
  OpenCheck();
  WaitToSee("SignalCheck");
  // High, but below the 3 million that the wait further down takes as the mark of an electrode off
  // the skin.
  Steer(*this, &DeviceControls::impedanceOhms, 2'500'000.f);
  RunFor(4);
  EXPECT_FALSE(Sees("ContactLost")) << "an electrode that sits badly still touches";
  // An empty value ends the fixed impedance, so that the contact alone decides again.
  Steer(*this, &DeviceControls::impedanceOhms, std::optional<float>());
  RunFor(1);
  Steer(*this, &DeviceControls::contact, std::array{true, true, false, true});
  WaitFor("the band to measure it", [] { return Band().GetEEGImpedance()[2] > 3e6; });
  // The loss may not be named after 1.5 s but must be after 2.5 s, so a short flicker passes
  // unnoticed.
  RunFor(1.5);
  EXPECT_FALSE(Sees("ContactLost")) << "a flicker is no loss";
  RunFor(1);
  EXPECT_TRUE(Sees("ContactLost/OK"));
  // The usual help must not come on top while this message is open, however long it waits.
  RunFor(30);
  EXPECT_FALSE(Sees("SignalHelp") || Sees("ContactUs"));
  Tap("ContactLost/OK");
  WaitToSee("ContactCheck");
  EXPECT_FALSE(Sees("SignalCheck"));
  RunFor(6);
  EXPECT_TRUE(Sees("ContactCheck")) << "the band must be back in contact mode, where it shows the loss";
  Steer(*this, &DeviceControls::contact, std::array{true, true, true, true});
  WaitToSee("SignalCheck", 10);
  WaitToSee("Check_Done", 10);
}

TEST_F(SignalCheck, ALostAcknowledgementIsMadeUpForByAResend) {
  OpenCheck();
  WaitToSee("Check_Done");
  // Set only once Done is on offer, so the acknowledgement that gets lost is the one that Done
  // waits for.
  Steer(*this, &DeviceControls::acknowledgementsToSkip, 1);
  Tap("Check_Done");
  // At 3.9 s the wait still shows and at 4.9 s the screen has closed, so the resend falls in
  // between.
  RunFor(3.9);
  EXPECT_TRUE(Sees("CheckWait"));
  RunFor(1);
  EXPECT_FALSE(Sees("HeadbandScreen"));
}

TEST(SilentBand, EndsEveryWaitOfTheCheckInAMessageThatLeadsBack) {
  // From which screen on, and after how long, the band acknowledges nothing.
  for (const auto& [screen, delay] :
       {std::pair{"ContactCheck", 0.}, {"ContactCheck", 0.15}, {"ContactCheck", 3}, {"Check_Done", 0}}) {
    SCOPED_TRACE(fmt::format("{} + {} s", screen, delay));
    Driver driver;
    ConnectDevices(driver);
    Band().DisconnectKB();
    // Lets the disconnect's message come up, so that it can be dismissed before the first tap.
    driver.Step(2);
    ShowPairingAlone(driver);
    driver.DismissPopups();
    driver.Tap("KB");
    TapCardOf(driver, HEADBAND);
    driver.WaitToSee(screen);
    driver.RunFor(delay);
    // Far more than the check will ask for, so the band stays silent for the rest of the round.
    Steer(driver, &DeviceControls::acknowledgementsToSkip, 1000);
    if (driver.Sees("Check_Done")) driver.Tap("Check_Done");

    // The limit of 24 s leaves room for resends before the check gives up. It then also lets go of
    // the band, as the connection test below shows.
    driver.WaitToSee("OkPopup/button", 24);
    EXPECT_TRUE(driver.SeesText("PleaseTryAgain"));
    driver.RunFor(1);
    EXPECT_FALSE(driver.Sees("CheckWait"));
    driver.DismissPopups();
    driver.Step(2);
    // Each message that came meanwhile has its turn.
    for (int message = 0; message < 3 && driver.DismissPopups(); ++message) driver.Step(2);
    EXPECT_FALSE(Band().IsConnected());
    driver.Tap("HeadbandScreen/Back");
  }
}

TEST_F(SignalCheck, ClosesForGoodWhenBluetoothGoesOffInTheMiddleOfAWait) {
  OpenCheck();
  // Streaming has just been switched on, so Bluetooth goes off while the check is waiting for the
  // band.
  WaitFor("the switch to impedance", [] { return Band().GetReceiveEEGState(); });
  plugin().SetBluetooth(false);
  // Longer than the 24 s in which a silent band brings up its message, so a timer left running
  // would show itself.
  RunFor(25);
  EXPECT_FALSE(Sees("ContactCheck") || Sees("SignalCheck") || SeesText("PleaseTryAgain"));
  ExpectUsableHeadbandScreen();
}

// A game in play with both devices connected and wanted. Automatic connecting is on for both, so a
// lost link can return untouched; the prompt's way back only sets a flag here.
class InActivity : public testing::Test, public Driver {
 protected:
  InActivity() {
    ConnectDevices(*this);
    ShowAlone([this](Node& root) {
      auto& modes = *ApplicationManager::instance;
      modes.useVudozIder = modes.controlBikeViaSensor = modes.isDemo = true;
      VudozIderConnectionManager::instance->AutoConnectEnabled = true;
      MageneConnectionManager::instance->AutoConnectEnabled = true;
      root.Add<RunningActivity>(RunningActivity::Kind::Game, [] { return true; });
      AddHeadbandLights(kit::Stage(root));
      AddDevicePrompts(root, [this] { returnedToHub = true; });
    });
  }

  bool returnedToHub = false;
};

TEST_F(InActivity, EachLostLinkComesBackWithoutATouch) {
  // The first key cuts the band's link, the second the sensor's.
  for (const auto& [key, prompt] : {std::pair{'h', "HeadbandPrompt"}, {'j', "SensorPrompt"}}) {
    PressKey(Key(key));
    WaitToSee(fmt::format("{}/Reconnecting", prompt), 1);
    EXPECT_FALSE(Sees("OkPopup/button")) << "in a game, the prompt is the one message";
    WaitToSee(fmt::format("{}/Reconnected", prompt), 14);
    // The good news must still be there after this time, as it waits for its OK; only then does
    // the veil go.
    RunFor(3.5);
    Tap(fmt::format("{}/Reconnected/OK", prompt));
    EXPECT_FALSE(Sees(fmt::format("{}/Veil", prompt)));
  }
}

TEST(OnARide, ABandThatCameBackStreamsAgain) {
  Driver driver;
  OpenCity(driver);
  SetOff(driver);
  driver.plugin().DropLink(ConnectionType::Headband);
  // The new rate is set after the link has dropped, so reading 101 proves that data flows over the
  // new link.
  Steer(driver, &DeviceControls::heartRate, 101);
  driver.WaitToSee("HeadbandPrompt/Reconnected");
  EXPECT_TRUE(driver.RunUntil([] { return Band().GetHeartRate() == 101; }, 2));
}

TEST_F(InActivity, WithBothAwayTheHeadbandsPromptComesFirstAndOffersTheWayBack) {
  PressKey(Key('b'));
  // Just short of the 15 s or so after which the way back is offered. The tap below then waits for
  // the button.
  RunFor(14.5);
  EXPECT_TRUE(SeesText("BluetoothTurnedOff"));
  EXPECT_FALSE(Sees("Device_BackToCenter"));
  DismissPopups();
  Tap("HeadbandPrompt/Device_BackToCenter");
  EXPECT_TRUE(returnedToHub);

  PressKey(Key('b'));
  // The links return on their own once Bluetooth is back. Each device then has good news to
  // answer, one after the other.
  WaitFor("both devices", [] { return Band().IsConnected() && Sensor().IsConnected(); });
  RunFor(3.5);
  // The good news waits for its OK.
  for (int shown = 0; shown < 2 && Sees("Reconnected/OK"); ++shown) Tap("Reconnected/OK");
  EXPECT_FALSE(Sees("DevicePrompts/Veil"));
}

// Bluetooth going off brings the prompt and the message together; neither covers the other, and Bluetooth coming
// back takes the message away, so that only the good news is left to answer.
TEST_F(InActivity, TheBluetoothMessageStandsClearOfThePromptAndGoesWhenBluetoothIsBack) {
  const auto expectApart = [this](std::string_view when) {
    const Box message = PopupManager::instance->panels.okPopup2.Panel().WorldBox();
    const Box prompt = WaitToSee("HeadbandPrompt/Reconnecting").WorldBox();
    EXPECT_FALSE(message.Overlaps(prompt)) << when;
    // The boxes being apart is not enough: whatever lies topmost at the message's centre must be
    // the message itself, or it could not be tapped.
    EXPECT_TRUE(Screen::Current().HitTest(message.Center())->IsWithin(*Find("OkPopup2"))) << when;
  };
  PressKey(Key('b'));
  WaitFor("the message", [this] { return SeesText("BluetoothTurnedOff"); });
  RunFor(1);
  expectApart("while the prompt waits");
  RunFor(15);
  ASSERT_TRUE(Sees("HeadbandPrompt/Device_BackToCenter"));
  expectApart("with the way back offered");

  PressKey(Key('b'));
  WaitFor("both devices", [] { return Band().IsConnected() && Sensor().IsConnected(); });
  RunFor(1);
  EXPECT_FALSE(SeesText("BluetoothTurnedOff"));
  EXPECT_FALSE(Sees("OkPopup2/button"));
  for (int shown = 0; shown < 2 && Sees("Reconnected/OK"); ++shown) Tap("Reconnected/OK");
  EXPECT_FALSE(Sees("DevicePrompts/Veil") || PopupManager::instance->IsAnyShown());
  // The panel's box can be read while it is hidden, which shows that its place has been put back
  // for the next message.
  const Box message = PopupManager::instance->panels.okPopup2.Panel().WorldBox();
  EXPECT_NEAR(message.Center().y, Screen::Size().y / 2, 1) << "alone, a message stands in the middle again";
}

// A question open when Bluetooth goes off waits behind the prompt, whose title and buttons it would cover, and comes
// back once the prompt has closed.
TEST_F(InActivity, AnOpenQuestionWaitsBehindThePromptAndComesBack) {
  bool left = false;
  PopupManager::instance->Show_TwoButtonPopup(
      {"Confirmation", "ReturnToTamslCenterPrompt", "Proceed", "Button_Cancel", [&left] { left = true; }});
  RunFor(0.5);
  PressKey(Key('b'));
  WaitFor("the message", [this] { return SeesText("BluetoothTurnedOff"); });
  // With the message answered, only the question and the prompt are left to compete for the place.
  Tap("OkPopup2/button");
  RunFor(15);
  const Node& title = WaitToSee("HeadbandPrompt/Reconnecting/Headband_Lost");
  EXPECT_TRUE(Screen::Current().HitTest(title.WorldBox().Center())->IsWithin(*Find("HeadbandPrompt")))
      << "the prompt's title is covered";
  EXPECT_TRUE(CanTap(WaitToSee("HeadbandPrompt/Device_BackToCenter")));
  // The question is out of sight but not lost: its callback must still run once it is back.
  EXPECT_FALSE(SeesText("ReturnToTamslCenterPrompt"));

  PressKey(Key('b'));
  WaitFor("both devices", [] { return Band().IsConnected() && Sensor().IsConnected(); });
  RunFor(3.5);
  for (int shown = 0; shown < 2 && Sees("Reconnected/OK"); ++shown) Tap("Reconnected/OK");
  RunFor(1);
  EXPECT_TRUE(SeesText("ReturnToTamslCenterPrompt"));
  Tap("TwoButtonPopup/button1");
  EXPECT_TRUE(left);
  EXPECT_FALSE(returnedToHub);
}

TEST_F(InActivity, TheBluetoothMessageEndsOnlyTheLinksThatWentDownUnreported) {
  // Raised by hand while Bluetooth is on, so the message opens although no link has gone.
  Band().bluetoothTurnedOffCallback.Raise();
  plugin().DropLink(ConnectionType::Headband);
  WaitToSee("HeadbandPrompt/Reconnected");
  ASSERT_TRUE(Sensor().IsConnected());
  Tap("OkPopup2/button");
  // The band's loss was reported and made good, so the OK leaves it alone. The sensor never
  // reported one, so its link is ended.
  EXPECT_TRUE(Band().IsConnected());
  EXPECT_FALSE(Sensor().IsConnected());
}

TEST_F(InActivity, AQuietRepairShowsNothing) {
  Band().SetReceiveEEG(true);
  Steer(*this, &DeviceControls::quiet, true);
  // Runs the full 15 s and returns false only if neither prompt ever showed.
  EXPECT_FALSE(RunUntil([&] { return Sees("Reconnecting") || Sees("Reconnected"); }, 15));
  // The cleared flag proves that a repair took place; without it the test would also pass if
  // nothing had happened.
  EXPECT_FALSE(plugin().Controls().quiet);
}

TEST_F(InActivity, TheLightsShowEachElectrodeAndABandWornUpsideDown) {
  const auto lights = [&] {
    // Reports come once a second, so slightly more than that lets the change reach the lights.
    RunFor(1.1);
    std::string letters;
    const auto& ui = Get<VudozIderSignalsUI>().ui;
    // The four electrodes come first and the outline last, so "grggg" means that the second
    // electrode alone is off.
    for (const Image* light : {ui.channels[0], ui.channels[1], ui.channels[2], ui.channels[3], ui.outline})
      letters += light->borderColor == theme::POSITIVE ? 'g' : light->borderColor == theme::NEGATIVE ? 'r' : '-';
    return letters;
  };
  Steer(*this, &DeviceControls::contact, std::array{true, false, true, true});
  EXPECT_EQ(lights(), "grggg");
  Steer(*this, &DeviceControls::upsideDown, true);
  // Upside down turns everything red, even the electrodes that touch; without a link, below, no
  // light has either colour.
  EXPECT_EQ(lights(), "rrrrr");
  PressKey(Key('b'));
  EXPECT_EQ(lights(), "-----");
}

TEST_F(InActivity, KeysSteerTheSimulatedRider) {
  Band().SetReceiveEEG(true);
  // Each character is one press, so five presses of the first key bring attention down to zero.
  for (const char key : std::string_view("aaaaawet")) PressKey(Key(key));
  RunFor(1.1);
  EXPECT_EQ(Band().GetAttention(), 0);
  EXPECT_EQ(Band().GetHeartRate(), 99);
  EXPECT_EQ(Sensor().mageneData.Cadence, 90);
  EXPECT_FALSE(Band().IsValid());
  // One press makes the band's signal valid again.
  PressKey(Key('r'));
  RunFor(1.1);
  EXPECT_TRUE(Band().IsValid());
}

}  // namespace
