// How loud each kind of sound is played against the others. The files of one kind are made equally loud, so these
// few numbers alone set the mix; a test records it and holds it to them.
#pragma once

namespace mix {

// Every effect is heard over it.
constexpr float MUSIC = 0.3f;
// Well under the music, so that the city's own sounds come through.
constexpr float ROLLING = 0.2f;
constexpr float AMBIENCE = 0.16f;
// A car right beside the bicycle; it fades with distance.
constexpr float ENGINE = 0.45f;
// Clear over the music without making anyone jump.
constexpr float ALERT = 0.85f;

}  // namespace mix
