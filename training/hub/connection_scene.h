// Lays out the hub's connection panel, and adds the devices' own screens behind its two buttons.
#pragma once

#include "engine/core/node.h"

class TamselCenterMenu;

// The panel starts hidden.
Node& BuildConnectionPanel(Node& stage, TamselCenterMenu& menu, bool isDemo);
