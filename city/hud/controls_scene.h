// The looks of the rider's controls: the area to hold, the sensor's options and the direction menu.
#pragma once

#include "city/hud/direction_controller_ui.h"

// It covers the layer and catches every touch that nothing in front of it takes.
DirectionControllerUI& AddDirectionController(Node& layer, Bicycle& bicycle);
