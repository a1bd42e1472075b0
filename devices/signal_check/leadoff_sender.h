// Switches the way in which the headband measures its electrodes, and insists until the band acknowledges.
#pragma once

#include <string>

#include "engine/core/component.h"

class LeadoffSender final : public Component {
 public:
  // Contact detection, and impedance measurement.
  static constexpr char DC_COMMAND[] = "COMMAND_DC_LEADOFF";
  static constexpr char AC_COMMAND[] = "COMMAND_AC_LEADOFF";

  // Takes the place of a sending that is under way. Before each resend the band is shaken with the opposite command.
  void SendLeadoffCommand(const std::string& command, const std::string& oppositeCommand);
  void Cancel() { sending.Stop(); }

  // The last acknowledgement is that of the last command.
  bool VerifyReceivedCommand() const { return sentCommand == acknowledgedCommand; }
  // The command has been verified, or there is no point in waiting longer.
  bool IsSettled() const { return (commandReceived || !sending) && (VerifyReceivedCommand() || TookTooManyTries()); }
  bool TookTooManyTries() const { return sendLeadoffRetries >= MAX_RESENDS; }
  // Without "_ACK" and without any "_". Empty before the first.
  const std::string& GetAcknowledgedCommand() const { return acknowledgedCommand; }

 private:
  static constexpr int MAX_RESENDS = 3;

  void OnCreate() override;
  Routine Send(std::string command, std::string oppositeCommand);

  std::string sentCommand, acknowledgedCommand;
  // Of any command, since the last sending.
  bool commandReceived = false;
  int sendLeadoffRetries = 0;
  RoutineHandle sending;
};
