/*
 * Keeps accounts and what they own in five SQLite tables, with JSON stored as text. Column values
 * come back as strings, so ids are parsed, and accounts and records get their id put into their
 * JSON on reading. A record is known by a digest of its content and is normally stored once, while
 * a progress or a file replaces the one under the same location or name. Tokens are looked up by
 * digest, so the text handed out is not in the database.
 */
#include "standins/server/store.h"

#include "standins/server/secrets.h"

namespace standins {
namespace {

constexpr std::size_t TOKEN_BYTES = 32;

// Runs at every opening; a changed column here does not reach a table that already exists. SQLite
// enforces foreign keys only when asked, for each connection, and ignores that request inside a
// transaction, so it stands before BEGIN. Without it the cascades would do nothing. AUTOINCREMENT
// keeps the id of a deleted account or record from being given out again.
constexpr const char* SCHEMA = R"(
  PRAGMA foreign_keys = ON;
  PRAGMA secure_delete = ON;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    active INTEGER NOT NULL DEFAULT 1,
    profile TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
  CREATE TABLE IF NOT EXISTS records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    kind INTEGER NOT NULL,
    fingerprint TEXT NOT NULL,
    body TEXT NOT NULL,
    UNIQUE (account, kind, fingerprint));
  CREATE TABLE IF NOT EXISTS progresses (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    location TEXT NOT NULL,
    body TEXT NOT NULL,
    PRIMARY KEY (account, location));
  CREATE TABLE IF NOT EXISTS files (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    name TEXT NOT NULL,
    content BLOB NOT NULL,
    PRIMARY KEY (account, name));
  COMMIT;
)";

// Reads columns by position: the queries must select id, email, password_hash, active and profile
// in this order.
std::optional<Account> FirstAccount(const std::vector<Database::Row>& rows) {
  if (rows.empty()) return std::nullopt;
  const auto& row = rows.front();
  Account account{std::stoll(row[0]), row[1], row[2], row[3] == "1", Json::parse(row[4])};
  // Written over whatever the stored profile has under these keys, so the columns prevail.
  account.profile["id"] = account.id;
  account.profile["emailAddress"] = account.email;
  return account;
}

// Equal for two sendings of one record. A game read from a file of an older app has lost its behaviour
// information, and the app sends the zone it is in now, so those two may differ between sendings.
std::string Fingerprint(Json record) {
  // The record is a copy, so the caller's keeps both fields and is stored with them.
  record.erase("behaviourInfo");
  record.erase("timezone");
  return Digest(record.dump());
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database(file, SCHEMA) {}

AccountId Store::AddAccount(const std::string& email, const std::string& passwordHash, const Json& profile) {
  // Trimmed here as in FindByEmail, or an address with blanks would never be found again. The
  // UNIQUE column makes a second account for an address fail, even when only the case of ASCII
  // letters differs.
  const auto rows =
      database.Run("INSERT INTO accounts (email, password_hash, profile) VALUES (trim(?), ?, ?) RETURNING id",
                   {email, passwordHash, profile.dump()});
  return std::stoll(rows.at(0)[0]);
}

std::optional<Account> Store::FindByEmail(const std::string& email) {
  return FirstAccount(
      database.Run("SELECT id, email, password_hash, active, profile FROM accounts WHERE email = trim(?)", {email}));
}

// Finds inactive accounts too, so the caller has to look at the active flag. An unknown or revoked
// token gives nullopt.
std::optional<Account> Store::FindByToken(const std::string& token) {
  return FirstAccount(database.Run(
      "SELECT id, email, password_hash, active, profile FROM accounts JOIN tokens ON account = id WHERE digest = ?",
      {Digest(token)}));
}

void Store::SetProfile(AccountId account, const Json& profile) {
  database.Run("UPDATE accounts SET profile = ? WHERE id = ?", {profile.dump(), account});
}

void Store::SetPassword(AccountId account, const std::string& passwordHash) {
  database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {passwordHash, account});
}

void Store::SetActive(AccountId account, bool active) {
  // Stored as 1 or 0, which FirstAccount compares with "1".
  database.Run("UPDATE accounts SET active = ? WHERE id = ?", {std::int64_t{active}, account});
}

void Store::DeleteAccount(AccountId account) { database.Run("DELETE FROM accounts WHERE id = ?", {account}); }

// The only moment at which the token's text is at hand. Earlier tokens of the account stay valid.
std::string Store::IssueToken(AccountId account) {
  std::string token = RandomHex(TOKEN_BYTES);
  database.Run("INSERT INTO tokens VALUES (?, ?)", {Digest(token), account});
  return token;
}

void Store::RevokeTokens(AccountId account) { database.Run("DELETE FROM tokens WHERE account = ?", {account}); }

std::int64_t Store::AddRecord(AccountId account, RecordKind kind, const Json& record) {
  std::string fingerprint = Fingerprint(record);
  // The random tail makes the fingerprint unique, so the search below finds nothing and a new row
  // is added. A record stored this way is not recognised when it is sent again later.
  if (keepRepeats) fingerprint += RandomHex(TOKEN_BYTES);
  // The enumerator's number goes into the file, Task as 0 and Session as 1, so their order must
  // not change.
  const auto kindNumber = static_cast<std::int64_t>(kind);
  // Searched first because a repeat must return the id already held; the body stays as it was
  // first sent.
  auto rows = database.Run("SELECT id FROM records WHERE account = ? AND kind = ? AND fingerprint = ?",
                           {account, kindNumber, fingerprint});
  if (rows.empty())
    rows = database.Run("INSERT INTO records (account, kind, fingerprint, body) VALUES (?, ?, ?, ?) RETURNING id",
                        {account, kindNumber, fingerprint, record.dump()});
  return std::stoll(rows.at(0)[0]);
}

std::vector<Json> Store::Records(AccountId account, RecordKind kind) {
  std::vector<Json> records;
  // Ordered by id, which is the order of arrival. Each id replaces any that the sender put into
  // the body.
  for (const auto& row : database.Run("SELECT id, body FROM records WHERE account = ? AND kind = ? ORDER BY id",
                                      {account, static_cast<std::int64_t>(kind)}))
    records.emplace_back(Json::parse(row[1]))["id"] = std::stoll(row[0]);
  return records;
}

void Store::PutProgress(AccountId account, const std::string& location, const Json& progress) {
  // The values follow the table's column order, as no columns are named.
  database.Run("REPLACE INTO progresses VALUES (?, ?, ?)", {account, location, progress.dump()});
}

std::map<std::string, Json> Store::Progresses(AccountId account) {
  std::map<std::string, Json> progresses;
  for (const auto& row : database.Run("SELECT location, body FROM progresses WHERE account = ?", {account}))
    progresses[row[0]] = Json::parse(row[1]);
  return progresses;
}

void Store::PutFile(AccountId account, const std::string& name, std::string_view content) {
  database.Run("REPLACE INTO files VALUES (?, ?, ?)", {account, name, Database::Blob{content}});
}

std::map<std::string, std::string> Store::Files(AccountId account) {
  std::map<std::string, std::string> files;
  // Not const, so that a file's content is moved out of the row instead of copied.
  for (auto& row : database.Run("SELECT name, content FROM files WHERE account = ?", {account}))
    files[row[0]] = std::move(row[1]);
  return files;
}

}  // namespace standins
