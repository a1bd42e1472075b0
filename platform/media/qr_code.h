// Reads QR codes.
#pragma once

#include <optional>
#include <string>

#include "platform/display/bitmap.h"

// The text of a code in the picture; nothing when it holds none that can be read.
std::optional<std::string> ReadQrCode(const Bitmap& picture);
