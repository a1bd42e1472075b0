// The look of the guide's video player.
#pragma once

#include "devices/guide/video_player_manager.h"

// In full screen it covers `page`.
VideoPlayerManager& AddGuidePlayer(Node& parent, const Rect& rect, Node& page);
