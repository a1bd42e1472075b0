// The styled widgets that every screen is made of. Each function adds to a parent and gives back what its caller will
// want to hold. Texts are keys. docs/screens.md shows how they go together.
#pragma once

#include "foundation/kit/buttons.h"
#include "foundation/kit/fields.h"
#include "foundation/kit/frames.h"
#include "foundation/kit/motion.h"
#include "foundation/kit/texts.h"
