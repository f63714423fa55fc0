#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// One row of the VIP page's table: a benefit, what a VIP gets and what others get, with currency icons laid where
/// the texts hold two ideographic spaces.
class UIVipBenefitsItem : public Component {
public:
    /// Where a text keeps room for an icon.
    static constexpr std::string_view Placeholder = "\u3000\u3000";
    /// The props that have an icon here.
    enum EIcon { Diamond = 1, Ticket = 2, Rcoin = 3 };

    /// Fills the row's texts as row `index` (from 1) and fits its height; an inactive row stays as it is.
    void InitItem(int index);
    /// Lays the icons of the benefit's and the others' columns on their texts, as they are laid out now.
    void LayIcons();
    /// Writes the player's figures into the VIP column's text, which its icons then wait for.
    void WriteVipFigures();
    void LayVipIcons();
    /// Lays the prop's icon on `text` at the first `sign` from `startIndex` (UTF-16 units), moved by `offset`, by the
    /// text's layout as it stands.
    Ref<Node> LoadIcon(int propId, const Ref<Label>& text, int startIndex, std::string_view sign, Vec3 offset);

    /// 0 while the row is not filled.
    int m_iIndex = 0;

private:
    void FillNonVipColumn();
    void FitHeight();

    std::string m_vipText;

    Ref<Label> txtBenefits, txtVipBenefits, txtNonVipBenefits;
    Ref<Node> iconDiamond, iconTicket, iconRcoin;
    FIELDS(UIVipBenefitsItem, txtBenefits, txtVipBenefits, txtNonVipBenefits, iconDiamond, iconTicket, iconRcoin)
};

/// The VIP page's table of benefits, numbered by the order of its rows. The VIP column's icons come a moment after
/// the rest.
class UIVipBenefitsPanel : public Component {
public:
    void InitPanel();

private:
    /// The rows that `InitPanel` filled.
    List<Ref<UIVipBenefitsItem>> Filled() const;
    Routine FillVipColumn();

    List<Ref<UIVipBenefitsItem>> m_UIVipBenefitsItems;
    Ref<Node> panelBenefits, imgBg;
    FIELDS(UIVipBenefitsPanel, m_UIVipBenefitsItems, panelBenefits, imgBg)
};

} // namespace Zandrel
