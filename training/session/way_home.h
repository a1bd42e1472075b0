// The way back to the hub from a game or a ride.
#pragma once

#include "foundation/scenes/scene_id.h"

// The demo has a hub of its own: the other would end the demo, and needs an account.
SCENE HubScene();
void ReturnToHub();
