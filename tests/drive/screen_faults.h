// What is wrong with the texts on the screen now: cut off, off the screen, a missing glyph, or a bare key.
#pragma once

#include "tests/drive/driver.h"

std::vector<std::string> FindScreenFaults(const Driver& driver);
