// What a game or a ride shows of the two devices, each in one line.
#pragma once

#include "engine/core/node.h"

// Both reconnect prompts, on a layer of their own in front of the activity's menus. The headband's comes first.
// `returnToHub` is what their button does.
void AddDevicePrompts(Node& root, const Action& returnToHub);

// The status lights, 68 high: a pill 132 wide for the headband, and a disc for the sensor.
Node& AddHeadbandLights(Node& parent, const Rect& rect = {});
Node& AddSensorLight(Node& parent, const Rect& rect = {});
