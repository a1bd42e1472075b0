/*
 * Answers the calls of the app: finds the route, checks the API key and the token that it asks
 * for, and runs its handler inside one store.Transact. Passwords are hashed and checked apart from
 * that, in DoPasswordWork, which must have run on the same call before Answer; its PasswordWork
 * carries the results to the handlers. A handler refuses by throwing a Refusal, which Answer turns
 * into the reply. DoPasswordWork and Dispatch both use RouteOf and the same key check, so they
 * judge a call alike.
 */
#include "standins/server/api.h"

#include <algorithm>

#include "standins/server/bodies.h"
#include "standins/server/secrets.h"

namespace standins {
namespace {

// The shifts are done in int, so a figure of 2048 or more before << 20 would overflow.
constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
constexpr std::size_t MAX_FILE_BYTES = 256 << 20;
constexpr std::size_t MAX_NAME_BYTES = 512;
constexpr std::size_t NEW_PASSWORD_BYTES = 6;

constexpr const char* USER_FILE_PATH = "api/common/userFile/";
constexpr const char* PACKAGE_PATH = "download/TamselBike.apk";

constexpr const char* WRONG_PASSWORD = "REG000";
constexpr const char* ACCOUNT_UNAVAILABLE = "REG002";  // taken at sign-up, inactive at sign-in
constexpr const char* UNKNOWN_ACCOUNT = "REG004";

constexpr Member PASSWORD_MEMBER{"password", &Json::is_string};
constexpr Member REGISTRATION_MEMBERS[] = {
    {"emailAddress", &Json::is_string}, {"name", &Json::is_string}, PASSWORD_MEMBER};
// What sign-up and UpdateUserInfo pick for the profile. The password is not among them and reaches
// the store only as a hash.
constexpr Member PROFILE_MEMBERS[] = {{"name", &Json::is_string},
                                      {"dob", &Json::is_string},
                                      {"isMale", &Json::is_boolean},
                                      {"country", &Json::is_string},
                                      {"tamselCycleCharacterAvatar", &Json::is_number_integer},
                                      {"tamselCycleGroupType", &Json::is_number_integer},
                                      {"education", &Json::is_string},
                                      {"isLeftLane", &Json::is_boolean}};
constexpr Member TASK_MEMBERS[] = {{"isPhysical", &Json::is_boolean}, {"dateTimeCompleted", &Json::is_string}};
constexpr Member SESSION_MEMBERS[] = {{"tasks", &Json::is_array}, {"cyclingTasks", &Json::is_array}};
constexpr Member PROGRESS_MEMBERS[] = {{"maxUnlockedLevel", &Json::is_number}, {"timeSpent", &Json::is_number}};

// App asks for the API key, User for the key and the token of an active account.
enum class Access { Anyone, App, User };

Reply Ok(const Json& body = {{"message", "OK"}}) { return {.body = body.dump()}; }

Reply Refused(const Refusal& refusal) {
  Json body = {{"message", refusal.message}};
  if (!refusal.code.empty()) body["code"] = refusal.code;
  return {.status = refusal.status, .body = body.dump()};
}

// Runs at sign-in and again for each call that needs a user, so a token is refused once its
// account is inactive.
void RequireActive(const Account& account) {
  if (!account.active) throw Refusal{403, "The account is not active", ACCOUNT_UNAVAILABLE};
}

// An address or a file name: one line of a sensible length.
void RequireName(const std::string& name) {
  // True for an empty name as well as for one of spaces only.
  const bool blank = name.find_first_not_of(' ') == std::string::npos;
  // As unsigned char, the bytes of accented UTF-8 letters lie above 127; as signed ones they would
  // be negative and pass for control characters.
  const bool hasControl = std::ranges::any_of(name, [](unsigned char c) { return c < ' '; });
  if (blank || hasControl || name.size() > MAX_NAME_BYTES) throw Refusal{400, "The name or address is not usable"};
}

// Handlers call this before NewHash: an empty password has no hash, and it should end in a 400
// rather than in the logic_error, which Answer reports as a 500.
std::string PasswordIn(const Json& body) {
  std::string password = Pick(body, {&PASSWORD_MEMBER, 1})["password"];
  if (password.empty()) throw Refusal{400, "The password is empty"};
  return password;
}

}  // namespace

struct Api::Request {
  const Call& call;
  std::string rest;             // of the path, after the route's own
  std::optional<Account> user;  // present on the routes for users
  const PasswordWork& work;

