/*
 * Sends a command to the band and repeats it until an acknowledgement arrives or the resends run
 * out. The callback stores the acknowledged text and sets the flag on which Send waits.
 */
#include "devices/signal_check/leadoff_sender.h"

#include "devices/managers/qhx_manager.h"
#include "platform/strings.h"

namespace {

constexpr Seconds ACKNOWLEDGEMENT_TIMEOUT = 3;
constexpr Seconds PAUSE_BEFORE_RESEND = 1;

// "_ACK" has to go before the underscores, or it would no longer be found:
// "COMMAND_DC_LEADOFF_ACK" becomes "COMMANDDCLEADOFF".
std::string Reduced(const std::string& text) { return ReplaceAll(ReplaceAll(text, "_ACK", ""), "_", ""); }

}  // namespace

void LeadoffSender::OnCreate() {
  QHX_Manager::instance->onCommandAcknowledged.Add(*this, [this](const std::string& text) {
    acknowledgedCommand = Reduced(text);
    commandReceived = true;
  });
}

void LeadoffSender::SendLeadoffCommand(const std::string& command, const std::string& oppositeCommand) {
  RestartRoutine(sending, Send(command, oppositeCommand));
}

// The strings are taken by value because the routine outlives the call that started it.
Routine LeadoffSender::Send(std::string command, std::string oppositeCommand) {
  sentCommand = Reduced(command);
  for (sendLeadoffRetries = 0;; ++sendLeadoffRetries) {
    commandReceived = false;
    QHX_Manager::instance->sendCommand(command);
    const double deadline = Time::Now() + ACKNOWLEDGEMENT_TIMEOUT;
    co_await Until([&] { return commandReceived || Time::Now() >= deadline; });
    // Up to four sends, with 3 s for each and 1 s between them, take about 15 s.
    if (commandReceived || TookTooManyTries()) co_return;
    QHX_Manager::instance->sendCommand(oppositeCommand);
    co_await Wait(PAUSE_BEFORE_RESEND);
  }
}
