/*
 * Turns an item's JSON description into the flat list of images that the wardrobe draws. FromJson
 * walks the "images" array, builds one record per element through the small readers above it, and
 * copies a mask element once for each layer range it lists. The readers accept a number either
 * bare or as text, and they throw on a bad value, so an error leaves the constructor and no
 * half-read object remains.
 */
#include "game/wardrobe/model/WardrobeItemImageData.h"

#include <cmath>

namespace Zandrel {
namespace {

/// A value as it is written, a number or a text holding one.
std::string TextOf(const Json& value) {
    return value.IsString() ? std::string(Strings::TrimView(value.AsString())) : value.ToText();
}

// Infinity and NaN are refused along with unreadable text, so offsets and scales start from a
// finite double.
double NumberOf(const Json& value) {
    const std::optional<double> parsed = value.IsNumber() ? value.AsDouble() : Numbers::ParseDouble(TextOf(value));
    if (!parsed || !std::isfinite(*parsed)) throw Error(Format("\"{}\" is no number", TextOf(value)));
    return *parsed;
}

/// Layers, types and orders are whole numbers: a fraction, or one past the range of an int, is a malformed file.
int IntegerOf(const Json& value) {
    // Bare numbers go through their text too, so that the one integer parser judges both
    // spellings: 12 and " 12 " both give 12, while 1.5 throws.
    const std::optional<int> parsed = Numbers::ParseInt(TextOf(value));
    if (!parsed) throw Error(Format("\"{}\" is no whole number", TextOf(value)));
    return *parsed;
}

const Json& RequiredValue(const Json& element, std::string_view key) {
    if (!element.Contains(key)) throw Error(Format("An image of the item lacks \"{}\"", key));
    return element[key];
}

double Required(const Json& element, std::string_view key) {
    return NumberOf(RequiredValue(element, key));
}

int RequiredInteger(const Json& element, std::string_view key) {
    return IntegerOf(RequiredValue(element, key));
}

// The fallback covers a missing key only; a key that is present with a bad value still throws.
double Optional(const Json& element, std::string_view key, double fallback) {
    return element.Contains(key) ? NumberOf(element[key]) : fallback;
}

int OptionalInteger(const Json& element, std::string_view key, int fallback) {
    return element.Contains(key) ? IntegerOf(element[key]) : fallback;
}

WardrobeSpriteData CreateWardrobeSpriteData(const Json& element) {
    if (!element.Contains("mResName")) throw Error("An image of the item lacks \"mResName\"");
    const Json& name = element["mResName"];
    WardrobeSpriteData data;
    data.mResName = name.IsString() ? name.AsString() : name.ToText();
    data.mLayer = RequiredInteger(element, "mLayer");
    data.mOffX = float(Required(element, "mOffX"));
    data.mOffY = float(Required(element, "mOffY"));
    data.mScaleX = float(Optional(element, "mScaleX", 1));
    data.mScaleY = float(Optional(element, "mScaleY", 1));
    data.mMaskable = OptionalInteger(element, "mMaskable", 0);
    data.mSpecialType = OptionalInteger(element, "mSpecialType", 0);
    return data;
}

} // namespace

void WardrobeItemImageData::FromJson(std::string_view json) {
    const Json root = Json::Parse(json);
    if (!root.IsObject() || !root.Contains("images")) return;
    const Json& elements = root["images"];
    for (int i = 0; i < elements.Count(); ++i) {
        const Json& element = elements[i];
        WardrobeSpriteData data = CreateWardrobeSpriteData(element);
        if (data.mSpecialType != int(EWardrobeSpriteType::Mask)) {
            images.push_back(std::move(data));
            continue;
        }
        // A mask without a range has nothing to act on and adds no image.
        if (!element.Contains("mMaskLayer")) continue;
        const Json& masks = element["mMaskLayer"];
        for (int m = 0; m < masks.Count(); ++m) {
            // Each range gets its own copy of the shared fields: a mask with the ranges 5 to 3 and
            // 9 to 7 becomes two images that differ only in mFront and mBack.
            WardrobeSpriteData mask = data;
            mask.mFront = RequiredInteger(masks[m], "front");
            mask.mBack = RequiredInteger(masks[m], "back");
            images.push_back(std::move(mask));
        }
    }
}

} // namespace Zandrel
