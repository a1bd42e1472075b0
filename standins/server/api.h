// The calls that the stand-in server answers, and who may make each. It is for one thread at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "standins/server/call.h"
#include "standins/server/outbox.h"
#include "standins/server/store.h"

namespace standins {

class Api {
 public:
  Api(Store& store, const Outbox& outbox, std::string apiKey)
      : store(store), outbox(outbox), apiKey(std::move(apiKey)) {}

  static std::size_t BodyLimit(const std::string& path);

  Reply Answer(const Call& call);
  void Announce(Release newest) { release = std::move(newest); }

 private:
  struct Request;
  struct Route;
  static const Route ROUTES[];

  Reply Dispatch(const Call& call);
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
  std::string apiKey;
  std::optional<Release> release;
};

}  // namespace standins
