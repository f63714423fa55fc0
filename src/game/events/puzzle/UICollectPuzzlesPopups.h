#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIActivityCollectItem;
class UIPropIcon;
struct DataCustomActivity;

/// The event's alert, in four views: no exchanges left (the way to more), recycling a group, trading a wild card for a
/// piece, and the chances just gained.
class UIActivityCollectPuzzlesAlertWindow : public UIPopupWindow {
public:
    void ShowGetMore(int groupId, const Shared<DataCustomActivity>& dataCustomActivity);
    void ShowRecyclePuzzle(int propId, int propNum, Action<> exchangeAction);
    void ShowExchangePuzzle(int propId, Action<> exchangeAction);
    void ShowConfirmChances(int chances);
    void OnExchangeClick();
    void OnGetMoreClick();
    void OnNoThanksClick();
    void OnConfirmClick();
    void OnCloseBtnClick();
    void Hide() override;

protected:
    void OnCreated() override;

private:
    /// Shows the layout of text 1 or 2, hiding the other.
    void ShowLayout(bool first);
    /// Once the text has its lines, lays the icons over its gaps (-1 for an icon that is not used).
    Routine PlaceIcons(int wildGap, int pieceGap);

    Ref<Label> txtContent1, txtContent2;
    Ref<Node> objBg1, objBg2;
    Ref<Button> btnExchange, btnConfirm, btnNoThanks, btnGetmore, btnClose;
    Ref<Node> bg1Icon1;
    Ref<UIPropIcon> bg1Icon2;
    FIELDS(UIActivityCollectPuzzlesAlertWindow, txtContent1, txtContent2, objBg1, objBg2, btnExchange, btnConfirm,
           btnNoThanks, btnGetmore, btnClose, bg1Icon1, bg1Icon2)

    Shared<DataCustomActivity> m_dataCustomActivity;
    int m_groupId = 0;
    Action<> m_exchangeAction;
    RoutineHandle m_place;
};

/// One identity's row in the get-more window: the exchanges it brings, claimed or not, and the claim or the way to
/// the identity.
class UIActivityCollectMoreTimes : public Component {
public:
    void RefreshShow(int groupId, const Shared<DataCustomActivity>& dataCustomActivity);
    void OnReceiveBtnClick();
    void HideCallback(int);
    void OnGetMoreChancesReceived();

    int identityType = 0;

protected:
    void OnCreated() override;

private:
    Ref<Label> txtAddChances, txtReceive, txtTitle;
    Ref<Button> btnReceive;
    Ref<Node> imgReceived;
    FIELDS(UIActivityCollectMoreTimes, identityType, txtAddChances, txtReceive, txtTitle, btnReceive, imgReceived)

    bool hasSpecialIdentity = false;
    Shared<DataCustomActivity> m_dataCustomActivity;
    int m_groupId = 0;
    int m_chances = 0;
};

/// A group's extra exchanges, one row an identity.
class UIActivityCollectPuzzlesGetMoreWindow : public UIPopupWindow {
public:
    void ShowWindow(int groupId, const Shared<DataCustomActivity>& dataCustomActivity);
    void RefreshContent();
    void OnCloseBtnClick();

private:
    List<Ref<UIActivityCollectMoreTimes>> getMoreTimes;
    FIELDS(UIActivityCollectPuzzlesGetMoreWindow, getMoreTimes)

    Shared<DataCustomActivity> m_dataCustomActivity;
    int m_groupId = 0;
};

/// The wild cards: the six pieces of the large group to trade them for, and the puzzle gift that sells more.
class UIActivityExchangeUniversalWindow : public UIPopupWindow {
public:
    void ShowWindow(const Shared<DataCustomActivity>& dataCustomActivity);
    void RefreshWindow();
    void OnGetmoreBtnClick();
    void OnCloseBtnClick();

protected:
    void OnCreated() override;

private:
    List<Ref<UIActivityCollectItem>> collectItems;
    Ref<Node> imgWildCard1, imgWildCard2;
    Ref<Button> btnGetmore;
    Ref<Label> num1, num2;
    FIELDS(UIActivityExchangeUniversalWindow, collectItems, imgWildCard1, imgWildCard2, btnGetmore, num1, num2)

    Shared<DataCustomActivity> m_dataCustomActivity;
    Shared<DataCustomActivity> m_puzzleGiftCustomActivity;
};

/// The event's four rules, numbered.
class UIActivityCollectPuzzlesRuleWindow : public UIPopupWindow {
public:
    void ShowWindow();
    void OnCloseBtnClick();

private:
    Ref<Label> txtContent;
    FIELDS(UIActivityCollectPuzzlesRuleWindow, txtContent)

    int m_iRuleCount = 4;
    std::string m_strBuilder;
};

/// A piece that a story choice dropped, shown for a moment over the page; a tap closes it sooner.
class UIActivityPuzzlesDropWindow : public UIWindow {
public:
    void ShowWindow(int propId);
    void OnMaskClick();

protected:
    void OnCreated() override;

private:
    Routine CloseLater();

    Ref<UIPropIcon> imgPuzzle;
    Ref<Button> mask;
    FIELDS(UIActivityPuzzlesDropWindow, imgPuzzle, mask)

    RoutineHandle m_close;
};

} // namespace Zandrel
