#pragma once

#include "game/lobby/ERedDotType.h"
#include "game/net/records/social/MailRecords.h"
#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Label;
class Toggle;
class ScrollView;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class ReddotTrans;
class UIMessageMailsPanel;
class UIMessageNotificationPanel;
class UITopPanel;

/// The player's mails and notifications, two pages side by side. Both lists come in one reply each time the window
/// shows; a mail is read and claimed in `UIMailRewardWindow`, and the claim-all button claims every mail that
/// carries rewards at once. What a claim grants flies to the window's own balances.
class UIMessageWindow : public UIPopupWindow, public IBalanceDisplay {
public:
    static constexpr float m_fTime = 0.3f;
    static constexpr float LineTime = 0.23f;
    /// How far a drag must go to turn the page.
    static constexpr float PageTurn = 0.1f;

    void ShowWindow(bool isShowAnim);
    void Show() override;
    void Hide() override;
    /// The reply's lists, to the two pages.
    void LoadMessage();
    /// Sorts the reply into the two lists: mails by id, notifications by date, newest first.
    void TakeMailList(const List<MailInfo>& entries);
    void OpenMailWindow();
    void OpenNotificationWindow();
    static bool HasNewMails();
    void SetRedDot(ERedDotType type, bool state);
    /// The R coins' dot on the currency bar, as the lobby shows it.
    void SetTopRMoneyDot(bool state);
    Ref<UIMessageMailsPanel> MailsPanel() const { return m_UIMessageMailsPanel; }

    void RedrawBalances() override;
    Ref<Node> FlyTargetOf(int propId) override;
    Routine CountUp(int propId, int addCount, int startNum) override;

    List<MailInfo> mailList, notificationList;

protected:
    void OnCreated() override;
    void OnShowTweenComplete() override;
    void OnClickClose() override;

private:
    void OnEndDrag(const PointerEvent& event);
    void MovePage(float position, bool mails);

    Ref<UIMessageMailsPanel> m_UIMessageMailsPanel;
    Ref<UIMessageNotificationPanel> m_UIMessageNotificationPanel;
    Ref<Label> mailTilte, nitificationTitle;
    Ref<Node> imgMailToggle, imgNotificationToggle, uITweenerLine;
    Ref<ScrollView> UnderScroll;
    List<Ref<ReddotTrans>> RedDotTrans;
    Ref<UITopPanel> uiTopPanel;
    FIELDS(UIMessageWindow, m_UIMessageMailsPanel, m_UIMessageNotificationPanel, mailTilte, nitificationTitle,
           imgMailToggle, imgNotificationToggle, uITweenerLine, UnderScroll, RedDotTrans, uiTopPanel)

    float m_fLastPos = 0;
    bool m_bMoving = false;
    bool m_bIsShowAnim = false;
};

} // namespace Zandrel
