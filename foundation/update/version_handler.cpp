#include "foundation/update/version_handler.h"

#include "foundation/util/csv_handler.h"
#include "platform/strings.h"

void VersionHandler::OnCreate() {
  if (!instance) instance = this;
  LoadVersion();
}

void VersionHandler::LoadVersion() {
  const CsvRows rows = CSVHandler::CsvToStringArr2D(buildVersionTextAsset, 1, ',');
  if (rows.empty() || rows[0].size() < 2) return Log::Problem("The build version text holds no app version");
  buildVersion = Trim(rows[0][0]);
  appVersion = Trim(rows[0][1]);
}

std::string VersionHandler::DottedVersion() const { return ReplaceAll(appVersion, "_", "."); }
