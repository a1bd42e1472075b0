// The sky with its clouds and far hills, and the light that it gives.
#pragma once

#include "engine/core/node.h"

namespace town {

void BuildSky(Node& parent);

}  // namespace town
