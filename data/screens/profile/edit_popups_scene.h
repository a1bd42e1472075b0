// The popups in which the profile's properties are edited.
#pragma once

#include "data/screens/profile/account_display_ui.h"

// The popup's node is named "Edit" and the key. Not for the e-mail, which cannot be changed.
AccountDisplayPopUpUI AddEditPopup(Node& page, AccountDisplayUI::ProfileProperty prop, const std::string& titleKey);
