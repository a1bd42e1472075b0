// For this folder's sources only: drawing into a bitmap with Cairo.
#pragma once

#include <cairo.h>

#include "platform/display/bitmap.h"

Bitmap DrawWithCairo(glm::ivec2 size, const std::function<void(cairo_t*)>& draw);
