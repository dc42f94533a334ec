/*
 * Passes spd unscaled by frame time, so turning follows the frame rate.
 */
#include "core/RotateForever_nonParticle.h"
#include "platform/SceneObject.h"

void RotateForever_nonParticle::onUpdate() {
    if (spd != 0) gameObject()->rotateZ(spd);
}
