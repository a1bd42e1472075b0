// The stand-in server's accounts and what each of them owns. Passwords and tokens are kept only as
// hashes. It is for one thread at a time; failures throw std::runtime_error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/server/database.h"
#include "standins/server/holdings.h"

namespace standins {

using AccountId = std::int64_t;

struct Account {
  AccountId id;
  std::string email;
  std::string passwordHash;
  bool active;
  Json profile;  // with its "id" and "emailAddress"
};

enum class RecordKind { Task, Session };

class Store {
 public:
  explicit Store(const std::filesystem::path& file);

  void Transact(const std::function<void()>& work) { database.Transact(work); }

  // The password comes hashed (HashPassword), since hashing is slow and is done outside the server's lock.
  AccountId AddAccount(const std::string& email, const std::string& passwordHash, const Json& profile);
  // The case of the address does not count, nor do blanks around it.
  std::optional<Account> FindByEmail(const std::string& email);
  std::optional<Account> FindByToken(const std::string& token);
  void SetProfile(AccountId account, const Json& profile);
  void SetPassword(AccountId account, const std::string& passwordHash);
  void SetActive(AccountId account, bool active);
  // Everything that the account owns goes with it.
  void DeleteAccount(AccountId account);

  std::string IssueToken(AccountId account);
  void RevokeTokens(AccountId account);

  // Returns the record's id; one that is already held keeps the id it has, unless repeats are kept.
  std::int64_t AddRecord(AccountId account, RecordKind kind, const Json& record);
  // As a server does that takes every upload for a new record.
  bool keepRepeats = false;
  std::vector<Json> Records(AccountId account, RecordKind kind);

  void PutProgress(AccountId account, const std::string& location, const Json& progress);
  std::map<std::string, Json> Progresses(AccountId account);

  void PutFile(AccountId account, const std::string& name, std::string_view content);
  std::map<std::string, std::string> Files(AccountId account);

 private:
  Database database;
};

}  // namespace standins
