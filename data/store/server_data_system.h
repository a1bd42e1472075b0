// The server store: uploads one record, or queries one record's data, after probing the server.
// It never retries; a record that did not get through stays pending for the syncer.
#pragma once

#include <string>

#include "data/store/saved_data.h"
#include "engine/core/component.h"

class ServerDataSystem : public Component {
 public:
  static inline Handle<ServerDataSystem> instance;

  // Both return at once, with the record's busy flag set until its answer has been dealt with.
  // The wait blocker covers an upload's probe, but not the wait for its answer.
  void UploadEntry(SavedData& data, bool saveToLocalAfter, bool saveToLocalEvenWhenFail, std::string param = {});
  void QueryEntry(SavedData& data, std::string param = {});

  // The failure text of the last query that failed.
  std::string LatestFailMessage;

 private:
  struct Upload;
  struct Query;

  void OnCreate() override;

  Routine UploadRoutine(Upload upload);
  void Send(const Upload& upload);
  Routine QueryRoutine(Query query);
  // `log` only for a failure of this app's own wording: the server's may repeat the request.
  void FailQuery(const Query& query, const std::string& failure, bool log);
};
