#include "game/wardrobe/model/WardrobeItemImageData.h"

namespace Zandrel {
namespace {

/// A number written as a number or as a text.
double NumberOf(const Json& value) {
    if (value.IsNumber()) return value.AsDouble();
    const std::optional<double> parsed = Numbers::ParseDouble(Strings::TrimView(value.AsString()));
    if (!parsed) throw Error(Format("\"{}\" is no number", value.AsString()));
    return *parsed;
}

double Required(const Json& element, std::string_view key) {
    if (!element.Contains(key)) throw Error(Format("An image of the item lacks \"{}\"", key));
    return NumberOf(element[key]);
}

double Optional(const Json& element, std::string_view key, double fallback) {
    return element.Contains(key) ? NumberOf(element[key]) : fallback;
}

WardrobeSpriteData CreateWardrobeSpriteData(const Json& element) {
    if (!element.Contains("mResName")) throw Error("An image of the item lacks \"mResName\"");
    const Json& name = element["mResName"];
    WardrobeSpriteData data;
    data.mResName = name.IsString() ? name.AsString() : name.ToText();
    data.mLayer = int(Required(element, "mLayer"));
    data.mOffX = float(Required(element, "mOffX"));
    data.mOffY = float(Required(element, "mOffY"));
    data.mScaleX = float(Optional(element, "mScaleX", 1));
    data.mScaleY = float(Optional(element, "mScaleY", 1));
    data.mMaskable = int(Optional(element, "mMaskable", 0));
    data.mSpecialType = int(Optional(element, "mSpecialType", 0));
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
        if (!element.Contains("mMaskLayer")) continue;
        const Json& masks = element["mMaskLayer"];
        for (int m = 0; m < masks.Count(); ++m) {
            WardrobeSpriteData mask = data;
            mask.mFront = int(Required(masks[m], "front"));
            mask.mBack = int(Required(masks[m], "back"));
            images.push_back(std::move(mask));
        }
    }
}

} // namespace Zandrel
