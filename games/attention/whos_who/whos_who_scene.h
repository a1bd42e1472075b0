// Who's Who at its three places: the refrigerator, the breakfast table and the kopitiam.
#pragma once

#include "data/records/location_id.h"

class Node;

void BuildWhosWhoScene(Node& root, LocationID location);
