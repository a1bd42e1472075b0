// The city scene: the town with its roads, places, traffic and people, the bicycle, and the ride's screen.
#pragma once

class Node;

// In city-exploration mode the scene has no destinations, and the rider chooses the way at each junction.
void BuildCityScene(Node& root);
