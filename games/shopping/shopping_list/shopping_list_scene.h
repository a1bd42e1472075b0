// The shopping-list game at its three places: the wet market, the clothes cart and the ice-cream cart.
#pragma once

#include "data/records/location_id.h"

class Node;

void BuildShoppingListScene(Node& root, LocationID location);
