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

    /// Fills the row as row `index` (from 1); an inactive row stays as it is.
    void InitItem(int index);
    /// Lays the prop's icon on `text` at the first `sign` from `startIndex` (UTF-16 units), moved by `offset`.
    Ref<Node> LoadIcon(int propId, const Ref<Label>& text, int startIndex, std::string_view sign, Vec3 offset);

    int m_iIndex = 0;

private:
    Routine FillVipColumn();
    void FillNonVipColumn();
    void FitHeight();

    Ref<Label> txtBenefits, txtVipBenefits, txtNonVipBenefits;
    Ref<Node> iconDiamond, iconTicket, iconRcoin;
    FIELDS(UIVipBenefitsItem, txtBenefits, txtVipBenefits, txtNonVipBenefits, iconDiamond, iconTicket, iconRcoin)
};

/// The VIP page's table of benefits, numbered by the order of its rows.
class UIVipBenefitsPanel : public Component {
public:
    void InitPanel();

private:
    List<Ref<UIVipBenefitsItem>> m_UIVipBenefitsItems;
    Ref<Node> panelBenefits, imgBg;
    FIELDS(UIVipBenefitsPanel, m_UIVipBenefitsItems, panelBenefits, imgBg)
};

} // namespace Zandrel
