// Sine and cosine from a table, to the whole degree towards zero. Angles are in radians.
#pragma once

namespace MathC {

float Sin(float rr);
float Cos(float rr);

}  // namespace MathC
