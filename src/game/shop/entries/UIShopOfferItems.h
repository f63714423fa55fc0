#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// One prop of a general gift on a shop banner, and of the activity centre's gift banner: its icon by the gift's icon
/// name, and how many.
class UIShopGeneralGiftItem : public Component {
public:
    static constexpr int IconSize = 295;

    /// `iconPath` is a sprite of the lobby's atlas, else a file of the gifts' icon folder.
    void RefreshShow(const std::string& iconPath, int count);

    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UIShopGeneralGiftItem, imgIcon, txtCount)
};

/// The small entry of the golden day pass on a shop page: the pass and how many.
class UIShopUniversalDayPassLittle : public Component {
public:
    static constexpr int IconSize = 51;

    /// `reward` is a prop id and a count.
    void InitShow(const List<int>& reward);

    Ref<UIPropIcon> icon;
    Ref<Label> txtCount;
    FIELDS(UIShopUniversalDayPassLittle, icon, txtCount)
};

} // namespace Zandrel
