/*
 * Holds the one set of feature calls, built on first use.
 */
#include "game/kernel/FeatureCalls.h"

namespace Zandrel {

FeatureCalls& FeatureCalls::Get() {
    static FeatureCalls calls;
    return calls;
}

} // namespace Zandrel
