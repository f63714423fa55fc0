/*
 * Turns a node's layout attributes into anchors, pivot, size and position, then applies them to
 * the node. Take consumes the attributes in a fixed order in which narrower ones override broader
 * ones, and works the margin in last, once anchors and pivot are known. ApplyTo only hands the
 * finished fields over.
 */
#include "engine/templates/Placement.h"

#include "engine/canvas/layout/Alignment.h"
#include "engine/core/Format.h"

namespace Engine {
namespace {

constexpr float Half = 0.5f;

/// The lower anchor in x and y, then the upper one.
const Dict<std::string, Vec4> NamedAnchors{
    {"center", {Half, Half, Half, Half}}, {"fill", {0, 0, 1, 1}},       {"top", {Half, 1, Half, 1}},
    {"bottom", {Half, 0, Half, 0}},       {"left", {0, Half, 0, Half}}, {"right", {1, Half, 1, Half}},
    {"top-left", {0, 1, 0, 1}},           {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"top-bar", {0, 1, 1, 1}},    {"middle-bar", {0, Half, 1, Half}},
    {"bottom-bar", {0, 0, 1, 0}},         {"left-bar", {0, 0, 0, 1}},   {"center-bar", {Half, 0, Half, 1}},
    {"right-bar", {1, 0, 1, 1}},
};

// A type apart from Vec4, so that the names are accepted for anchors alone. Without an attribute
// the anchor is the centre.
struct Anchors {
    Vec4 corners = NamedAnchors["center"];
};

bool ParseValue(std::string_view text, Anchors& anchors) {
    const Vec4* named = NamedAnchors.Find(text);
    if (named) anchors.corners = *named;
    return named || ParseValue(text, anchors.corners);
}

} // namespace

Placement Placement::Take(Attributes& attributes, std::string_view place) {
    const auto take = [&]<class T>(const char* key, T& value) {
        const std::string* text = attributes.Find(key);
        if (text && !CodecOf<T>().FromText(&value, *text))
            throw TemplateError(place, Format("\"{}\" is not a value for \"{}\"", *text, key));
        // Comes last because `text` points into the attributes.
        attributes.Remove(key);
    };

    Placement placement;
    Anchors anchors;
    Insets margin;
    take("anchor", anchors);
    placement.anchorMin = {anchors.corners.x, anchors.corners.y};
    placement.anchorMax = {anchors.corners.z, anchors.corners.w};
    const Vec2 anchorCenter = (placement.anchorMin + placement.anchorMax) / 2;
    // Where both anchors agree on an axis, the pivot moves onto them: "top-bar" gives a pivot of
    // 0.5, 1. This has to precede "pivot", which overrides it.
    if (placement.anchorMin.x == placement.anchorMax.x) placement.pivot.x = anchorCenter.x;
    if (placement.anchorMin.y == placement.anchorMax.y) placement.pivot.y = anchorCenter.y;
    take("pivot", placement.pivot);
    take("size", placement.sizeDelta);
    take("width", placement.sizeDelta.x);
    take("height", placement.sizeDelta.y);
    take("pos", placement.position);
    take("margin", margin);
    take("scale", placement.scale);
    take("rotation", placement.rotation);
    take("angle", placement.rotation.z);

    const Vec2 low{margin.left, margin.bottom}, high{margin.right, margin.top};
    for (int axis : {0, 1}) {
        const bool stretched = placement.anchorMin[axis] != placement.anchorMax[axis];
        // Margins alone size a stretched axis, in place of "size" or "width": 10 on the left and
        // 30 on the right give -40.
        if (stretched) placement.sizeDelta[axis] = -low[axis] - high[axis];
        // With those margins and a pivot of 0.5 the position moves by -10, to the middle of the
        // space left. An unstretched axis goes by its anchor instead, so a top margin of 10 moves
        // a "top" node down by 10.
        placement.position[axis] += Lerp(low[axis], -high[axis], (stretched ? placement.pivot : anchorCenter)[axis]);
    }
    return placement;
}

void Placement::ApplyTo(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetSizeDelta(sizeDelta);
    node.SetLocalPosition(position);
    // Passes x and y alone; z reaches the node through the call above.
    node.SetAnchoredPosition(position.XY());
    node.SetLocalScale(scale);
    node.SetLocalRotation(rotation);
}

} // namespace Engine
