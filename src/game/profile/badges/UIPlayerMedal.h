#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// The strip of medals a player wears. In a list it shows only the medals; on the own page (`Operate`) and on a
/// card (`Preview`) a short strip ends in a button to add one, and a full one in an arrow.
class UIPlayerMedal : public Component {
public:
    enum class ShowType { List = 0, Operate = 1, Preview = 2 };
    static constexpr int IconSize = 148;
    /// More medals than this fold behind the arrow.
    static constexpr int FoldAfter = 4;
    static constexpr auto PreviewAddSprite = "profile_btn_medal";
    static constexpr auto OperateAddSprite = "edit_btn_medal_add";

    void RefreshShow(const List<int>& medals, ShowType showType);

    /// A slot shows once its medal's picture has been placed.
    bool IsSlotShown(int index) const;
    bool IsAddShown() const;
    bool IsArrowShown() const;

private:
    List<Ref<UIPropIcon>> medalIcon;
    Ref<Node> objMedalAdd, objArrow;
    Ref<Image> imgMedalAdd;
    FIELDS(UIPlayerMedal, medalIcon, objMedalAdd, objArrow, imgMedalAdd)
};

} // namespace Zandrel
