#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A path of straight lines. Its lengths count x and z only.
class LineLerp {
public:
    void AddPoint(Vec3 point);
    float maxLength() const;
    int count() const;
    /// The point at the share `weight` of the length, and the way the path runs there. At 1 `dir` is left alone.
    /// It needs two points.
    Vec3 GetPoint(float weight, Vec3& dir) const;

private:
    List<Vec3> mPoints;
    float mMaxLength = 0;
};

/// A path through nodes, as an aid while laying out a scene. It shows nothing in the game.
class LineLerpSlots : public Component {
public:
    /// The point at `weight`, on the path as the slots first lay.
    Vec3 GetPoint();

    float weight = 0;
    List<Ref<Node>> slots;
    FIELDS(LineLerpSlots, weight, slots)

private:
    std::optional<LineLerp> mLineLerp;
};

} // namespace Zandrel
