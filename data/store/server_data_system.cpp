#include "data/store/server_data_system.h"

#include <fmt/format.h>

#include "data/store/notices.h"
#include "data/store/sign_in_service.h"
#include "foundation/net/http.h"
#include "platform/log.h"

// Bodies and query answers hold health data or a password, and the message log is written to disk
// in the clear, so only their sizes are logged. A failure's text may repeat the request, and the
// server client has already logged the failure without it.

namespace {

std::string Unusable(const Status& read) { return "Unusable answer: " + read.error(); }

}  // namespace

struct ServerDataSystem::Upload {
  Handle<SavedData> data;
  std::string endpoint;
  std::string param;
  bool saveToLocalAfter;
  bool saveToLocalEvenWhenFail;
  std::string user = SignedInEmail();

  // Once its user has signed out, a record must reach neither the next user's account nor their
  // folder, so it ends without saves or events.
  bool DropIfOrphaned() const {
    if (data && IsSameAddress(user, SignedInEmail())) return false;
    if (data) data->SavingToServer = false;
    return true;
  }

  void Accept(const std::string& answer) const {
    if (DropIfOrphaned()) return;
    Log::Info("POST RESPONSE: {}\n{} bytes", endpoint, answer.size());
    // Whatever sent it, the server may have taken the record.
    if (const Status read = data->ParseFromUploadResponseJSON(answer); !read)
      return Refuse(Unusable(read), /*unanswered=*/true);
    data->OnUploadSettled();
    data->SavingToServer = false;
    if (saveToLocalAfter) data->SaveToLocal();
    data->OnSaveToServerSuccessful();
  }

  // For a reason of this app's own; one from the server is not logged here.
  void Refuse(const std::string& reason, bool unanswered = false) const {
    Log::Error("{} {}", endpoint, reason);
    LeavePending(unanswered);
  }

  // `unanswered` when the request went out and nothing came back that tells whether the server kept the record.
  void LeavePending(bool unanswered = false) const {
    if (DropIfOrphaned()) return;
    data->SetUploadStatus(SavedData::UploadStatus::Pending);
    data->SavingToServer = false;
    if (!unanswered) data->OnUploadSettled();
    if (saveToLocalAfter && saveToLocalEvenWhenFail) data->SaveToLocal();
    data->OnSaveToServerFailed();
  }
};

struct ServerDataSystem::Query {
  Handle<SavedData> data;
  std::string endpoint;
  std::string param;

  void End(bool succeeded) const {
    if (!data) return;
    data->LoadingFromServer = false;
    if (succeeded)
      data->OnLoadFromServerSuccessful(param);
    else
      data->OnLoadFromServerFailed(param);
  }
};

void ServerDataSystem::OnCreate() {
  if (!instance) instance = this;
}

void ServerDataSystem::UploadEntry(SavedData& data, bool saveToLocalAfter, bool saveToLocalEvenWhenFail,
                                   std::string param) {
  data.SavingToServer = true;
  data.OnUploadMayArrive();
  StartRoutine(
      UploadRoutine({&data, data.GetUploadEndpoint(), std::move(param), saveToLocalAfter, saveToLocalEvenWhenFail}));
}

Routine ServerDataSystem::UploadRoutine(Upload upload) {
  const bool ownsBlocker = !notices::IsBlockerShowing();
  notices::ShowBlocker("Saving");
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection)
    upload.LeavePending();
  else if (!upload.DropIfOrphaned())
    Send(upload);
  co_await NextFrame();
  if (ownsBlocker) notices::HideBlocker();
}

void ServerDataSystem::Send(const Upload& upload) {
  if (upload.endpoint.empty()) return upload.Refuse("This kind of record is not uploaded");
  std::string body = upload.data->BuildUploadBody(upload.param);
  Log::Info("POST: {}\n{} bytes", upload.endpoint, body.size());
  upload.data->OnUploadMayArrive();
  HTTP::instance->POST(
      upload.endpoint, std::move(body), HTTP::GetAPIHeader(SignedInAccessToken()),
      Guarded([upload](const std::string& answer) { upload.Accept(answer); }),
      Guarded([upload](const HTTP::Failure& failure) { upload.LeavePending(failure.MayHaveActed()); }));
}

void ServerDataSystem::QueryEntry(SavedData& data, std::string param) {
  data.LoadingFromServer = true;
  StartRoutine(QueryRoutine({&data, data.GetQueryEndpoint(param), param}));
}

Routine ServerDataSystem::QueryRoutine(Query query) {
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection) co_return query.End(/*succeeded=*/false);
  if (query.endpoint.empty()) co_return FailQuery(query, "This kind of record is not queried", /*log=*/true);
  const auto onAnswer = [this, query](const std::string& answer) {
    if (!query.data) return;
    Log::Info("GET RESPONSE: {}\n{} bytes", query.endpoint, answer.size());
    if (const Status read = query.data->ParseFromQueryResponseJSON(answer, query.param); !read)
      return FailQuery(query, Unusable(read), /*log=*/true);
    query.End(/*succeeded=*/true);
  };
  HTTP::instance->GET(query.endpoint, HTTP::GetAPIHeader(SignedInAccessToken()), Guarded(onAnswer),
                      Guarded([this, query](const std::string& failure) { FailQuery(query, failure, /*log=*/false); }));
}

void ServerDataSystem::FailQuery(const Query& query, const std::string& failure, bool log) {
  LatestFailMessage = failure;
  if (log) Log::Error("{} {}", query.endpoint, failure);
  query.End(/*succeeded=*/false);
}
