// The services that keep the user's account and records, for the persistent scene.
#pragma once

#include <string>

class Node;

struct DataServicesConfig {
  std::string archivePassword;
  std::string internalDomainMarker = {};
};

// Comes before the settings service, which reads its file at once, and before whatever listens to the sign-in.
void AddDataServices(Node& node, const DataServicesConfig& config);
