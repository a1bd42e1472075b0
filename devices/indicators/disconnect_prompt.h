// Covers a game or a ride while a lost device reconnects, offers the way back to the hub after a while, and says when
// the device is back. Pausing is left to the activity's own menu.
#pragma once

#include "engine/core/node.h"

class ConnectionManager;

class DisconnectPrompt : public Component {
 public:
  static constexpr float UNEXPANDED_SIZE_Y = 300, EXPANDED_SIZE_Y = 375;
  static constexpr Seconds RECONNECT_WAITTIME = 15;

  struct Widgets {
    Node& bg;
    Node& connectingPromptUI;
    Node& loadingUI;
    Node& returnToTamselCenterOptionUI;
    Node& connectionSuccessfulPrompt;
  };

  explicit DisconnectPrompt(const Widgets& widgets) : ui(widgets) {}

  void ShowConnectingPrompt() { RestartRoutine(routine, Connecting()); }
  // The good news stays until it is closed, so that it never leaves under a finger on its way to the OK.
  void ShowConnectionSuccessfulPrompt();
  void Close();

  const Widgets ui;
  // While this is shown, the connecting prompt waits and the good news is left out.
  Handle<Node> dontPromptIfThisObjActive;
  // Hidden when the connecting prompt opens.
  Handle<Node> disableWhenActivates;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Null when there is none.
  virtual ConnectionManager* Connections() const = 0;
  // A device that the app does not use has nothing to say.
  virtual bool InUse() const = 0;
  // The app uses the device, and it is not connected.
  virtual bool IsMissed() const = 0;
  virtual bool CameBackQuietly() const { return false; }

  bool IsHeldBack() const { return dontPromptIfThisObjActive && dontPromptIfThisObjActive->IsActive(); }
  void LinkBroken();
  void LinkMade();
  Routine Connecting();

  RoutineHandle routine;
};

class VudozIderDisconnectPrompt final : public DisconnectPrompt {
 public:
  using DisconnectPrompt::DisconnectPrompt;

 private:
  ConnectionManager* Connections() const override;
  bool InUse() const override;
  bool IsMissed() const override;
  bool CameBackQuietly() const override;
};

class MageneDisconnectPrompt final : public DisconnectPrompt {
 public:
  using DisconnectPrompt::DisconnectPrompt;

 private:
  ConnectionManager* Connections() const override;
  bool InUse() const override;
  bool IsMissed() const override;
};
