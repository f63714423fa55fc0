#pragma once

#include "game/wardrobe/model/WardrobeEnums.h"

namespace Zandrel {

/// One image of an item, as its description file lists it.
struct WardrobeSpriteData {
    std::string mResName;
    int mLayer = 0;
    float mOffX = 0;
    float mOffY = 0;
    float mScaleX = 1;
    float mScaleY = 1;
    int mSpecialType = 0; ///< an `EWardrobeSpriteType`
    int mMaskable = 0;    ///< 0 ignores masks, 1 shows only inside them, 2 only outside
    int mFront = 0;       ///< mask images only
    int mBack = 0;
};

/// The images of an item, read from the JSON beside its pictures. A Mask element gives one image per entry of its
/// "mMaskLayer"; a root without "images" gives none.
class WardrobeItemImageData {
public:
    /// Throws on a malformed file: bad JSON, or a required key missing.
    explicit WardrobeItemImageData(std::string_view json) { FromJson(json); }

    List<WardrobeSpriteData> images;

private:
    void FromJson(std::string_view json);
};

} // namespace Zandrel
