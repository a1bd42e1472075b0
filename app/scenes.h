// The table of scenes: which builder makes each.
#pragma once

#include "app/config.h"
#include "foundation/scenes/scene_loader.h"

SceneTable MakeSceneTable(const Config& config);
