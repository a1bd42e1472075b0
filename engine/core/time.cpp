/*
 * Answers from the time values and the clock that the current engine holds, and keeps no state of
 * its own.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

Seconds Time::Delta() { return Engine::Current().time.delta; }

Seconds Time::RealDelta() { return Engine::Current().time.realDelta; }

double Time::Now() { return Engine::Current().time.now; }

double Time::RealNow() { return Engine::Current().time.realNow; }

uint64_t Time::FrameCount() { return Engine::Current().time.frame; }

float Time::Scale() { return Engine::Current().time.scale; }

void Time::SetScale(float scale) { Engine::Current().time.scale = scale; }

DateTime Time::UtcNow() { return DateTime::FromUnix(Engine::Current().clock.UnixTime()); }

// The offset is asked for at the given moment and not for now, since a zone's offset can change
// during the year.
DateTime Time::ToLocal(const DateTime& utc) { return utc.AddSeconds(Engine::Current().clock.ZoneOffset(utc.ToUnix())); }

int Time::ZoneOffset() {
  const Clock& clock = Engine::Current().clock;
  return clock.ZoneOffset(clock.UnixTime());
}
