/*
 * Fills a pop-up with one mail and carries its claim through two callbacks handed in by the
 * opener. Confirming runs the first callback and leaves the window up. The granted reply arrives
 * through `OnWindowClosed`, which shows the rewards parsed at opening and passes `CloseWindow`
 * along to hide the pop-up and run the second callback. An expiry check on each frame can also
 * hide it, without running either callback.
 */
#include "game/social/mail/UIMailRewardWindow.h"

#include <algorithm>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMailRewardWindow)

namespace {

constexpr int RewardIconSize = 295;
constexpr float MaxBodyHeight = 300;
constexpr auto ExpiryFormat = " yyyy/MM/dd";

/// A text key is shown as its text; anything else as sent.
std::string Shown(const std::string& text) {
    return text.starts_with(UIMailRewardWindow::m_sPrefix) ? Text(text) : text;
}

} // namespace

void UIMailRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    confirmBtn->onClick.Add(this, &UIMailRewardWindow::OnConfirmBtnClick);
    rewardItem->SetActive(false);
}

void UIMailRewardWindow::ShowWindow(const std::string& titleText, const std::string& contentText,
                                    const std::string& rewardStr, int expiresDate, Action<> confirmAction,
                                    Action<> closedAction) {
    CompletePendingHide();
    title->SetLiteralText(Shown(titleText));
    content->SetLiteralText(Shown(contentText));
    FitBody();
    m_iExpireDate = expiresDate;
    // Zero means that the mail does not expire: the date is hidden here, and the check in
    // `OnFrame` leaves the window open.
    txtDate->SetActive(expiresDate != 0);
    if (expiresDate != 0)
        txtDate->SetLiteralText(Text("^text_diamond_expires_in") +
                                UtilTime::ConvertToLocalDateTime(expiresDate).ToString(ExpiryFormat));
    ParseReward(rewardStr);
    m_confirmAction = std::move(confirmAction);
    m_closedAction = std::move(closedAction);
    Show();
}

void UIMailRewardWindow::FitBody() {
    // The texts have just changed, so the layout is rebuilt before the height is measured;
    // otherwise the body could take the height of the previous mail. A text 180 high gives a body
    // of 180, one of 500 gives 300.
    Layout::RebuildNow(GetNode());
    const float height = std::min(MaxBodyHeight, Layout::PreferredHeight(content->GetNode()));
    bodyScroll->SetSizeDelta({bodyScroll->SizeDelta().x, height});
}

void UIMailRewardWindow::ParseReward(const std::string& rewardStr) {
    // Icons of an earlier mail stay under the hidden parent until the next mail with rewards
    // destroys them in `AddRewardUI`.
    if (rewardStr.empty()) {
        m_arrRewards.clear();
        rewardParent->SetActive(false);
        return;
    }
    m_arrRewards = UtilString::SplitStrToIntArr2(rewardStr);
    rewardParent->SetActive(true);
    AddRewardUI();
}

void UIMailRewardWindow::AddRewardUI() {
    for (const Ref<Node>& child : rewardParent->Children()) ResLoader::DestroyObject(child);
    for (const List<int>& entry : m_arrRewards) {
        // An entry needs a second number above zero, which is the amount shown, so {7, 0} gets no
        // icon. It stays in `m_arrRewards` and is still passed on by `OnWindowClosed`.
        if (entry.Count() < 2 || entry[1] <= 0) continue;
        const Ref<Node> made = rewardItem->Clone(rewardParent);
        made->SetActive(true);
        made->Find("icon")->Get<UIPropIcon>()->RefreshShow(entry, {}, RewardIconSize, false, true);
        made->Find("number")->Get<Label>()->SetLiteralText(Concat(entry[1]));
    }
}

void UIMailRewardWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    // The comparison is strict, so the mail stays open through the second in which it expires.
    // `IsHiding` keeps a hide under way from being started again on each frame.
    if (m_iExpireDate != 0 && m_iExpireDate < UtilTime::GetServerTime() && !IsHiding()) Hide();
}

void UIMailRewardWindow::OnConfirmBtnClick() {
    // The local copy keeps the callback alive while it runs, even if the call leads to a new
    // `ShowWindow` that replaces the member.
    const Action<> confirm = m_confirmAction;
    if (confirm) confirm();
}

void UIMailRewardWindow::OnWindowClosed(int propTime) {
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(m_arrRewards, propTime,
                                                                {this, &UIMailRewardWindow::CloseWindow});
}

void UIMailRewardWindow::CloseWindow() {
    Hide();
    // The member is not cleared, so a second call runs the action again; `RemoveReadMail` is
    // written to bear that.
    const Action<> closed = m_closedAction;
    if (closed) closed();
}

} // namespace Zandrel
