/*
 * Counts holders from one and deletes the object when the count reaches zero.
 */
#include "platform/IReferenceCounted.h"

namespace irrklang {

IReferenceCounted::~IReferenceCounted() = default;

void IReferenceCounted::grab() {
    ++referenceCount;
}

bool IReferenceCounted::drop() {
    if (--referenceCount == 0) {
        delete this;
        // The members are gone by now, so only a constant is returned.
        return true;
    }
    return false;
}

} // namespace irrklang
