/*
 * Works through one table of permissions in two ways: a routine at start that asks for each in
 * turn and waits for the answer, and a check on demand. Both go through CheckAndAsk, whose set of
 * names keeps a refused permission from being requested again. Which entries count depends on the
 * API level.
 */
#include "devices/connection/force_ask_permission.h"

#include "devices/bridge/permissions.h"
#include "engine/core/engine.h"
#include "foundation/popups/popup_manager.h"

namespace {

struct NeededPermission {
  const char* name;
  bool neededOnOldAndroid;
};
// Location comes first because AskAll judges the later entries by its answer. At API level 30 the
// two marked true are needed, at 31 all five.
constexpr NeededPermission PERMISSIONS[] = {{permission::FINE_LOCATION, true},
                                            {permission::BLUETOOTH_ADMIN, false},
                                            {permission::BLUETOOTH, true},
                                            {permission::BLUETOOTH_SCAN, false},
                                            {permission::BLUETOOTH_CONNECT, false}};
constexpr int LAST_OLD_API_LEVEL = 30;
// A dialog that has not taken the focus by then is not coming.
constexpr int FRAMES_FOR_A_DIALOG = 5;
constexpr float POPUP_HEIGHT = 440;

AndroidServices& Android() { return Engine::Current().android; }

bool IsOldAndroid() { return ForceAskPermission::getSDKInt() <= LAST_OLD_API_LEVEL; }

bool IsNeeded(const NeededPermission& entry) { return entry.neededOnOldAndroid || !IsOldAndroid(); }

}  // namespace

void ForceAskPermission::setBluetoothEnabled() { Android().TurnBluetoothOn(); }

int ForceAskPermission::getSDKInt() { return Android().ApiLevel(); }

bool ForceAskPermission::PermissionCheck() {
  // Stops at the first needed permission that is not granted, so one call brings up at most one
  // system request.
  if (std::ranges::all_of(PERMISSIONS,
                          [this](const auto& entry) { return !IsNeeded(entry) || CheckAndAsk(entry.name); }))
    return true;
  PopupManager::instance->Show_OkPopup(
      {.header = "AppPermissions", .body = "AppPermissionsDesc", .height = POPUP_HEIGHT});
  return false;
}

Routine ForceAskPermission::AskAll() {
  requestsOngoing = true;
  for (int index = 0; const NeededPermission& entry : PERMISSIONS) {
    Log::Error("Permission Ask: {}", index);
    // From Android 12 on, the others are of no use without the location.
    const bool pointless = index++ > 0 && !IsOldAndroid() && !Android().HasPermission(permission::FINE_LOCATION);
    if (pointless) {
      // Marked as asked without a request, so a later PermissionCheck can find it missing but
      // shows no dialog for it.
      permissionsAsked.insert(entry.name);
    } else if (IsNeeded(entry)) {
      co_await Ask(entry.name);
    }
  }
  if (Android().HasPermission(permission::BLUETOOTH_ADMIN)) setBluetoothEnabled();
  requestsOngoing = false;
  co_await NextFrame();
  actionAfterAskAllPermission.Raise();
}

Routine ForceAskPermission::Ask(const char* name) {
  // Cleared before the request, or the return from the previous dialog would end this wait at
  // once.
  goNextRequest = false;
  // The first round sends the request; later rounds only look whether it has been granted.
  for (int frames = 1; !CheckAndAsk(name) && !goNextRequest; ++frames) {
    if (frames >= FRAMES_FOR_A_DIALOG && Engine::Current().HasFocus()) break;
    co_await NextFrame();
  }
}

bool ForceAskPermission::CheckAndAsk(const char* name) {
  if (Android().HasPermission(name)) return true;
  if (permissionsAsked.insert(name).second) Android().RequestPermission(name, {});
  return false;
}
