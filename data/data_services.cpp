/*
 * Adds the data components to one node in a fixed order, the stores before the account and sign-in
 * services, and passes the archive password and domain marker on from the config.
 */
#include "data/data_services.h"

#include "data/accounts/account_manager.h"
#include "data/accounts/login_manager.h"
#include "data/screens/storage_notices.h"
#include "data/store/local_data_system.h"
#include "data/store/saved_data_syncer.h"
#include "data/store/server_data_system.h"
#include "engine/core/node.h"

void AddDataServices(Node& node, const DataServicesConfig& config) {
  node.Add<LocalDataSystem>(config.archivePassword);
  node.Add<ServerDataSystem>();
  node.Add<SavedDataSyncer>();
  node.Add<AccountManager>();
  node.Add<LoginManager>(config.internalDomainMarker);
  node.Add<StorageNotices>();
}
