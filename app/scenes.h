// The table of scenes: which builder makes each.
#pragma once

#include "app/config.h"
#include "foundation/scenes/scene_loader.h"

// Stops the app when a scene or a place's game has no builder, or one has two.
SceneTable MakeSceneTable(const Config& config);
// Stops the app when a screen that the app switches to, or a place's game, has no builder.
void CheckSceneTable(const SceneTable& table);
