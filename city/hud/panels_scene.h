// The looks of the panels that open and close a ride. All but the task list are hidden at first.
#pragma once

#include "city/hud/location_prompt_ui.h"
#include "city/hud/task_list_ui.h"

class BicycleCamera;
class Button;

TaskListUI& AddTaskList(Node& layer, Bicycle& bicycle);
// With the cover that the camera fades in at the end of its flight.
LocationPromptUI& AddLocationPrompt(Node& layer, BicycleCamera& camera);
Node& AddSessionFinishedPrompt(Node& layer);
// Offers every game.
Node& AddDemoDestinations(Node& layer);

Button& AddExitDemoButton(Node& parent);
