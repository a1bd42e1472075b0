// The signed-in user's profile, as kept in their folder and as exchanged with the server.
#pragma once

#include <string>
#include <utility>

#include "data/store/saved_data.h"
#include "platform/strings.h"

class UserProfile : public SavedData {
 public:
  static constexpr int NOT_CHOSEN = -1;
  static constexpr int LEFT_LANE = 0;
  static constexpr int RIGHT_LANE = 1;
  static constexpr const char* MALE = "Male";
  static constexpr const char* FEMALE = "Female";
  static constexpr const char* DEFAULT_COUNTRY = "SG";
  // The forms take no more. A longer name from the server is kept, and shown and edited cut to this.
  static constexpr size_t MAX_NAME_CHARACTERS = 100;

  struct Details {
    int userID = 0;
    std::string name{};
    std::string email{};
    std::string birthday{};  // MMYYYY
    std::string gender{};
    std::string country{};
    int avatarIndex = NOT_CHOSEN;
    int groupTypeIndex = NOT_CHOSEN;
    std::string education{};
    int preferredLaneIndex = LEFT_LANE;
  };

  UserProfile() : SavedData(SavedDataType::UserProfile) {}
  explicit UserProfile(Details details) : UserProfile() { this->details = std::move(details); }

  StoredFields GetStoredFields() override;
  // Fails at once for a profile that was never filled, which would wipe the server's.
  void SaveToServer() override;
  void AcceptUploadAnswer(const Json& answer) override;
  // Sends the profile again when the avatar or the group type was chosen while the upload was out.
  void OnSaveToServerSuccessful() override;
  void OnSaveToServerFailed() override;
  std::string GetUploadEndpoint() const override;
  std::string GetQueryEndpoint(std::string_view param) const override;
  // Takes the new password, if one is set: it goes out in one body only.
  Json ConvertToUploadable(std::string_view param = {}) override;
  void ReadServerAnswer(const Json& json, std::string_view param) override;

  // False after an offline sign-in that found no file.
  bool IsFilled() const { return !details.email.empty(); }
  int GetUserID() const { return details.userID; }
  const std::string& GetName() const { return details.name; }
  // As screens and forms show it.
  std::string GetShownName() const { return FirstCharacters(details.name, MAX_NAME_CHARACTERS); }
  const std::string& GetEmail() const { return details.email; }
  const std::string& GetBirthday() const { return details.birthday; }
  const std::string& GetGender() const { return details.gender; }
  const std::string& GetCountry() const { return details.country; }
  const std::string& GetEducation() const { return details.education; }
  int GetAvatarIndex() const { return details.avatarIndex; }
  int GetGroupType() const { return details.groupTypeIndex; }
  int GetPreferredLaneIndex() const { return details.preferredLaneIndex; }

  // The setters change memory only.
  void SetName(std::string name) { details.name = std::move(name); }
  void SetBirthday(std::string birthday) { details.birthday = std::move(birthday); }
  void SetGender(std::string gender) { details.gender = std::move(gender); }
  void SetCountry(std::string country) { details.country = std::move(country); }
  void SetEducation(std::string education) { details.education = std::move(education); }
  void SetPassword(std::string newPassword) { password = std::move(newPassword); }
  void SetAvatarIndex(int index) { details.avatarIndex = index; }
  void SetGroupType(int index) { details.groupTypeIndex = index; }
  void SetPreferredLaneIndex(int index);

  // False while a lane chosen on this device has not been accepted by the server.
  bool IsPreferredLaneSyncedToServer = true;

 private:
  // The two that screens change in place. Any other edit replaces the whole profile.
  std::pair<int, int> Choices() const { return {details.avatarIndex, details.groupTypeIndex}; }

  Details details;
  std::string password;
  std::pair<int, int> choicesSent;
};
