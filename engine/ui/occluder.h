// A promise that its node is drawn opaque from edge to edge. While it covers the window, nothing behind it is drawn.
#pragma once

#include "engine/core/component.h"

class Occluder final : public Component {};
