/*
 * Lists the help questions as cards whose long answers can be folded. `LoadHelp` clones one card
 * per question, and `ShowInfo` looks up its texts by number and prepares a whole and a shortened
 * answer. A tap swaps the two through `ChangeText`, after which `ResizeContent` moves the frame to
 * the new height; the text has to change first, since the height is measured from the label.
 */
#include "game/social/feedback/UIFeedbackHelpPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/social/feedback/FeedbackLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFeedbackHelpItem)
REGISTER_COMPONENT(UIFeedbackHelpPanel)

void UIFeedbackHelpItem::OnCreated() {
    btnArrow->onClick.Add(this, &UIFeedbackHelpItem::OnArrowBtnClick);
    LogicMgr::Get()->m_FeedbackLogic->OnArrowClick.Add(this, &UIFeedbackHelpItem::OnArrowClickEvent);
}

void UIFeedbackHelpItem::OnDeactivated() {
    if (const auto logic = LogicMgr::Get() ? LogicMgr::Get()->m_FeedbackLogic : nullptr)
        logic->OnArrowClick.RemoveAllOf(this);
}

// Length is counted in UTF-16 units, not bytes or characters. An answer of exactly `ShortAnswer`
// units comes back unchanged; one unit more and it is cut, with the three dots added on top of the
// limit.
std::string UIFeedbackHelpItem::Shortened(const std::string& answer) {
    std::u16string units = Strings::ToUtf16(answer);
    if (units.size() <= ShortAnswer) return answer;
    size_t cut = ShortAnswer;
    // A cut between the halves of a pair would leave half a character.
    if (units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
    units.resize(cut);
    return Strings::FromUtf16(units) + "...";
}

void UIFeedbackHelpItem::ShowInfo(int index) {
    m_iIndex = index;
    labTitle->SetText(Format("^text_feedback_qa_q{}", index));
    m_sWholeContent = Text(Format("^text_feedback_qa_a{}", index));
    m_sPartContent = Shortened(m_sWholeContent);
    ChangeText(m_bIsExpand);
    // The first height is set directly, so a new card appears at its size without a movement.
    contentFrame->SetPreferredHeight(AnswerHeight());
}

void UIFeedbackHelpItem::OnArrowBtnClick() {
    OnArrowClickEvent(m_iIndex);
}

void UIFeedbackHelpItem::OnArrowClickEvent(int index) {
    if (index == m_iIndex) {
        m_bIsExpand = !m_bIsExpand;
        ChangeText(m_bIsExpand);
    } else {
        ChangeText(false);
    }
    ResizeContent();
}

// The label's height at the width that the card gives it.
float UIFeedbackHelpItem::AnswerHeight() {
    // The card is laid out first because that settles the label's width; the label is then laid
    // out at that width, and only then does its preferred height fit the wrapped text.
    Layout::RebuildNow(GetNode());
    Layout::RebuildNow(labContent->GetNode());
    return Layout::PreferredHeight(labContent->GetNode());
}

void UIFeedbackHelpItem::ResizeContent() {
    // `from` is read before `AnswerHeight` rebuilds the layout. It is the height on screen, so a
    // tap during a movement carries on from there.
    const float from = contentFrame->GetNode()->Size().y, to = AnswerHeight();
    // Without this, an unfinished movement and the new one would both set the frame's height.
    Tweens::Kill(this);
    Tweens::Value(this, from, to, ResizeSeconds, [this](float height) { contentFrame->SetPreferredHeight(height); });
}

void UIFeedbackHelpItem::ChangeText(bool Expand) {
    labContent->SetLiteralText(Expand ? m_sWholeContent : m_sPartContent);
    // When the answer was short enough to stay whole, both texts are equal and neither marker
    // shows.
    const bool cut = m_sPartContent != m_sWholeContent;
    open->SetActive(cut && !Expand);
    close->SetActive(cut && Expand);
}

void UIFeedbackHelpPanel::LoadHelp() {
    // The cards are built once; later calls keep them along with their folded state.
    if (!m_lstHelpItems.empty()) return;
    UIFeedbackHelpItemPref->SetActive(false);
    // Counts from 1 because the number becomes part of the text keys, beginning with
    // `^text_feedback_qa_q1` and `^text_feedback_qa_a1`.
    for (int index = 1; index <= m_iDefaultHelpNum; ++index) {
        const Ref<Node> item = UIFeedbackHelpItemPref->Clone(Content);
        item->SetActive(true);
        item->Get<UIFeedbackHelpItem>()->ShowInfo(index);
        m_lstHelpItems.push_back(item);
    }
}

} // namespace Zandrel