  // Of the password that the body sets, which PasswordIn has found usable.
  const std::string& NewHash() const {
    if (work.newHash.empty()) throw std::logic_error("The new password was not hashed");
    return work.newHash;
  }
};

struct Api::Route {
  std::string_view method;
  std::string_view path;  // a final "/" stands for all that lies below
  Access access;
  Reply (Api::*answer)(const Request&);

  bool Matches(const Call& call) const {
    // "api/common/userFile/" takes "api/common/userFile/a", while "registration" does not take
    // "registration/health".
    return call.method == method && (path.ends_with('/') ? call.path.starts_with(path) : call.path == path);
  }
};

// The first match answers. A handler that reads request.user needs Access::User here, since it
// does not check that there is one, and a handler that calls NewHash needs a branch in
// DoPasswordWork.
const Api::Route Api::ROUTES[] = {
    {"GET", "registration/health", Access::Anyone, &Api::Health},
    {"GET", "registration/applicationValidation", Access::App, &Api::CheckVersion},
    {"GET", PACKAGE_PATH, Access::Anyone, &Api::DownloadPackage},
    {"POST", "registration", Access::Anyone, &Api::Register},
    {"POST", "registration/resetPassword", Access::App, &Api::ResetPassword},
    {"POST", "api/login", Access::App, &Api::Login},
    {"GET", "api/common/getCurrentUserInfo", Access::User, &Api::GetUserInfo},
    {"POST", "api/common/updateUserInfo", Access::User, &Api::UpdateUserInfo},
    {"GET", "api/common/deleteMyUser", Access::User, &Api::DeleteUser},
    {"POST", "api/common/uploadTamselCycleTask", Access::User, &Api::UploadTask},
    {"POST", "api/common/uploadTamselCycleSession", Access::User, &Api::UploadSession},
    {"GET", "api/common/queryTamselCycleTasks", Access::User, &Api::QueryTasks},
    {"POST", "api/tamsel-cycle/gameProgress/", Access::User, &Api::UploadProgress},
    {"GET", "api/tamsel-cycle/gameProgress", Access::User, &Api::QueryProgresses},
    {"POST", USER_FILE_PATH, Access::User, &Api::UploadFile},
};

std::size_t Api::BodyLimit(const std::string& path) {
  return path.starts_with(USER_FILE_PATH) ? MAX_FILE_BYTES : MAX_BODY_BYTES;
}

const Api::Route* Api::RouteOf(const Call& call) {
  const auto* route = std::ranges::find_if(ROUTES, [&](const Route& r) { return r.Matches(call); });
  return route == std::end(ROUTES) ? nullptr : route;
}

// Hashes or checks the password for the handlers that need it and returns empty work for other
// calls. The key is checked here as in Dispatch, so a call that will be refused for its key costs
// no hashing.
PasswordWork Api::DoPasswordWork(const Call& call, const StoredHash& storedHash) const {
  PasswordWork work;
  const Route* route = RouteOf(call);
  if (!route || (route->access != Access::Anyone && !SameSecret(FieldOf(call.headers, "tamsel-api-key"), apiKey)))
    return work;
  if (route->answer == &Api::ResetPassword) {
    work.newPassword = RandomHex(NEW_PASSWORD_BYTES);
    work.newHash = HashPassword(work.newPassword, passwordCost);
  } else if (route->answer == &Api::Login) {
    const auto stored = storedHash(FieldOf(call.parameters, "emailAddress"));
    // An empty matchedHash stands for an unknown address as well as a wrong password; Login tells
    // them apart by looking up the account.
    if (stored && MatchesPassword(*stored, FieldOf(call.parameters, "password"))) work.matchedHash = *stored;
  } else if (route->answer == &Api::Register || route->answer == &Api::UpdateUserInfo) {
    // The handler reads the body again and refuses it if it is bad; here only a usable password matters.
    const Json body = Json::parse(call.body, nullptr, false);
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object.
    const auto password = body.is_object() ? body.find("password") : body.end();
    if (password != body.end() && password->is_string() && !password->get_ref<const std::string&>().empty())
      work.newHash = HashPassword(password->get_ref<const std::string&>(), passwordCost);
  }
  return work;
}

Reply Api::Answer(const Call& call, const PasswordWork& work) {
  try {
    Reply reply;
    // A refusal thrown by a handler passes through Transact before it is caught here.
    // UpdateUserInfo can write and then refuse, so what becomes of such writes is up to Transact.
    store.Transact([&] { reply = Dispatch(call, work); });
    return reply;
  } catch (const Refusal& refusal) {
    return Refused(refusal);
  } catch (const std::exception& failure) {
    return {.status = 500, .body = failure.what(), .contentType = "text/plain"};
  }
}

Reply Api::Dispatch(const Call& call, const PasswordWork& work) {
  const Route* route = RouteOf(call);
  if (!route) throw Refusal{404, "There is no such call"};
  if (route->access != Access::Anyone && !SameSecret(FieldOf(call.headers, "tamsel-api-key"), apiKey))
    throw Refusal{403, "The API key is missing or wrong"};
  // On a route that ends in "/", rest is the tail: "api/tamsel-cycle/gameProgress/north" gives
  // "north". On the others it is empty.
  Request request{call, call.path.substr(route->path.size()), std::nullopt, work};
  if (route->access == Access::User) request.user = SignedInAccount(call);
  return (this->*route->answer)(request);
}

Account Api::SignedInAccount(const Call& call) {
  constexpr std::string_view SCHEME = "Bearer ";
  const std::string credentials = FieldOf(call.headers, "authorization");
  // A header without the exact prefix, space included, counts as no token, and the store is not
  // asked.
  const auto account =
      credentials.starts_with(SCHEME) ? store.FindByToken(credentials.substr(SCHEME.size())) : std::nullopt;
  if (!account) throw Refusal{401, "The token is missing or wrong"};
  RequireActive(*account);
  return *account;
}

Reply Api::Health(const Request&) { return Ok(); }

Reply Api::CheckVersion(const Request& request) {
  const std::string asking = FieldOf(request.call.parameters, "version");
  // With no release, the version that asks counts as the newest, so the comparison below holds.
  const Release newest = release.value_or(Release{.version = asking});
  const std::string link = "https://" + FieldOf(request.call.headers, "host") + "/" + PACKAGE_PATH;
  // The first argument is false only when the release is forced and the versions differ in any
  // way: with 2.0 forced, both 1.9 and 2.1 get false.
  return {.body = VersionAnswer(!newest.forced || asking == newest.version, newest.version, link)};
}

Reply Api::DownloadPackage(const Request&) {
  if (!release || release->package.empty()) throw Refusal{404, "No package has been released"};
  return {.body = release->package, .contentType = "application/vnd.android.package-archive"};
}

Reply Api::Register(const Request& request) {
  const Json body = ReadObject(request.call.body, REGISTRATION_MEMBERS);
  const std::string email = body["emailAddress"];
  RequireName(email);
  if (store.FindByEmail(email)) throw Refusal{409, "The address already has an account", ACCOUNT_UNAVAILABLE};
  // Called for its check alone; the store gets the hash.
  PasswordIn(body);
  store.AddAccount(email, request.NewHash(), Pick(body, PROFILE_MEMBERS));
  outbox.Send({email, "Welcome to Tamsel Bike", "Your address is verified. You can sign in now."});
  return Ok();
}

// The answer does not tell whether the address has an account.
Reply Api::ResetPassword(const Request& request) {
  if (const auto account = store.FindByEmail(FieldOf(request.call.parameters, "emailAddress"))) {
    store.SetPassword(account->id, request.NewHash());
    store.RevokeTokens(account->id);
    outbox.Send({account->email, "Your new Tamsel Bike password",
                 "Sign in with this password, then choose your own in your profile:\n" + request.work.newPassword});
  }
  return Ok();
}

Reply Api::Login(const Request& request) {
  const auto account = store.FindByEmail(FieldOf(request.call.parameters, "emailAddress"));
  if (!account) throw Refusal{401, "The address has no account", UNKNOWN_ACCOUNT};
  // DoPasswordWork checked the password against the hash that was stored then, which must still be the account's.
  if (request.work.matchedHash.empty() || request.work.matchedHash != account->passwordHash)
    throw Refusal{401, "The password is wrong", WRONG_PASSWORD};
  // Comes after the password check, so this refusal goes only to a caller who knew the password.
  RequireActive(*account);
  return Ok({{"access_token", store.IssueToken(account->id)}, {"token_type", "Bearer"}});
}

Reply Api::GetUserInfo(const Request& request) { return Ok(request.user->profile); }

Reply Api::UpdateUserInfo(const Request& request) {
  const Json body = ReadObject(request.call.body);
  // Members that are sent replace the stored ones and the rest stay: if only a name is sent, the
  // stored country is kept.
  Json profile = Pick(request.user->profile, PROFILE_MEMBERS);
  profile.update(Pick(body, PROFILE_MEMBERS));
  store.SetProfile(request.user->id, profile);
  if (body.contains("password")) {
    PasswordIn(body);
    store.SetPassword(request.user->id, request.NewHash());
  }
  return Ok();
}

Reply Api::DeleteUser(const Request& request) {
  store.DeleteAccount(request.user->id);
  return Ok();
}

Reply Api::UploadTask(const Request& request) {
  const Json task = ReadObject(request.call.body, TASK_MEMBERS);
  return Ok({{"id", store.AddRecord(request.user->id, RecordKind::Task, task)}});
}

Reply Api::UploadSession(const Request& request) {
  const Json session = ReadObject(request.call.body, SESSION_MEMBERS);
  // Kept as a kind of its own; QueryTasks asks for tasks only.
  return Ok({{"id", store.AddRecord(request.user->id, RecordKind::Session, session)}});
}

Reply Api::QueryTasks(const Request& request) { return Ok(History(store.Records(request.user->id, RecordKind::Task))); }

Reply Api::UploadProgress(const Request& request) {
  const std::string& location = request.rest;
  // Also refuses an empty location, which the check for letters and digits would let through.
  RequireName(location);
  if (!std::ranges::all_of(location, [](unsigned char c) { return std::isalnum(c); }))
    throw Refusal{400, "A location is made of letters and digits"};
  Json progress = ReadObject(request.call.body, PROGRESS_MEMBERS);
  // The path decides: a gameId in the body is overwritten.
  progress["gameId"] = location;
  store.PutProgress(request.user->id, location, progress);
  return Ok(progress);
}

Reply Api::QueryProgresses(const Request& request) {
  // Starts as an array, so that a user without progress gets [] and not null.
  Json list = Json::array();
  for (auto& [location, progress] : store.Progresses(request.user->id)) list.push_back(std::move(progress));
  return Ok(list);
}

// The name is only ever a key in the database.
Reply Api::UploadFile(const Request& request) {
  // The rest may hold further slashes, as in "a/b.txt", which stay part of the name.
  RequireName(request.rest);
  store.PutFile(request.user->id, request.rest, request.call.body);
  return Ok();
}

}  // namespace standins
