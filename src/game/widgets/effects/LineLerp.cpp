/*
 * Builds a path point by point and finds the place at a given share of its length. AddPoint keeps
 * the running total, which GetPoint multiplies by the weight and then uses up segment by segment.
 * LineLerpSlots fills such a path from its nodes on the first call and reuses it.
 */
#include "game/widgets/effects/LineLerp.h"

#include "game/kernel/util/Util.h"

namespace Zandrel {

REGISTER_COMPONENT(LineLerpSlots)

void LineLerp::AddPoint(Vec3 point) {
    if (!mPoints.empty()) mMaxLength += Util::VecDis(mPoints.back(), point);
    mPoints.push_back(point);
}

float LineLerp::maxLength() const {
    return mMaxLength;
}

int LineLerp::count() const {
    return mPoints.Count();
}

Vec3 LineLerp::GetPoint(float weight, Vec3& dir) const {
    if (weight == 1) return mPoints.back();
    const auto along = [&](int segment, float distance) {
        const Vec3 span = mPoints[segment + 1] - mPoints[segment];
        dir = span.Length() > 0 ? span / span.Length() : Vec3();
        return mPoints[segment] + dir * distance;
    };
    float left = mMaxLength * weight;
    for (int segment = 0; segment + 1 < count(); ++segment) {
        const float length = Util::VecDis(mPoints[segment], mPoints[segment + 1]);
        // With points at x = 0, 4 and 10 and weight 0.7, 7 is left; the first segment takes 4, and
        // the remaining 3 fit in the second, giving x = 7.
        if (length >= left) return along(segment, left);
        left -= length;
    }
    return along(0, 0);
}

Vec3 LineLerpSlots::GetPoint() {
    // Slots moved or added after the first call change nothing, while the weight is read anew each
    // time.
    if (!mLineLerp) {
        mLineLerp.emplace();
        for (const Ref<Node>& slot : slots) mLineLerp->AddPoint(slot->Position());
    }
    Vec3 direction;
    return mLineLerp->GetPoint(weight, direction);
}

} // namespace Zandrel
