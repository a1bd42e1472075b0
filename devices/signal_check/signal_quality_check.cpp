/*
 * Leads the wearer through two stages: a contact check with the band in DC mode, then an impedance
 * check in AC mode. Two routine slots carry the work: panelRoutine switches the band's mode and
 * the visible panel, and watchRoutine then judges the readings every frame. A stage passes once
 * its readings have stayed good for stableCheckThreshold, and long waits bring up help. The panel
 * routines stop the old watch before they switch mode, so that it does not judge readings in the
 * wrong mode. Close stops everything, also when the connection is lost.
 */
#include "devices/signal_check/signal_quality_check.h"

#include "devices/managers/qhx_manager.h"
#include "devices/signal_check/leadoff_sender.h"
#include "engine/core/random.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/palette/color_manager.h"
#include "foundation/popups/popup_manager.h"
#include "platform/strings.h"

namespace {

using ChannelMode = QHX_Manager::ChannelMode;
using Role = ColorManager::ColorEnum;

constexpr char ALL_ELECTRODES_COMMAND[] = "COMMAND_USE_4_CHANNELS";
constexpr char FRONTAL_ELECTRODES_ONLY_COMMAND[] = "COMMAND_USE_2_CHANNELS";
constexpr float OHMS_PER_KILO_OHM = 1000;

// This is longer than the roughly 15 s that LeadoffSender needs for all its tries, so the sender
// normally gives up first.
constexpr Seconds LONGEST_WAIT_FOR_BAND = 20;
constexpr Seconds SETTLING_TIME = 0.5f;
constexpr Seconds LATER_HELP_LIMIT = 30;
// Longer than an electrode's flicker as the rider moves, and far shorter than the wait for help.
constexpr Seconds CONTACT_LOSS_TIME = 2;
// An electrode off the skin measures far above any usable impedance, while one that sits badly stays near the range.
constexpr float OPEN_ELECTRODE_KILO_OHMS = 3000;

constexpr Color LIGHT_GREY = Color::Hex(0xC5CCD6), DARK_GREY = Color::Hex(0x4B5868);
constexpr int WAITING_PHASES = 3;
constexpr char TICK[] = "check", CROSS[] = "close";

QHX_Manager& Band() { return *QHX_Manager::instance; }

// Values are in ohms, like the band's. The first channel is drawn anew on each call, from 50 to
// 1000 kilo-ohms, so the display changes in the editor without a band.
std::array<float, EEG_CHANNELS> TestImpedances() {
  return {static_cast<float>(Random::Shared().Range(50'000, 1'000'000)), 200'000, 400'000, 600'000};
}

}  // namespace

void SignalQualityCheck::Start() {
  if (!settings.enableSignalQualityCheck) return;
  // Any loss of the band closes the check. With the check disabled nothing is subscribed, and the
  // two toggles do nothing.
  for (auto* loss :
       {&Band().connectionBrokenCallback, &Band().connectionFailedCallback, &Band().bluetoothTurnedOffCallback})
    loss->Add(*this, &SignalQualityCheck::Close);
  for (Label* ohms : ui.ohmsValues) ohms->node().parent()->SetActive(settings.showOhmsValue);
}

void SignalQualityCheck::ToggleSensorContactCheckPanel(bool status) {
  if (!settings.enableSignalQualityCheck) return;
  // Closing from the contact stage needs no answer from the band, whereas leaving the signal stage
  // has to switch the mode back and so runs as a routine.
  if (!status) return Close();
  RestartRoutine(panelRoutine, OpenContactPanel());
}

void SignalQualityCheck::ToggleSignalQualityCheckPanel(bool status) {
  // Opening and closing share one slot, so a new request replaces one that is still under way.
  if (settings.enableSignalQualityCheck) RestartRoutine(panelRoutine, status ? OpenSignalPanel() : CloseSignalPanel());
}

// The mode is kept here as well as sent, because ShowImpedances and ElectrodesTouch read it to
// decide which channels count.
void SignalQualityCheck::ClickProceedUseFrontElectrodesButton() {
  Band().channelMode = ChannelMode::FRONTAL_ELECTRODES_ONLY;
  Band().sendCommand(FRONTAL_ELECTRODES_ONLY_COMMAND);
}

void SignalQualityCheck::ClickProceedUseAllElectrodesButton() {
  Band().channelMode = ChannelMode::ALL_ELECTRODES;
  Band().sendCommand(ALL_ELECTRODES_COMMAND);
}

void SignalQualityCheck::CloseAllPopups() {
  for (Node* popup : {&ui.contactCheckPopup, &ui.contactUsPopup, &ui.signalQualityCheckPopup, &ui.pleaseWaitPopup,
                      &ui.contactLostPopup})
    popup->SetActive(false);
}

bool SignalQualityCheck::IsKBConnected() { return Band().IsConnected(); }

bool SignalQualityCheck::IsSignalValid(int index) { return Band().GetChannelStatus(index); }

// Contact is required on all four channels, whatever the channel mode.
bool SignalQualityCheck::IsAllGreenSignals() { return std::ranges::all_of(std::array{0, 1, 2, 3}, IsSignalValid); }

Routine SignalQualityCheck::OpenContactPanel() {
  watchRoutine.Stop();
  // The panel appears at once under the wait popup, but its lights stay invisible until the band
  // has answered or the wait has run out.
  ui.contact.headband.alpha = 0;
  ui.contact.progress.fillAmount = 0;
  ShowPanel(&ui.contact);
  ui.pleaseWaitPopup.SetActive(true);
  co_await AwaitBand([this] { return !sender.GetAcknowledgedCommand().empty(); });
  // A band that has only just started has yet to be put into contact mode.
  if (Contains(ToLower(sender.GetAcknowledgedCommand()), "start"))
    co_await SwitchMode(LeadoffSender::DC_COMMAND, LeadoffSender::AC_COMMAND);
  co_await EndWaiting();
  ui.contact.headband.alpha = 1;
  RestartRoutine(watchRoutine, WatchContact());
}

Routine SignalQualityCheck::OpenSignalPanel() {
  watchRoutine.Stop();
  // The editor has no band to switch, so it goes straight to the panel and gets test values.
  if (!settings.isEditor) {
    ClickProceedUseAllElectrodesButton();
    Band().SetReceiveEEG(true);
    co_await SwitchMode(LeadoffSender::AC_COMMAND, LeadoffSender::DC_COMMAND);
    co_await EndWaiting();
  }
  // The panel is shown only in a confirmed impedance mode, as readings from contact mode would be
  // judged against the wrong limits.
  if (!ConfirmMode()) co_return;
  ShowPanel(&ui.signal);
  RestartRoutine(watchRoutine, WatchSignal());
}

Routine SignalQualityCheck::CloseSignalPanel() {
  watchRoutine.Stop();
  if (!settings.isEditor) {
    Band().SetReceiveEEG(false);
    co_await SwitchMode(LeadoffSender::DC_COMMAND, LeadoffSender::AC_COMMAND);
    co_await EndWaiting();
  }
  // Without confirmation the signal panel stays, and the popup's OK leads out.
  if (ConfirmMode()) ShowPanel(nullptr);
}

Routine SignalQualityCheck::BackToContact() {
  co_await CloseSignalPanel();
  // Each failed condition means there is no band ready for the contact stage, so opening it would
  // only wait in vain.
  if (!bandIsSilent && Band().IsConnected() && sender.VerifyReceivedCommand()) co_await OpenContactPanel();
}

Routine SignalQualityCheck::Finish() {
  co_await CloseSignalPanel();
  // The flag is cleared by ShowPanel(nullptr), which CloseSignalPanel reaches only when the mode
  // is confirmed. A failed close therefore does not count as done.
  if (!IsSignalQualityCheckActive) onDoneButtonClicked.Raise();
}

void SignalQualityCheck::ShowPanel(const Panel* panel) {
  IsSignalQualityCheckActive = panel != nullptr;
  Band().timeLastDataGrabbed = Time::Now();
  // At most one panel is active, and a null panel hides both.
  for (const Panel* each : {&ui.contact, &ui.signal}) each->root.SetActive(each == panel);
}

// The routines and the sender stop before anything is hidden, so none of them can reopen a panel
// or popup afterwards.
void SignalQualityCheck::Close() {
  panelRoutine.Stop();
  watchRoutine.Stop();
  sender.Cancel();
  ShowPanel(nullptr);
  CloseAllPopups();
}

void SignalQualityCheck::Abandon(const Event<>& news) {
  Band().DisconnectKB();
  Close();
  // The news goes out last, so listeners find the check already closed.
  news.Raise();
}

// The condition is taken by value because it is called again over many frames. The outcome stays
// in bandIsSilent, which ConfirmMode and BackToContact read later.
Routine SignalQualityCheck::AwaitBand(std::function<bool()> answered) {
  const double deadline = Time::Now() + LONGEST_WAIT_FOR_BAND;
  co_await Until([&] { return answered() || Time::Now() >= deadline; });
  bandIsSilent = !answered();
  if (bandIsSilent) AskToTryAgain();
}

Routine SignalQualityCheck::SwitchMode(const char* command, const char* oppositeCommand) {
  ui.pleaseWaitPopup.SetActive(true);
  sender.SendLeadoffCommand(command, oppositeCommand);
  co_await AwaitBand([this] { return sender.IsSettled(); });
  // A sender that has given up also counts as settled, so AwaitBand takes it for an answer and
  // this case needs its own test.
  if (sender.TookTooManyTries()) AskToTryAgain();
}

Routine SignalQualityCheck::EndWaiting() {
  co_await Wait(SETTLING_TIME);
  ui.pleaseWaitPopup.SetActive(false);
}

bool SignalQualityCheck::ConfirmMode() {
  if (settings.isEditor || sender.VerifyReceivedCommand()) return true;
  // For a silent band AwaitBand has already shown a popup, so a second one is left out.
  if (!bandIsSilent)
    PopupManager::instance->Show_OkPopup(
        {.body = "Popup_RequestTimeout", .okAction = Guarded([this] { ClickMainBackButton(); })});
  return false;
}

void SignalQualityCheck::AskToTryAgain() {
  PopupManager::instance->Show_OkPopup({.header = "UI_SignalQualityCheck",
                                        .body = "PleaseTryAgain",
                                        .okAction = Guarded([this] { ClickMainBackButton(); })});
}

Routine SignalQualityCheck::WatchContact() {
  CloseAllPopups();
  // The wait for the next frame is in the loop's header, so `continue` passes through it too. In
  // the body, it would be skipped and the loop would spin without end while help is showing.
  for (Patience patience{settings.contactCheckPopupThreshold};; co_await NextFrame()) {
    ShowContact();
    // The lights go on updating behind the help, but neither the stable time nor the waiting time
    // advances.
    if (IsHelpShowing()) continue;
    if (Hold(patience, ui.contact, IsKBConnected() && IsAllGreenSignals())) break;
    OfferHelpIfDue(patience, ui.contactCheckPopup);
  }
  // No click is needed: holding contact long enough starts the signal check.
  ToggleSignalQualityCheckPanel(true);
  onNextButtonClicked.Raise();
}

Routine SignalQualityCheck::WatchSignal() {
  CloseAllPopups();
  Seconds withoutContact = 0;
  for (Patience patience{settings.stableCheckFailThreshold};; co_await NextFrame()) {
    const bool allGood = ShowImpedances();
    if (IsHelpShowing()) continue;
    // An electrode off the skin cannot be measured, and waiting for its value would only lead to general help.
    withoutContact = settings.isEditor || ElectrodesTouch() ? 0 : withoutContact + Time::Delta();
    if (withoutContact >= CONTACT_LOSS_TIME) {
      // The watch ends here and no longer updates the button, so it has to be hidden now.
      ui.doneButton.SetActive(false);
      ui.contactLostPopup.SetActive(true);
      co_return;
    }
    const bool passed = Hold(patience, ui.signal, allGood);
    // The button can go again: one bad reading resets the stable time, and it must build up anew.
    ui.doneButton.SetActive(passed);
    // The first help comes after the configured limit and later ones after 30 s, since
    // OfferHelpIfDue carries the limit over.
    if (!passed && OfferHelpIfDue(patience, ui.signalQualityCheckPopup)) patience.limit = LATER_HELP_LIMIT;
  }
}

// In impedance mode the band need not report contact, so an electrode's touch is judged by its impedance.
bool SignalQualityCheck::ElectrodesTouch() {
  // The frontal channels come first in the array, so counting from the start leaves out the
  // others.
  const int counted = Band().channelMode == ChannelMode::FRONTAL_ELECTRODES_ONLY ? FRONTAL_CHANNELS : EEG_CHANNELS;
  const auto impedance = Band().GetEEGImpedance();
  return std::all_of(impedance.begin(), impedance.begin() + counted,
                     [](float ohms) { return ohms / OHMS_PER_KILO_OHM <= OPEN_ELECTRODE_KILO_OHMS; });
}

bool SignalQualityCheck::IsHelpShowing() const {
  return ui.contactCheckPopup.IsActiveSelf() || ui.signalQualityCheckPopup.IsActiveSelf() ||
         ui.contactUsPopup.IsActiveSelf();
}

bool SignalQualityCheck::Hold(Patience& patience, const Panel& panel, bool allGood) const {
  // One bad frame sets the time back to 0. With a threshold of 4 s, three good seconds fill the
  // bar to 0.75.
  patience.stable = allGood ? patience.stable + Time::Delta() : 0;
  panel.progress.fillAmount = std::min(patience.stable / settings.stableCheckThreshold, 1.f);
  return patience.stable >= settings.stableCheckThreshold;
}

// Waiting adds up every frame without a pass, including good stretches that were too short. The
// limit is cut to whole seconds, so 30.9 is due at 30.
bool SignalQualityCheck::OfferHelpIfDue(Patience& patience, Node& helpPopup) {
  patience.waiting += Time::Delta();
  if (patience.waiting < std::trunc(patience.limit)) return false;
  // With a threshold of 2, the help popup shows twice, the third time brings the contact-us popup,
  // and the count returns to 0.
  const bool needsSupport = patience.helpShown >= settings.contactUsPopupThreshold;
  patience = {.limit = patience.limit, .helpShown = needsSupport ? 0 : patience.helpShown + 1};
  (needsSupport ? ui.contactUsPopup : helpPopup).SetActive(true);
  return true;
}

void SignalQualityCheck::ShowContact() const {
  const bool connected = IsKBConnected();
  for (int channel = 0; const Light& light : ui.contact.lights) {
    const bool good = IsSignalValid(channel++);
    // Without a connection the channel status says nothing about contact, so the disc is grey and
    // has neither tick nor cross.
    light.disc->color = connected ? ColorManager::GetColor(good ? Role::ValidSignal : Role::InvalidSignal) : DARK_GREY;
    light.mark->text = !connected ? "" : good ? TICK : CROSS;
  }
}

bool SignalQualityCheck::ShowImpedances() const {
  const auto impedance = settings.isEditor ? TestImpedances() : Band().GetEEGImpedance();
  const bool frontalOnly = Band().channelMode == ChannelMode::FRONTAL_ELECTRODES_ONLY;
  bool allGood = true;
  for (int channel = 0; channel < EEG_CHANNELS; ++channel) {
    const float kiloOhms = impedance[channel] / OHMS_PER_KILO_OHM;
    // In frontal mode the remaining channels count as good, though their values are still shown.
    // Both limits are inclusive and in kilo-ohms: 152,300 ohms is compared as 152.3 and displayed
    // as "152".
    const bool good = (frontalOnly && channel >= FRONTAL_CHANNELS) ||
                      (kiloOhms >= settings.impedanceLowerLimit && kiloOhms <= settings.impedanceUpperLimit);
    ShowImpedance(ui.signal.lights[channel], good);
    ui.ohmsValues[channel]->text = fmt::format("{:.0f}", kiloOhms);
    // There is no early exit, so every light and value is refreshed even after a bad channel.
    allGood &= good;
  }
  ui.middleIndicator.SetActive(!allGood);
  return allGood;
}

void SignalQualityCheck::ShowImpedance(const Light& light, bool good) const {
  // The phase steps through 0, 1 and 2, pingPongSpeed times a second; a speed of 3 gives one full
  // pulse per second. Disc and halo are both light in phase 0, only the disc in phase 1, and
  // neither in phase 2. All bad channels pulse together, as they share the clock.
  const auto phase = static_cast<int>(std::fmod(Time::Now() * settings.pingPongSpeed, WAITING_PHASES));
  light.halo->node().SetActive(!good);
  light.halo->color = phase == 0 ? LIGHT_GREY : DARK_GREY;
  light.disc->color = good ? ColorManager::GetColor(Role::ValidSignal) : phase < 2 ? LIGHT_GREY : DARK_GREY;
  light.mark->text = good ? TICK : "";
}
