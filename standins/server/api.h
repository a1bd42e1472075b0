// The calls that the stand-in server answers, and who may make each. It is for one thread at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "standins/server/call.h"
#include "standins/server/outbox.h"
#include "standins/server/store.h"

namespace standins {

// The slow part of a call, hashing a password or checking one, which is done before the call takes the server's lock.
struct PasswordWork {
  std::string newPassword;  // one that a reset makes
  std::string newHash;      // of the password that the call sets
  std::string matchedHash;  // the stored hash that a sign-in's password matched
};

class Api {
 public:
  Api(Store& store, const Outbox& outbox, std::string apiKey, PasswordCost passwordCost)
      : store(store), outbox(outbox), apiKey(std::move(apiKey)), passwordCost(passwordCost) {}

  static std::size_t BodyLimit(const std::string& path);

  // The stored hash of an address's password, read under the lock.
  using StoredHash = std::function<std::optional<std::string>(const std::string& email)>;
  // Safe on any thread, without the lock: it reads only what never changes.
  PasswordWork DoPasswordWork(const Call& call, const StoredHash& storedHash) const;
  Reply Answer(const Call& call, const PasswordWork& work = {});
  void Announce(Release newest) { release = std::move(newest); }

 private:
  struct Request;
  struct Route;
  static const Route ROUTES[];

  static const Route* RouteOf(const Call& call);
  Reply Dispatch(const Call& call, const PasswordWork& work);
  Account SignedInAccount(const Call& call);

  Reply Health(const Request&);
  Reply CheckVersion(const Request&);
  Reply DownloadPackage(const Request&);
  Reply Register(const Request&);
  Reply ResetPassword(const Request&);
  Reply Login(const Request&);
  Reply GetUserInfo(const Request&);
  Reply UpdateUserInfo(const Request&);
  Reply DeleteUser(const Request&);
  Reply UploadTask(const Request&);
  Reply UploadSession(const Request&);
  Reply QueryTasks(const Request&);
  Reply UploadProgress(const Request&);
  Reply QueryProgresses(const Request&);
  Reply UploadFile(const Request&);

  Store& store;
  const Outbox& outbox;
  const std::string apiKey;
  const PasswordCost passwordCost;
  std::optional<Release> release;
};

}  // namespace standins
