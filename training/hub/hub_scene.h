// The two hubs. That of a signed-in user has the dashboards, the account and the story; the demo's has only the way to
// the city, and needs no account, no server and no device.
#pragma once

#include <string>

#include "engine/core/node.h"

// `webSite` is linked from the settings.
void BuildHubScene(Node& root, const std::string& webSite);
void BuildDemoHubScene(Node& root, const std::string& webSite);
