#include "core/ChangeColorOvertime.h"
#include "core/Misc.h"
#include "platform/Time.h"

void ChangeColorOvertime::onStart() {
    cntDelay = 0;
    colorState = 1;
    Misc::SetColor(gameObject(), color1);
}

void ChangeColorOvertime::onUpdate() {
    cntDelay += platform::Time::deltaTime();
    if (cntDelay < timeDelay) return;
    // One switch per frame at most; the rest of a long frame carries over to the next.
    cntDelay -= timeDelay;
    if (colorState == 1) {
        Misc::SetColor(gameObject(), color2);
        colorState = 2;
    } else {
        Misc::SetColor(gameObject(), color1);
        colorState = 1;
    }
}
