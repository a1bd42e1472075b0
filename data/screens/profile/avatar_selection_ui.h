// The choice of an avatar. Each time its node is activated it decides whether to stay: it does for a user who has no
// avatar yet, and when it was opened from the profile.
#pragma once

#include <vector>

#include "data/records/user_profile.h"
#include "engine/core/component.h"

class Image;

class AvatarSelectionUI final : public Component {
 public:
  struct Widgets {
    Node& selectionPanel;
    // For each avatar, what marks its button as the chosen one.
    std::vector<Node*> avatarMarks;
    Node& selectButton;
    // Offered only to someone who came of their own accord.
    Node& cancelButton;
    Handle<Image> avatarProfile = {};
    Handle<Node> welcomeScreen = {};
  };

  explicit AvatarSelectionUI(Widgets widgets) : widgets(std::move(widgets)) {}

  void OpenFromSettings();
  void SelectAvatar(int index);
  void LockInSelection();
  void Close() const;

  bool AccessedFromSettings = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override { CloseIfChosen(); }

  void CloseIfChosen() const;
  void OnSaveFailed();

  Widgets widgets;
  int selectedAvatar = -1;
  // A choice is on its way to the server, and this screen tells how that went.
  bool savingChoice = false;
  // The avatar that the choice being saved replaced.
  int avatarBefore = UserProfile::NOT_CHOSEN;
};
