// The model of a town bicycle and its rider, who is dressed like the profile's avatar.
#pragma once

#include <vector>

#include "city/bicycle/cyclist_rig.h"

// Adds one hidden cyclist for each avatar, in the order of the avatars' pictures.
std::vector<CyclistRig*> AddCyclists(Node& parent);
