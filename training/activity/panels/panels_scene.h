// The looks of the panels that a game shows in turn. Each starts hidden.
#pragma once

#include "training/activity/activity_scene.h"

CountdownUI& BuildCountdown(Node& layer, CountdownUI::PRECOUNTDOWNDISPLAYTYPE type);
SessionOverUI& BuildGameOver(Node& layer);
BrainTraining_ResultsUI& BuildResults(Node& layer);
// These two give the node to activate.
Node& BuildInstructions(Node& layer, const std::vector<InstructionPage>& pages);
Node& BuildDebugTools(Node& layer);
