// The actions of the sign-out buttons. Whatever has not reached the server is lost at sign-out, so it warns first.
#pragma once

#include "engine/core/component.h"

class LogoutUI final : public Component {
 public:
  static void TryLogout();
  // These two neither warn nor ask.
  static void TryForceLogout() { Logout(); }
  static void Logout();

 private:
  void OnCreate() override;

  static void ShowLogoutSuccessfulPopup();
  static void WarnOfUnuploadedData(Action send);
  static void DisplayLogoutShield();
};
