// Needle threading in its three themes: a thread at the tailor's, a satay stick at the barbecue, a stamp at the post
// office.
#pragma once

#include "data/records/location_id.h"

class Node;

void BuildNeedleScene(Node& root, LocationID location);
