/*
 * Casts a segment against the wall, ground or water layer, whose numbers are looked up by name at
 * first use and kept in static members. The RayCast methods end in RayCastLayer, which also
 * records the hit in hitInfo; IsCollideWall goes straight to SegmentCast and leaves that alone.
 */
#include "game/kernel/util/UtilPhy.h"

#include "engine/scene/SegmentCast.h"

namespace Zandrel {
namespace {

int LookedUp(int& layer, std::string_view name) {
    // A negative number counts as not looked up yet; the reference stores the result for later
    // calls.
    if (layer < 0) layer = Layers::Named(name);
    return layer;
}

} // namespace

int UtilPhy::mLayerWall = -1;
int UtilPhy::mLayerGround = -1;
int UtilPhy::mLayerWater = -1;
Vec3 UtilPhy::hitInfo;

int UtilPhy::layerWall() {
    return LookedUp(mLayerWall, "RPG_Obstacle");
}

int UtilPhy::layerGround() {
    return LookedUp(mLayerGround, "RPG_Ground");
}

int UtilPhy::layerWater() {
    return LookedUp(mLayerWater, "Water");
}

bool UtilPhy::IsCollideWall(Vec3 from, Vec3 to) {
    return SegmentCast(layerWall(), from, to).has_value();
}

bool UtilPhy::RayCastLayer(int layer, Vec3 from, Vec3 to, Vec3& point) {
    const auto hit = SegmentCast(layer, from, to);
    if (hit) point = hitInfo = *hit;
    return hit.has_value();
}

bool UtilPhy::RayCastWall(Vec3 from, Vec3 to, Vec3& point) {
    return RayCastLayer(layerWall(), from, to, point);
}

bool UtilPhy::RayCastGround(Vec3 from, Vec3 to, Vec3& point) {
    return RayCastLayer(layerGround(), from, to, point);
}

bool UtilPhy::RayCastWater(Vec3 from, Vec3 to, Vec3& point) {
    return RayCastLayer(layerWater(), from, to, point);
}

} // namespace Zandrel
