// The looks of the two maps.
#pragma once

#include "city/maps/expanded_map.h"
#include "city/maps/minimap.h"

// In the layer's lower right corner. Its node carries an opacity group.
Minimap& AddMinimap(Node& layer, const CityPlan& plan, const Bicycle& bicycle, ToastPrompt& disabledPrompt);
// Hidden at first.
ExpandedMap& AddExpandedMap(Node& layer, const CityPlan& plan, Bicycle& bicycle);
