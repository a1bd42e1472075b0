// Lays out the hub's pages that look back and ahead, and the pools that their rows come from.
#pragma once

#include "engine/core/node.h"

// Once for the scene, before the pages.
void AddHistoryPools(Node& root);

void BuildHistoryPage(Node& page);
void BuildComparisonPage(Node& page);
void BuildSchedulePage(Node& page, const Action& startTraining);
