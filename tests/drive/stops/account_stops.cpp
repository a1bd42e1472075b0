// The avatar choice, the profile with its popups, and the sign-out.
#include "data/records/login_token.h"
#include "platform/strings.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/registry.h"

namespace {

const TourStop AVATAR("account_avatar", [](Driver& driver) {
  const TestAccount account;
  // The account is put straight on the server, so this stop begins at the sign-in form and needs
  // no sign-up.
  driver.server().AddAccount(account.email, account.password, account.name);
  SubmitSignIn(driver, account);
  driver.WaitForScene(SCENE::TamselCenter);
  driver.Tap("Avatar3");
  driver.SettledShot("chosen");
});

const TourStop PROFILE("account_profile", [](Driver& driver) {
  BeSignedIn(driver);
  OpenProfile(driver);
  driver.SettledShot("screen");
  driver.Tap("Profile/Lane");
  // Each name builds its row, its shot and its form: "Birthday" taps BirthdayRow/ChangeProperty,
  // is shot as "birthday" and is closed through EditBirthday/Button_Cancel. Cancelling leaves the
  // profile unchanged and frees the screen for the next row.
  for (const std::string property : {"Name", "Birthday", "Gender", "Country", "Education", "Password"}) {
    driver.Tap(property + "Row/ChangeProperty");
    driver.SettledShot(ToLower(property));
    driver.Tap("Edit" + property + "/Button_Cancel");
  }
  driver.Tap("NameRow/ChangeProperty");
  // Saves the name as it stands, which is enough to bring up the popup for a saved change.
  driver.Tap("EditName/SaveProperty");
  driver.WaitToSee("ButtonlessPopup/Popup");
  driver.SettledShot("saved");

  driver.Tap("Profile/DeleteMyAccount");
  driver.Fill("Deletion/Email", TestAccount().email);
  driver.SettledShot("delete");
  // The stop ends at the question and does not answer it, so the account is not deleted.
  driver.Tap("Deletion/DeleteMyAccount");
  driver.SettledShot("delete_question");
});

// A name from the server that is longer than the forms take.
const TourStop LONG_NAME("account_long_name", [](Driver& driver) {
  BeSignedIn(driver, {.name = "Raden Ayu Siti Nurhaliza Kartika Dewi Sekar Arum Wulandari Puspita Sari Kusumawardhani "
                              "Ningrum Larasati Putri Maharani"});
  driver.SettledShot("hub");
  OpenProfile(driver);
  driver.SettledShot("profile");
  driver.Tap("NameRow/ChangeProperty");
  driver.SettledShot("edit");
});

// A name with emoji, which are drawn in their own colours.
const TourStop EMOJI_NAME("account_emoji_name", [](Driver& driver) {
  BeSignedIn(driver, {.name = "Mei 🌸 Ling 😊"});
  driver.SettledShot("hub");
  OpenProfile(driver);
  driver.SettledShot("profile");
});

// Logs out twice. The first time it chooses to send the data while an unreadable file lies in the
// user's folder, and the second time it declines and goes through with the sign-out.
const TourStop SIGN_OUT("account_sign_out", [](Driver& driver) {
  BeSignedIn(driver);
  // Marks training data as not uploaded, so that the logout asks what to do with it.
  FlagUnuploadedTrainingData();
  OpenProfile(driver);
  // Sending now with a module file that could not be read.
  const Path unread = driver.dataFolder() / TestAccount().email / "BrainTrainingModuleData.zip.unreadable-1";
  if (!WriteFileAtomically(unread, "PK not a record")) throw DriveError("Cannot write {}", unread.string());
  driver.Tap("Profile/Logout");
  driver.Tap("TwoButtonPopup/button1");
  // Given a longer limit because the sending has to finish before this popup comes.
  driver.WaitToSee("OkPopup/button", 120);
  driver.SettledShot("sent_but_unread");
  driver.DismissPopups();
  // The file must be gone before the second logout, which is to show the plain warning.
  if (!RemoveFile(unread)) throw DriveError("Cannot remove {}", unread.string());
  // Flagged again so that the second logout warns too, whatever the sending did to the first flag.
  FlagUnuploadedTrainingData();
  driver.Tap("Profile/Logout");
  driver.SettledShot("warning");
  // Here button2 leads on to a question, and button1 of that question confirms the sign-out.
  driver.Tap("TwoButtonPopup/button2");
  driver.SettledShot("question");
  driver.Tap("TwoButtonPopup/button1");
  driver.SettledShot("done");
});

}  // namespace
