#include "data/records/user_profile.h"

#include <algorithm>
#include <cctype>

#include "data/store/server_answer.h"
#include "foundation/net/http.h"
#include "platform/strings.h"

namespace {

constexpr const char* DEFAULT_BIRTHDAY = "012010";
constexpr const char* DEFAULT_EDUCATION = "02";
// The longest that an e-mail address can be.
constexpr size_t MAX_FIELD_CHARACTERS = 254;

// A longer text holds no value that a profile can.
std::string Bounded(std::string text, const char* key) {
  if (CharacterCount(text) > MAX_FIELD_CHARACTERS) throw RecordFormatError(fmt::format("\"{}\" is too long", key));
  return text;
}

// The address names the user and the user's folders, so it must be one: a text with a name and a domain on either side
// of its one "@", and no blank in it. A number, a word without its domain, or a text of two "@", is no address.
std::string Address(const Json& json, const ServerAnswer& answer) {
  constexpr const char* KEY = "emailAddress";
  std::string address = Bounded(answer.RequiredText(KEY), KEY);
  const size_t at = address.rfind('@');
  const bool blank = std::ranges::any_of(address, [](unsigned char letter) { return std::isspace(letter) != 0; });
  const bool oneAt = at != std::string::npos && address.find('@') == at;
  if (!json.at(KEY).is_string() || !oneAt || at == 0 || at + 1 == address.size() || blank)
    throw RecordFormatError(fmt::format("\"{}\" is no address", KEY));
  return address;
}

}  // namespace

StoredFields UserProfile::GetStoredFields() {
  return SavedData::GetStoredFields() + StoredFields{
                                            {"userID", details.userID},
                                            {"name", details.name},
                                            {"email", details.email},
                                            {"birthday", details.birthday},
                                            {"gender", details.gender},
                                            {"country", details.country},
                                            {"avatarIndex", details.avatarIndex},
                                            {"groupTypeIndex", details.groupTypeIndex},
                                            {"education", details.education},
                                            {"preferredLaneIndex", details.preferredLaneIndex},
                                            {"isPreferredLaneSyncedToServer", IsPreferredLaneSyncedToServer},
                                        };
}

void UserProfile::AcceptUploadAnswer(const Json&) {
  SetUploadStatus(Choices() == choicesSent ? UploadStatus::Uploaded : UploadStatus::Pending);
}

void UserProfile::OnSaveToServerSuccessful() {
  if (GetUploadStatus() == UploadStatus::Pending) return SaveToServer();
  SavedData::OnSaveToServerSuccessful();
}

void UserProfile::OnSaveToServerFailed() {
  // The user is told that the change failed, so a new password must not ride along with a later upload.
  password.clear();
  SavedData::OnSaveToServerFailed();
}

void UserProfile::SaveToServer() {
  if (!IsFilled()) return OnSaveToServerFailed();
  StartUpload(/*saveToLocalAfter=*/true, /*saveToLocalEvenWhenFail=*/false);
}

std::string UserProfile::GetUploadEndpoint() const { return std::string(HTTP::API_UPDATEUSERINFO); }

std::string UserProfile::GetQueryEndpoint(std::string_view) const { return std::string(HTTP::API_USERINFO); }

Json UserProfile::ConvertToUploadable(std::string_view) {
  choicesSent = Choices();
  Json body;
  body["name"] = details.name;
  if (!password.empty()) body["password"] = std::exchange(password, {});
  body["emailAddress"] = details.email;
  body["dob"] = details.birthday;
  body["isMale"] = details.gender == MALE;
  body["country"] = details.country;
  if (details.avatarIndex != NOT_CHOSEN) body["tamselCycleCharacterAvatar"] = details.avatarIndex;
  if (details.groupTypeIndex != NOT_CHOSEN) body["tamselCycleGroupType"] = details.groupTypeIndex;
  body["education"] = details.education;
  return body;
}

void UserProfile::ReadServerAnswer(const Json& json, std::string_view) {
  const ServerAnswer answer(json);
  int lane = details.preferredLaneIndex;
  if (const auto isLeft = answer.Bool("isLeftLane"); isLeft && IsPreferredLaneSyncedToServer)
    lane = *isLeft ? LEFT_LANE : RIGHT_LANE;
  details = {
      .userID = answer.RequiredInteger("id"),
      // Kept whole, so that an upload of other fields gives the server back the name it has.
      .name = answer.RequiredText("name"),
      .email = Address(json, answer),
      .birthday = Bounded(answer.Text("dob").value_or(DEFAULT_BIRTHDAY), "dob"),
      .gender = answer.Bool("isMale").value_or(true) ? MALE : FEMALE,
      .country = Bounded(answer.Text("country").value_or(DEFAULT_COUNTRY), "country"),
      .avatarIndex = answer.Integer("tamselCycleCharacterAvatar").value_or(NOT_CHOSEN),
      .groupTypeIndex = answer.Integer("tamselCycleGroupType").value_or(NOT_CHOSEN),
      .education = Bounded(answer.Text("education").value_or(DEFAULT_EDUCATION), "education"),
      .preferredLaneIndex = lane,
  };
  SetUploadStatus(UploadStatus::Uploaded);
}

void UserProfile::SetPreferredLaneIndex(int index) {
  details.preferredLaneIndex = index;
  IsPreferredLaneSyncedToServer = false;
}
