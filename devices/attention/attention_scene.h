// The looks of the attention strip and of a game's ripples.
#pragma once

#include "devices/attention/attention_reader.h"
#include "engine/core/rect.h"

// A row of ten bars, as high as `InitializeBars` says and, unless the rect has a width, 156 wide. Its node has an
// opacity group.
VudoziderAttentionReader& AddAttentionStrip(Node& parent, const Rect& rect = {});

// Rings that spread from the rect's middle to its edge whenever the reader plays its ripples.
Node& AddRipple(Node& parent, const Rect& rect, Color color = WHITE);
