/*
 * Looks up a node's tag in a table of rules and runs each matching one, which scales, resizes or
 * shifts the node in place. The factors come from the ratios that `UI` measures from its canvas,
 * and the notch heights from the `UI` instance, so without one nothing is changed.
 */
#include "game/ui/ScreenAdaptation.h"

#include "game/kernel/Constant.h"
#include "game/ui/UI.h"

namespace Zandrel::ScreenAdaptation {
namespace {

/// Height over width, up to which a screen counts as a tablet's.
constexpr float PadRatio = 1.5f;

/// Below 1 on a wide screen, above 1 on a tall one.
float Tallness() {
    // The design is 1080 by 1920, so a 1536 by 2048 screen gives 0.5625 / 0.75 = 0.75, and a 1080
    // by 2400 one gives 1.25.
    return UI::mOffRatioY;
}

/// The same, but 1 on a tall screen.
float Shrinkage() {
    return std::min(Tallness(), 1.f);
}

void Scale(Node& node, Vec3 factors) {
    const Vec3 scale = node.LocalScale();
    node.SetLocalScale({scale.x * factors.x, scale.y * factors.y, scale.z * factors.z});
}

void Shrink(Node& node) {
    Scale(node, Vec3::All(Shrinkage()));
}

void ScaleOnPad(Node& node, float factor) {
    // 2048 / 1536 is about 1.33 and gets the factor; 1920 / 1080 is about 1.78 and does not.
    if (UI::mScreenRatio <= PadRatio) Scale(node, Vec3::All(factor));
}

void FitHeight(Node& node) {
    node.SetHeight(node.Size().y * Tallness());
}

void FitWidth(Node& node) {
    // Unlike the height, the width is only ever reduced; a tall screen leaves it alone.
    if (Tallness() < 1) node.SetWidth(node.Size().x * Tallness());
}

bool IsStretchedVertically(const Node& node) {
    return node.AnchorMin().y != node.AnchorMax().y;
}

void ClearTopNotch(Node& node) {
    const Vec2 down(0, -UI::Get()->GetNotchHeight()[0]);
    // A stretched node gives up only its top edge, so its bottom stays put; any other keeps its
    // size and moves down whole.
    if (IsStretchedVertically(node))
        node.SetOffsetMax(node.OffsetMax() + down);
    else
        node.SetAnchoredPosition(node.AnchoredPosition() + down);
}

void ClearBottomNotch(Node& node) {
    const Vec2 up(0, UI::Get()->GetNotchHeight()[1]);
    if (IsStretchedVertically(node))
        node.SetOffsetMin(node.OffsetMin() + up);
    else
        node.SetAnchoredPosition(node.AnchoredPosition() + up);
}

struct Rule {
    std::string_view tag;
    void (*apply)(Node& node);
};

/// A tag with two rows takes both.
constexpr Rule Rules[] = {
    {Constant::FIX_HEIGHT, FitHeight},
    {Constant::FIX_WIDTH, FitWidth},
    {Constant::FIX_SCALE_AND_HEIGHT, FitHeight},
    {Constant::FIX_SCALE_AND_HEIGHT, Shrink},
    {Constant::FIX_SCALE, Shrink},
    {Constant::FIX_SCALE_X,
     [](Node& node) {
         Scale(node, {Shrinkage(), 1, 1});
     }},
    {Constant::FIX_SCALE_Y,
     [](Node& node) {
         Scale(node, {1, Shrinkage(), 1});
     }},
    {Constant::FIX_EXPAND, [](Node& node) { Scale(node, Vec3::All(std::max(UI::mOffRatioX, UI::mOffRatioY))); }},
    {Constant::PAD_SCALE, [](Node& node) { ScaleOnPad(node, Constant::PAD_SCALE_VALUE); }},
    {Constant::PAD_SCALE2, [](Node& node) { ScaleOnPad(node, Constant::PAD_SCALE_VALUE2); }},
    {Constant::UNLIMIT_FIX_SCALE_Y,
     [](Node& node) {
         Scale(node, {1, Tallness(), 1});
     }},
    {Constant::UNLIMIT_FIX_SCALE, [](Node& node) { Scale(node, Vec3::All(Tallness())); }},
    {Constant::FIX_TOP, ClearTopNotch},
    {Constant::FIX_BOTTOM, ClearBottomNotch},
    {Constant::FIX_TOP_AND_BOTTOM, ClearTopNotch},
    {Constant::FIX_TOP_AND_BOTTOM, ClearBottomNotch},
};

} // namespace

void UIAdaptive(const Ref<Node>& obj) {
    FixOne(*obj);
    // Scales multiply down the tree: at 0.75, a shrunk child of a shrunk parent shows at 0.5625.
    for (const Ref<Node>& child : obj->Children()) UIAdaptive(child);
}

void FixOne(Node& obj) {
    // The ratios start at 0 until the manager measures the canvas, and scaling by that would
    // collapse the node.
    if (obj.Tag().empty() || !UI::Get()) return;
    // No stop at the first match, or tags with two rows would lose their second step.
    for (const Rule& rule : Rules)
        if (rule.tag == obj.Tag()) rule.apply(obj);
}

} // namespace Zandrel::ScreenAdaptation
