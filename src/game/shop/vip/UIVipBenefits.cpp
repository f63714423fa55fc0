#include "game/shop/vip/UIVipBenefits.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr int FirstRow = 1, RCoinRow = 4, TicketRow = 6;
constexpr float IconScale = 0.6f, MinTextHeight = 110, RowPadding = 46, PanelBgExtra = 230, PanelExtra = 255;
constexpr float IconDelay = 0.1f;
/// The second diamond of the first row is looked for this far after the first.
constexpr int SecondIconFrom = 3;
const Vec3 IconOffset{38, 0, 0}, OtherTicketOffset{40, 0, 0};
/// The numbers that the first row's texts carry for the figures of the player's rewards.
constexpr std::string_view WrittenUpTo = "400", WrittenAtOnce = "120";

std::string Benefit(const std::string& key) {
    return Format(Text(key), UIVipBenefitsItem::Placeholder);
}

/// Blanks where a line breaks count for nothing in its width, so that an icon in a placeholder at a line's end stood
/// past the centred text's half of the room, in the next column or off the card. A no-break space before each
/// placeholder ties it to its word, and an invisible joiner after it makes its blanks count: a text and its icons are
/// centred, and wrap, as one.
std::string Tied(std::string_view text) {
    constexpr std::string_view NoBreakSpace = "\u00A0", Joiner = "\u2060";
    const std::string_view placeholder = UIVipBenefitsItem::Placeholder;
    std::string tied;
    for (size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder)) {
        std::string_view before = text.substr(0, at);
        const bool spaced = before.ends_with(' ');
        if (spaced) before.remove_suffix(1);
        tied += Concat(before, spaced ? NoBreakSpace : "", placeholder, Joiner);
        text.remove_prefix(at + placeholder.size());
    }
    return tied += text;
}

std::string ReplaceFirst(std::string text, std::string_view what, std::string_view with) {
    if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

} // namespace

REGISTER_COMPONENT(UIVipBenefitsItem)
REGISTER_COMPONENT(UIVipBenefitsPanel)

void UIVipBenefitsPanel::InitPanel() {
    int index = 1;
    for (const Ref<UIVipBenefitsItem>& item : m_UIVipBenefitsItems) item->InitItem(index++);
    // An icon is laid by its text's characters, which no other row's text or height moves: one layout of the table
    // serves all rows, where one for each icon laid out the whole page again.
    Layout::RebuildNow(panelBenefits);
    for (const Ref<UIVipBenefitsItem>& item : Filled()) item->LayIcons();
    const float height = Layout::PreferredHeight(panelBenefits);
    imgBg->SetSizeDelta({imgBg->SizeDelta().x, height + PanelBgExtra});
    panelBenefits->SetSizeDelta({panelBenefits->SizeDelta().x, height + PanelExtra});
    StartRoutine(FillVipColumn());
}

List<Ref<UIVipBenefitsItem>> UIVipBenefitsPanel::Filled() const {
    return m_UIVipBenefitsItems.Filter([](const Ref<UIVipBenefitsItem>& item) { return item->m_iIndex > 0; });
}

Routine UIVipBenefitsPanel::FillVipColumn() {
    co_await Seconds(IconDelay);
    for (const Ref<UIVipBenefitsItem>& item : Filled()) item->WriteVipFigures();
    Layout::RebuildNow(panelBenefits);
    for (const Ref<UIVipBenefitsItem>& item : Filled()) item->LayVipIcons();
}

void UIVipBenefitsItem::InitItem(int index) {
    if (!OwnNode().IsActiveSelf()) return;
    m_iIndex = index;
    std::string name = Benefit(Concat("^text_new_benefits", index));
    if (index == FirstRow)
        name = ReplaceFirst(name, WrittenUpTo, Concat(LogicMgr::Get()->m_ShopLogic->GetVipUpToDiadmondCount()));
    txtBenefits->SetLiteralText(Tied(name));
    FillNonVipColumn();
    m_vipText = Benefit(Concat("^text_new_vip_benefits", m_iIndex));
    txtVipBenefits->SetLiteralText(Tied(m_vipText));
    FitHeight();
}

void UIVipBenefitsItem::LayIcons() {
    if (m_iIndex == FirstRow) LoadIcon(Diamond, txtBenefits, 0, Placeholder, IconOffset);
    if (m_iIndex == RCoinRow) LoadIcon(Rcoin, txtBenefits, 0, Placeholder, IconOffset);
    if (m_iIndex == TicketRow) LoadIcon(Ticket, txtNonVipBenefits, 0, Placeholder, OtherTicketOffset);
}

void UIVipBenefitsItem::WriteVipFigures() {
    if (m_iIndex != FirstRow) return;
    m_vipText =
        ReplaceFirst(m_vipText, WrittenAtOnce, Concat(LogicMgr::Get()->m_ShopLogic->GetVipImmediateDiamondCount()));
    m_vipText = Tied(ReplaceFirst(m_vipText, Concat(Placeholder, "&"), Placeholder));
    txtVipBenefits->SetLiteralText(m_vipText);
}

void UIVipBenefitsItem::LayVipIcons() {
    if (m_iIndex == FirstRow) {
        LoadIcon(Diamond, txtVipBenefits, 0, Placeholder, IconOffset);
        const int first = Strings::IndexOf16(m_vipText, Placeholder);
        if (first >= 0) LoadIcon(Diamond, txtVipBenefits, first + SecondIconFrom, Placeholder, IconOffset);
    } else if (m_iIndex == 3) {
        LoadIcon(Diamond, txtVipBenefits, 0, Placeholder, IconOffset);
    } else if (m_iIndex == RCoinRow) {
        LoadIcon(Rcoin, txtVipBenefits, 0, Placeholder, IconOffset);
    } else if (m_iIndex == TicketRow) {
        LoadIcon(Ticket, txtVipBenefits, 0, Placeholder, IconOffset);
    }
}

void UIVipBenefitsItem::FillNonVipColumn() {
    if (m_iIndex > TicketRow) return;
    if (m_iIndex == RCoinRow || m_iIndex == TicketRow) {
        txtNonVipBenefits->SetLiteralText(Tied(Benefit(Concat("^text_non_new_vip_benefits", m_iIndex))));
        return;
    }
    txtNonVipBenefits->SetText("^text_none");
}

void UIVipBenefitsItem::FitHeight() {
    float tallest = MinTextHeight;
    for (const Ref<Label>& text : {txtBenefits, txtVipBenefits, txtNonVipBenefits})
        tallest = std::max(tallest, Layout::PreferredHeight(text->GetNode()));
    GetNode()->SetSizeDelta({GetNode()->SizeDelta().x, tallest + RowPadding});
}

Ref<Node> UIVipBenefitsItem::LoadIcon(int propId, const Ref<Label>& text, int startIndex, std::string_view sign,
                                      Vec3 offset) {
    const Ref<Node> templ = propId == Diamond  ? iconDiamond
                            : propId == Ticket ? iconTicket
                            : propId == Rcoin  ? iconRcoin
                                               : Ref<Node>();
    if (!templ) return {};
    const Ref<Node> icon = templ->Clone(text->GetNode());
    icon->SetLocalScale(IconScale);
    icon->SetActive(true);
    const Vec2 at = UtilUI::GetPosAtText3(text, startIndex, sign);
    icon->SetLocalPosition(Vec3(at.x, at.y, 0) + offset);
    return icon;
}

} // namespace Zandrel
