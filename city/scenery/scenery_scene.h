// Rolling countryside with palms and stilt houses, made of the side-scrolling scenery. No scene of the app holds it.
#pragma once

#include "engine/spatial/camera.h"

// Gives the camera, for the caller to show and to move along x.
Camera& AddCountryside(Node& parent);
