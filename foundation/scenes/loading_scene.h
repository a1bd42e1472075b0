// The looks of waiting for a scene.
#pragma once

#include "foundation/scenes/scene_loader.h"

// The scene loader with its overlay, for the persistent scene. The table gains the scene "LoadingScreen".
SceneLoader& AddSceneLoader(Node& root, SceneTable table);
