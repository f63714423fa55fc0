#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Zandrel {

/// Places a book's title picture at one of nine places of a 3 x 3 grid over its cover (1 top left ... 9 bottom right),
/// fitted into that place's box. Any other place puts it at the bottom centre, at its own size.
class UIBookTitlePos : public Component {
public:
    /// `shieldWidth` moves the side places inwards, by the side fills of a wide screen.
    void RefreshShow(int pos, float imageScale, bool isBanner, bool isFullScreen = false, float shieldWidth = 0);

    /// Where a place puts the title, and the box it is fitted into.
    struct Placement {
        Vec2 anchor;
        Vec2 position;
        Vec2 box;
    };
    /// `nativeSize` is the box of a place outside the grid.
    static Placement PlacementOf(int pos, bool isBanner, Vec2 nativeSize);

    OptionalRef<Image> image;
    OptionalRef<RawImage> rawImage;
    FIELDS(UIBookTitlePos, image, rawImage)

private:
    Vec2 AdapterPosition(int pos, Vec2 position) const;

    int m_pos = 0;
    float m_imageScale = 1;
    bool m_isFullScreen = false;
    float m_shieldWidth = 0;
};

} // namespace Zandrel
