// Lays out the hub's three dashboards, each on a page that fills the room between the header and the tabs.
#pragma once

#include <functional>

#include "engine/core/node.h"
#include "training/session/category.h"

class CognitionDetailsPanel;

struct HomeActions {
  Action startTraining;
  std::function<void(Category)> showCategory;
};

void BuildHomePage(Node& page, const HomeActions& actions);
CognitionDetailsPanel& BuildCognitionPage(Node& page);
void BuildPhysicalPage(Node& page);
// With no dashboard, whose creation would end the demo.
void BuildDemoHomePage(Node& page, Action startDemo);
