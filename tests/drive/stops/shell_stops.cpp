// The popups, the ways of waiting, and a sheet of the kit's widgets.
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/popups_scene.h"
#include "foundation/popups/wait_blocker_ui.h"
#include "foundation/scenes/scene_loader.h"
#include "tests/drive/registry.h"

namespace {

// Lays out the kit's widgets in two cards side by side, buttons in one and fields in the other.
// Toggles, slider and bar are given values away from their empty state, so that their filled parts
// show in the picture.
void BuildKitSheet(Node& root) {
  const kit::PageParts page = kit::Page(kit::Layer(root, "Sheet"), "Kit", "Confirmation");
  kit::Mark(page.header, true);
  kit::Mark(page.header, false);
  Node& cards = kit::Row(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill());

  Node& buttons = kit::Card(cards, {.rect = Rect::Grow()});
  kit::Heading(buttons, "January");
  kit::Caption(buttons, "PleaseWait");
  kit::PrimaryButton(buttons, "Proceed", {.icon = "directions_bike"});
  kit::SecondaryButton(buttons, "Button_Cancel");
  // The one button that is not interactable, to show the disabled look beside the others.
  kit::PrimaryButton(buttons, "Retry", {.color = theme::ACCENT}).interactable = false;
  kit::ListButton(buttons, "Next", {.icon = "language"});
  kit::TextButton(buttons, "Close");

  Node& fields = kit::Card(cards, {.rect = Rect::Grow(), .gap = 12});
  kit::Dropdown(fields, "Months").options = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  kit::Input(fields, {.hint = "Female", .icon = "person"});
  kit::PasswordInput(fields, {.hint = "Male", .icon = "lock"});
  kit::Checkbox(fields, "DontShowAgain").SetOn(true);
  kit::Switch(fields, "Yes").SetOn(true);
  kit::Slider(fields, "Volume").SetValue(0.7f);
  kit::ProgressBar(fields).fillAmount = 0.4f;
}

const TourStop KIT("kit", [](Driver& driver) {
  driver.ShowAlone(BuildKitSheet);
  PopupManager::instance->HidePopUps();
  // The fields are found by their hints, so "Male" is the password input and "Female" the plain
  // one. The second text mixes two scripts, which tries the fonts as well.
  driver.Fill("Male", "secret");
  driver.Fill("Female", "Mei Ling 美玲");
  driver.SettledShot("sheet");
  // Opened only after the sheet is pictured, since the open list covers part of it.
  driver.Tap("Months");
  driver.SettledShot("dropdown");
});

// What shows in place of the app when its data folder cannot be written: here one that lies inside a file.
const TourStop FOLDER_NOTICE("folder_notice", [](Driver& driver) {
  // An ordinary file takes the place of a parent folder. Nothing can be created beneath a file
  // whatever the permissions are, so the start fails wherever the tour runs.
  const Path blocker = driver.dataFolder() / "tablet-storage";
  if (const Status written = WriteFileAtomically(blocker, ""); !written) throw DriveError("{}", written.error());
  driver.Restart([&](DriverOptions& options) { options.dataFolder = blocker / "tamsel-bike"; });
  // The check is the reverse of the usual one: here a start that succeeds is the error, because
  // the notice would then not be on screen.
  if (!driver.startFailure) throw DriveError("The app started on a data folder inside a file.");
  driver.SettledShot("unwritable");
});

// Shows each popup over the same backdrop, one at a time.
const TourStop POPUPS("popups", [](Driver& driver) {
  // Filled while the sheet is being built, and used further down to show the toast.
  Handle<ToastPrompt> toast;
  driver.ShowAlone([&](Node& root) { toast = AddToast(kit::Stage(root, "shell/hub_backdrop"), "PleaseWait", "info"); });
  PopupManager& popups = *PopupManager::instance;
  // Hides the popup after its picture, so the next one starts from a clear screen.
  const auto shot = [&](std::string_view name) {
    driver.SettledShot(name);
    popups.HidePopUps();
  };
  popups.Show_OkPopup({.header = "Error", .body = "PleaseWait"});
  shot("message");
  popups.Show_OkPopup2({.body = "PleaseWait", .withCheckbox = true});
  shot("checkbox");
  popups.Show_TwoButtonPopup({"Confirmation", "PleaseWait", "Proceed", "Button_Cancel"});
  shot("question");
  popups.Show_ButtonlessPopup({.header = "Confirmation", .body = "PleaseWait"});
  shot("buttonless");
  popups.Show_LoadingPopup({.body = "PleaseWait"});
  shot("waiting");
  toast->Show(0.2f);
  shot("toast");
  // The blocker is switched off by hand after its picture, as `shot` only asks the popup manager
  // to hide its popups.
  WaitBlockerUI::instance->SetActive(true);
  shot("blocker");
  WaitBlockerUI::instance->SetActive(false);
  SceneLoader::instance->LoadScene(SCENE::None, SCENE::None, true);
  shot("loading");
});

}  // namespace
