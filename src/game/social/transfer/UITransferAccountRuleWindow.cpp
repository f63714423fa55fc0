/*
 * Fills the rules page of the account transfer: the rules text with its figures, a picture set
 * into that text, and a row for each question. The first Show builds all of this once; every Show
 * closes the answer panel and scrolls back to the top. A tap travels by number: the row hands its
 * index to the window, the window hands it to the panel, and the panel builds its text keys from
 * it.
 */
#include "game/social/transfer/UITransferAccountRuleWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {

REGISTER_COMPONENT(UITransferAccountHelpItem)
REGISTER_COMPONENT(UITransferAccountFAQPanel)
REGISTER_COMPONENT(UITransferAccountRuleWindow)

namespace {

constexpr auto HelpCountParam = "transfer_account_help_count";
constexpr int DefaultHelpCount = 5;

/// The figures that the answers name. They are the answers' own, not the world parameters.
constexpr int AnswerThreeFigure = 5;
constexpr int AnswerFiveFigure = 3;

// Rows and panel share this key, so both show the same wording; index 2 reads
// "^text_transfer_account_faqQ2".
std::string Question(int index) {
    return Text(Concat("^text_transfer_account_faqQ", index));
}

} // namespace

// A text without the gap, such as a translation that lacks the blank lines, hides the picture
// instead of covering words with it.
void PlacePictureInText(const Ref<Label>& text, std::string_view gap, const Ref<Node>& picture) {
    Layout::RebuildNow(text->GetNode());
    if (text->VisibleText().find(gap) == std::string::npos) return picture->SetActive(false);
    const Vec2 lineBefore = UtilUI::GetPosAtText3(text, 0, gap);
    // The picture hangs from its top edge, half a line below the middle of the line that ends before the gap.
    picture->SetActive(true);
    picture->SetLocalPosition({0, lineBefore.y - text->FontSize(), 0});
}

// ---- Question rows

void UITransferAccountHelpItem::OnCreated() {
    GetNode()->Get<Button>()->onClick.Add(this, &UITransferAccountHelpItem::OnClickItem);
}

void UITransferAccountHelpItem::InitItem(int index, Ref<UITransferAccountRuleWindow> ruleWindow) {
    m_iIndex = index;
    m_RuleWindow = std::move(ruleWindow);
    txtQuestion->SetLiteralText(Question(index));
}

void UITransferAccountHelpItem::OnClickItem() {
    // A row that InitItem has not reached has no window yet, and a tap on it does nothing.
    if (m_RuleWindow) m_RuleWindow->OnClickHelpItem(m_iIndex);
}

// ---- The answer

void UITransferAccountFAQPanel::OnCreated() {
    btnClose->onClick.Add(this, &UITransferAccountFAQPanel::HidePanel);
}

// Works from m_iIndex, so ShowPanel must set it first. Index 3 reads "faqA3" and fills in 5, index
// 1 reads "faqA1_new", and index 2 goes out unformatted.
std::string UITransferAccountFAQPanel::GetAnswer() const {
    const std::string key = Concat("^text_transfer_account_faqA", m_iIndex);
    switch (m_iIndex) {
        case 1: return Text(Concat(key, "_new"));
        case 3: return Format(Text(key), AnswerThreeFigure);
        case 5: return Format(Text(key), AnswerFiveFigure);
        default: return Text(key);
    }
}

void UITransferAccountFAQPanel::ShowPanel(int index) {
    GetNode()->SetActive(true);
    m_iIndex = index;
    txtQuestion->SetLiteralText(Question(index));
    txtAnswer->SetLiteralText(GetAnswer());
    const bool picture = index == 1;
    panelImage->SetActive(picture);
    // Texts and picture must be set before this, since the heights read below depend on them.
    Layout::RebuildNow(imgBg);
    float height =
        Layout::PreferredHeight(txtQuestion->GetNode()) + TextRoom + Layout::PreferredHeight(txtAnswer->GetNode());
    // With a question 60 high, an answer 400 and a picture 200, the card is 60 + 360 + 400 + 200 +
    // 70 = 1090; without the picture it is 820.
    if (picture) height += panelImage->SizeDelta().y + PictureRoom;
    imgBg->SetSizeDelta({imgBg->SizeDelta().x, height});
}

void UITransferAccountFAQPanel::HidePanel() {
    GetNode()->SetActive(false);
}

bool UITransferAccountFAQPanel::IsShown() const {
    return GetNode()->IsActiveSelf();
}

// ---- The rules page

void UITransferAccountRuleWindow::OnCreated() {
    UIWindow::OnCreated();
    imgBanner->RefreshShow(BannerFolder, BannerFile, {this, &UITransferAccountRuleWindow::OnBannerLoaded});
}

void UITransferAccountRuleWindow::OnBannerLoaded(int result) {
    // Any other result leaves the built-in picture in place.
    if (result != 1) return;
    imgBanner->GetNode()->SetActive(true);
    imgDefault->SetActive(false);
}

void UITransferAccountRuleWindow::Show() {
    UIWindow::Show();
    if (std::exchange(m_bFirstInit, false)) {
        m_Logic = LogicMgr::Get()->m_TransferAccountLogic;
        const int count = WorldParam(HelpCountParam, DefaultHelpCount);
        // The template stays hidden, so each clone is switched on by itself. Numbering starts at 1
        // to match the text keys.
        prefUITransferAccountHelpItem->SetActive(false);
        for (int i = 1; i <= count; ++i) {
            const Ref<Node> row = prefUITransferAccountHelpItem->Clone(FAQContent);
            row->SetActive(true);
            const Ref<UITransferAccountHelpItem> item = row->Get<UITransferAccountHelpItem>();
            item->InitItem(i, Ref<UITransferAccountRuleWindow>(this));
            m_helpItems.push_back(item);
        }
        txtDes->SetLiteralText(Format(Text("^text_transfer_account_to_know_info_new"), m_Logic->GetCostDiamond(),
                                      m_Logic->GetFinishedDays(), m_Logic->GetLoginLimit(),
                                      m_Logic->GetApplyInterval()));
        PlacePictureInText(txtDes, PictureGap, panelTips);
        Layout::RebuildNow(scroll->GetNode());
    }
    m_FAQDetailPanel->HidePanel();
    // 1 is the top of the scroll, 0 the bottom.
    scroll->SetVerticalPosition(1);
}

void UITransferAccountRuleWindow::OnClickHelpItem(int index) {
    m_FAQDetailPanel->ShowPanel(index);
}

void UITransferAccountRuleWindow::HandleEscape() {
    if (m_FAQDetailPanel->IsShown()) return m_FAQDetailPanel->HidePanel();
    Hide();
}

} // namespace Zandrel
