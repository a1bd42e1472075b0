// The sustained-attention game at its three places: the tailor's shop, the barbecue pit and the post office.
#pragma once

#include "data/records/location_id.h"

class Node;

void BuildSustainedScene(Node& root, LocationID location);
