// The budget game at its three places: the clothes cart, the provision shop and the fruit stall.
#pragma once

#include "data/records/location_id.h"

class Node;

void BuildBudgetScene(Node& root, LocationID location);
