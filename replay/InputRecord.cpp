/*
 * Compares records field by field, floats by exact value. A field added to InputRecord must be
 * added here too, or records that differ only in it compare equal.
 */
#include "replay/InputRecord.h"

bool InputRecord::operator==(const InputRecord& other) const {
    return run == other.run && turnLeft == other.turnLeft && turnRight == other.turnRight &&
           jump == other.jump && commands == other.commands && pointerX == other.pointerX &&
           pointerY == other.pointerY && padYaw == other.padYaw && padPitch == other.padPitch &&
           wheel == other.wheel;
}
