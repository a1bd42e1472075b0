// The dim-sum eatery at its three places: the dim sum house, the fruit stall and the bakery.
#pragma once

#include "data/records/location_id.h"

class Node;

void BuildDimsumScene(Node& root, LocationID location);
