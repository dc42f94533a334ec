/*
 * Reads the frame clock of the current runtime; each getter looks the runtime up anew and gives 0
 * when there is none.
 */
#include "platform/Time.h"

#include "platform/Runtime.h"

namespace platform {

namespace {
const TimeState* state() {
    Runtime* rt = Runtime::current();
    return rt ? &rt->time() : nullptr;
}
} // namespace

float Time::deltaTime() {
    return state() ? state()->deltaTime : 0.0f;
}
float Time::time() {
    // The clock is kept in double and narrowed to float here; timeAsDouble() skips that step.
    return state() ? static_cast<float>(state()->time) : 0.0f;
}
float Time::unscaledTime() {
    return state() ? static_cast<float>(state()->unscaledTime) : 0.0f;
}
float Time::unscaledDeltaTime() {
    return state() ? state()->unscaledDeltaTime : 0.0f;
}
int64_t Time::frameCount() {
    return state() ? state()->frameCount : 0;
}
double Time::timeAsDouble() {
    return state() ? state()->time : 0.0;
}

} // namespace platform
