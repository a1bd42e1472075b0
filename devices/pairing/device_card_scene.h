// The look of the device cards.
#pragma once

class Node;

// Gives the node's scene the pools of saved and of found cards, for both devices.
void AddDeviceCardPools(Node& node);
