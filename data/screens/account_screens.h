// What the hub shows of the signed-in user's account: the profile screen, the avatar choice and the sign-out.
#pragma once

#include "engine/core/handle.h"

class Node;

// Button actions for the hub.
struct AccountScreens {
  // The profile screen covers the hub and closes itself.
  Action openProfile;
  // Warns and asks first.
  Action signOut;
};

// Call it last, so that these screens lie in front. The avatar choice opens by itself while the user has none.
AccountScreens BuildAccountScreens(Node& canvas);

// A picture of the user's avatar and a label with their name. Both follow the profile.
void ShowUserAvatarOn(Node& imageNode);
void ShowUserNameOn(Node& labelNode);
