#pragma once

#include "game/lobby/ERedDotType.h"
#include "game/lobby/shell/ELobbyBottomBtnType.h"
#include "game/ui/UIWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Tween;
class Button;
class Group;
class Image;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class BottomBtn;
class ReddotTrans;
class UINewLobbyWindow;

/// The frame of the lobby: the currency bar, the tabs that switch its pages, the back button of the pages that slide
/// in over the home page, with their stack of back actions, the red dots and the event box. It lasts as long as the
/// lobby scene, and on its start runs the lobby's entry: a book entered straight after login, then the pop-ups.
///
/// A sub-page calls `HideBottomWithBackBtn` with its back action as it opens; the bar of tabs comes back when the last
/// one has gone back. Switching tabs drops the back actions without running them.
class UILobbyWindow : public UIWindow, public IBalanceDisplay {
public:
    static constexpr int64_t homeClickDiff = 1000;

    void OnClickBottomBtn(ELobbyBottomBtnType index, bool force);
    void OnClickBottomBtn(int type);
    ELobbyBottomBtnType GetBottomIndex() const { return m_iBottomBtnIndex; }

    void RefreshTopUI();
    void RefreshUI();
    /// Nothing yet: events call it after a change.
    void RefreshEventState();
    /// False blocks the top bar's taps.
    void ShieldTop(bool enable);
    void SetRedDot(ERedDotType type, bool state);
    void PlayHideAnim(Action<> endCallBack, float time);
    void PlayShowAnim(Action<> endCallBack, float time);
    void ResetTopPanel();

    /// A sub-page opens: `append` keeps the older back actions, `justBack` hides the currencies as well.
    void HideBottomWithBackBtn(Action<> callBack, bool append = false, bool justBack = false,
                               bool showHideAnim = false);
    /// Goes back from the newest sub-page. With none left, the action of the last press runs again.
    void OnClickBtnBack();
    void SetBottomAlpha(float alpha);
    Tween FadeBottom(float alpha, float time);
    /// The gain of a currency landing on its balance: 1 diamonds, 2 tickets, 3 R coins.
    Routine NumJump(int propId, int addNum, int startCount);
    void ShowMask();
    void HideMask();
    Ref<UINewLobbyWindow> LobbyWindow();
    void AddTicket(int addNum);
    void AddDiamond(int addNum);
    void AddRMoney(int addNum);
    void CheckBigRewardTime();
    void InitLobbyNav();
    Ref<Node> GetMaskParent() const;
    int BackActionCount() const { return m_topBackBtnCallBacks.Count(); }

    void OnClickMenu();
    void OnClickDiamond();
    void OnClickTicket();
    void OnClickRMoney();

    void Show() override;
    void RedrawBalances() override { RefreshTopUI(); }
    Ref<Node> FlyTargetOf(int propId) override;
    Routine CountUp(int propId, int addCount, int startNum) override { return NumJump(propId, addCount, startNum); }

    /// Where rewards fly to, and what the side navigation plays.
    Ref<Node> eventBtn;
    OptionalRef<Node> sidebarAnim;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnShowFinished() override;
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;

private:
    void OneSecondRefresh();
    void RefreshTicketTimer();
    void RefreshEventBox();
    void RefreshTaskCenterDot();
    Routine LobbyEntry();
    void AfterGuide();
    void RunLobbyPopUps();
    void ResetTopBar();
    bool HandleHomeDoubleTap(ELobbyBottomBtnType index);
    void OpenPage(ELobbyBottomBtnType index);
    void SelectTab(ELobbyBottomBtnType index);
    void ClosePage(ELobbyBottomBtnType index);
    void PlayEventBox(std::string_view animation, bool loop, Action<> completed = {});
    void PlayEventOpen();
    void PlayEventClose();
    void OpenShop(bool rShop);
    void PlaceLogo(float y);

    Ref<Button> btnTicket, btnDiamond, btnRMoney;
    Ref<Label> labTicket, labDiamond, labRMoney;
    Ref<Node> imgTicket, imgDiamond, imgRMoney;
    Ref<Node> shupiao_fankui, zuanshi_fankui, rbi_fankui;
    Ref<SkeletonGraphic> shupiao_saoguang, zuanshi_saoguang, rbi_saoguang;
    Ref<Node> currencyPanel, ticketTimer;
    Ref<Label> timer;
    Ref<Node> btnMenu, menuButton, btn_back, btn_close, closeRect, btnPanel, logoRect, logoInfo, topMask, bottomPanel;
    Ref<Group> canvasBottom;
    Ref<Node> bottomMask;
    List<Ref<BottomBtn>> ListBottomBtns;
    List<Ref<ReddotTrans>> RedDotTrans;
    Ref<Node> panelEventTips, eventRedGo;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Node> bigRewardBtn;
    Ref<Label> labBigRewardTime;
    Ref<Node> kanbanEff, zuanshiEff1, zuanshiEff2;
    Ref<Image> maskImg;
    FIELDS(UILobbyWindow, btnTicket, btnDiamond, btnRMoney, labTicket, labDiamond, labRMoney, imgTicket, imgDiamond,
           imgRMoney, shupiao_fankui, zuanshi_fankui, rbi_fankui, shupiao_saoguang, zuanshi_saoguang, rbi_saoguang,
           currencyPanel, ticketTimer, timer, btnMenu, menuButton, btn_back, btn_close, closeRect, btnPanel, logoRect,
           logoInfo, topMask, bottomPanel, canvasBottom, bottomMask, ListBottomBtns, RedDotTrans, panelEventTips,
           eventRedGo, eventBtn, skeletonGraphic, bigRewardBtn, labBigRewardTime, kanbanEff, zuanshiEff1, zuanshiEff2,
           maskImg, sidebarAnim)

    Dict<ERedDotType, Ref<Node>> m_dicRedDot;
    Dict<ELobbyBottomBtnType, Ref<BottomBtn>> m_listBottomBtns;
    ELobbyBottomBtnType m_iBottomBtnIndex = ELobbyBottomBtnType::None;
    float m_fUpdateTime = 0;
    List<Action<>> m_topBackBtnCallBacks;
    Action<> m_btnBackCallBack;
    bool ShowHideAnim = false;
    Ref<UINewLobbyWindow> lobbyWindow;
    float m_fLogoOriginY = 0, closeRectX = 0, m_fTopPanelOriginY = 0;
    float m_fOriginLabRate = 1, m_fOriginIconRate = 1;
    bool isFromEvent = false;
    int eventAnimState = -1;
    int64_t lastHomeClick = 0;
    /// The day's first visit shows the hint over the event tab until the events are opened, on the home page alone:
    /// over another page it would cover that page's foot.
    bool m_eventTipsPending = false;
};

/// The lobby's backdrop, under every page.
class UILobbyBgWindow : public UIWindow {};

} // namespace Zandrel
