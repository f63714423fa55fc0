#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Tests a segment against what lies on one layer.
class UtilPhy {
public:
    static int layerWall();
    static int layerGround();
    static int layerWater();

    static bool IsCollideWall(Vec3 from, Vec3 to);
    /// `point` is set only on a hit.
    static bool RayCastLayer(int layer, Vec3 from, Vec3 to, Vec3& point);
    static bool RayCastWall(Vec3 from, Vec3 to, Vec3& point);
    static bool RayCastGround(Vec3 from, Vec3 to, Vec3& point);
    static bool RayCastWater(Vec3 from, Vec3 to, Vec3& point);

private:
    static int mLayerWall;
    static int mLayerGround;
    static int mLayerWater;
    static Vec3 hitInfo;
};

} // namespace Zandrel
