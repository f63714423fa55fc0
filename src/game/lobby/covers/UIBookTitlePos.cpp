/*
 * Places a title picture over a cover from a table of anchors, offsets and boxes. RefreshShow
 * takes the picture component found on its node, resets the node to the picture's native size,
 * then asks PlacementOf where the title goes and how large it may be. AdapterPosition then
 * corrects the offset for the screen, using the full-screen state that RefreshShow has just
 * stored.
 */
#include "game/lobby/covers/UIBookTitlePos.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookTitlePos)

namespace {

struct Place {
    Vec2 anchor, position, bannerPosition, size;
};

// Place n is entry n - 1. A banner differs only in the bottom row, where the title sits higher:
// place 7 uses 185 instead of 70.
const Place s_places[9] = {
    {{0, 1}, {20, -30}, {20, -30}, {600, 320}},       {{0.5f, 1}, {0, -30}, {0, -30}, {600, 576}},
    {{1, 1}, {-20, -30}, {-20, -30}, {600, 320}},     {{0, 0.5f}, {20, -201}, {20, -201}, {600, 320}},
    {{0.5f, 0.5f}, {0, -201}, {0, -201}, {720, 576}}, {{1, 0.5f}, {-20, -201}, {-20, -201}, {600, 320}},
    {{0, 0}, {20, 70}, {20, 185}, {600, 320}},        {{0.5f, 0}, {0, 70}, {0, 200}, {720, 576}},
    {{1, 0}, {-20, 70}, {-20, 185}, {600, 320}},
};
constexpr Vec2 OutsideAnchor{0.5f, 0};
constexpr Vec2 OutsidePosition{0, 175};
constexpr Vec2 DesignSize{1080, 1920};

} // namespace

UIBookTitlePos::Placement UIBookTitlePos::PlacementOf(int pos, bool isBanner, Vec2 nativeSize) {
    if (pos < 1 || pos > 9) return {OutsideAnchor, OutsidePosition, nativeSize};
    const Place& place = s_places[pos - 1];
    return {place.anchor, isBanner ? place.bannerPosition : place.position, place.size};
}

void UIBookTitlePos::RefreshShow(int pos, float imageScale, bool isBanner, bool isFullScreen, float shieldWidth) {
    if (!image) image = GetNode()->Get<Image>();
    if (!rawImage) rawImage = GetNode()->Get<RawImage>();
    if (!image && !rawImage) return;
    // The tighter of the two screen ratios wins, so a 1080 x 2400 screen gives min(1, 1.25) = 1
    // and the title does not grow.
    if (isFullScreen) imageScale *= std::min(UI::SCREEN_WIDTH / DesignSize.x, UI::SCREEN_HEIGHT / DesignSize.y);
    m_pos = pos;
    m_imageScale = imageScale;
    m_isFullScreen = isFullScreen;
    m_shieldWidth = shieldWidth;

    Node& node = OwnNode();
    node.SetLocalScale(imageScale);
    if (rawImage)
        rawImage->SetNativeSize();
    else
        image->SetNativeSize();
    const Vec2 native = node.Size();

    const Placement placement = PlacementOf(pos, isBanner, native);
    node.SetAnchors(placement.anchor, placement.anchor);
    // With the pivot equal to the anchor, the offset runs from an edge of the cover to the same
    // edge of the picture, whatever its size.
    node.SetPivot(placement.anchor);
    node.SetAnchoredPosition(pos >= 1 && pos <= 9 ? AdapterPosition(pos, placement.position) : placement.position);
    // A picture without a size would divide by zero below.
    if (native.x <= 0 || native.y <= 0) return;
    // The smaller ratio keeps the proportions: 1200 x 320 in a 600 x 320 box gives 0.5, so 600 x
    // 160. Outside the grid the box is the native size and the factor is 1.
    const float k = std::min(placement.box.x / native.x, placement.box.y / native.y);
    node.SetSize(native * k);
}

Vec2 UIBookTitlePos::AdapterPosition(int pos, Vec2 position) const {
    if (!m_isFullScreen) return position;
    if (pos == 1 || pos == 4 || pos == 7) position.x += m_shieldWidth;
    if (pos == 3 || pos == 6 || pos == 9) position.x -= m_shieldWidth;
    const List<int>& notch = UI::Get()->GetNotchHeight();
    const int top = notch.Count() > 0 ? notch[0] : 0;
    const int bottom = notch.Count() > 1 ? notch[1] : 0;
    if (pos <= 3 && top >= 1) position.y -= static_cast<float>(top);
    if (pos >= 7 && bottom >= 1) position.y += static_cast<float>(bottom);
    return position;
}

} // namespace Zandrel
