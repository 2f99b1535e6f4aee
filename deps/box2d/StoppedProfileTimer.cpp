// Box2D's profile timer, stopped: it never reads the clock and always says no
// time has passed, so every b2Profile figure stays 0.
#include "box2d/b2_timer.h"

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
