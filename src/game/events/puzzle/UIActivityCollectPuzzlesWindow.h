#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct DataCustomActivity;
struct DataExchangePuzzle;

/// One piece: its picture and how many are owned, over how many the group needs. A tap trades a wild card for it.
class UIActivityCollectItem : public Component {
public:
    /// A `condition` of 0 shows the owned count alone.
    void RefreshIcon(int propId, const Shared<DataCustomActivity>& dataCustomActivity, int condition);
    void OnItemClick();
    /// Asks the service to make a wild card into the piece.
    static void SendExchangeWildCard(int propId);
    /// The service made a wild card into the piece.
    static void OnExchangeReceived(int propId);

    int m_propId = 0;
    int m_ownedNum = 0;

protected:
    void OnCreated() override;

private:
    Ref<UIPropIcon> icon;
    Ref<Label> num;
    Ref<Button> button;
    FIELDS(UIActivityCollectItem, icon, num, button)

    Shared<DataCustomActivity> m_dataCustomActivity;
};

/// A group of pieces that is exchanged for its reward as long as exchanges are left; after the event's end its pieces
/// are recycled into another prop instead.
class UIActivityCollectGroup : public Component {
public:
    virtual void InitGroup(const DataExchangePuzzle& entry, const Shared<DataCustomActivity>& dataCustomActivity);
    virtual void RefreshRewardShow();
    virtual void RefreshExchangeBtn();
    virtual void RefreshRedPoint();
    void OnExchangeBtnClick();
    virtual bool CanExchangeReward();
    bool CanGetMoreChances();
    /// The group's view redrawn from the state.
    void RefreshGroup();

    int m_id = 0;
    /// Shown on the button's dot: what the window's own dot counts.
    bool RedPointState();

protected:
    void OnCreated() override;
    bool Valid() const;
    bool Shown() const;
    bool ConditionMet() const;
    bool ExchangesLeft() const;
    bool AnyPiece() const;
    /// Recycles the group's pieces for the value that it shows.
    static void SendRecyclePuzzle(int groupId, int recycleItemId, int recycleCount);
    static void SendExchange(int groupId, int type, List<int> recycle);

    Ref<UIPropIcon> rewardItem;
    Ref<Label> rewardNum;
    Ref<Image> btnExchange;
    Ref<Node> redPoint;
    List<Ref<UIActivityCollectItem>> collectItems;
    FIELDS(UIActivityCollectGroup, rewardItem, rewardNum, btnExchange, redPoint, collectItems)

    Shared<DataCustomActivity> m_dataCustomActivity;
    Shared<DataExchangePuzzle> m_configPuzzle;
    List<List<int>> m_condition;
    List<List<int>> m_reward;
    int m_recycleItemId = 0;
    int m_recycleCount = 0;
};

/// The small (two pieces) and middle (four) groups: the exchanges left and the way to more.
class UIActivityCollectGroupSM : public UIActivityCollectGroup {
public:
    void InitGroup(const DataExchangePuzzle& entry, const Shared<DataCustomActivity>& dataCustomActivity) override;
    void OnGetMoreClick();

protected:
    void OnCreated() override;

    Ref<Label> txtTimes;
    Ref<Node> redPoint2;
    Ref<Button> txtGetMore;
    FIELDS(UIActivityCollectGroupSM, txtTimes, redPoint2, txtGetMore)
};

class UIActivityCollectGroupS : public UIActivityCollectGroupSM {};
class UIActivityCollectGroupM : public UIActivityCollectGroupSM {};

/// The large group (six pieces): exchanged only while the event runs; then it says why it cannot be.
class UIActivityCollectGroupL : public UIActivityCollectGroup {
public:
    void InitGroup(const DataExchangePuzzle& entry, const Shared<DataCustomActivity>& dataCustomActivity) override;
    void RefreshRewardShow() override;
    void RefreshExchangeBtn() override;
    void RefreshRedPoint() override;
    bool CanExchangeReward() override;

private:
    Ref<Node> objEventOver;
    Ref<Label> txtEventOver;
    FIELDS(UIActivityCollectGroupL, objEventOver, txtEventOver)
};

/// The collect-puzzle event: its groups, the wild cards, the balances and the time left; once the end has passed it
/// turns to recycling by itself.
class UIActivityCollectPuzzlesWindow : public UIPopupWindow {
public:
    void ShowWindow(const Shared<DataCustomActivity>& dataCustomActivity);
    void RefreshWindow();
    void RefreshTopPanel();
    bool GetGroupRedPointState();
    bool IsActivityOver();
    void OnIntroBtnClick();
    void OnUniversalPuzzleClick();
    void OnCloseBtnClick();

    const Shared<DataCustomActivity>& Activity() const { return m_customActivity; }
    const List<Ref<UIActivityCollectGroup>>& Groups() const { return groupList; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Label> txtEndTime, txtCardNum, labRMoneyNum, labDiamondNum;
    Ref<Node> exchangePanel, objEventOver, introRedPoint, txtBg;
    Ref<UIActivityCollectGroupL> collectGroupL;
    Ref<UIActivityCollectGroupM> collectGroupM;
    Ref<UIActivityCollectGroupS> collectGroupS;
    Ref<Button> btnIntro, btnUniversal;
    FIELDS(UIActivityCollectPuzzlesWindow, txtEndTime, txtCardNum, labRMoneyNum, labDiamondNum, exchangePanel,
           objEventOver, introRedPoint, txtBg, collectGroupL, collectGroupM, collectGroupS, btnIntro, btnUniversal)

    List<Ref<UIActivityCollectGroup>> groupList;
    Shared<DataCustomActivity> m_customActivity;
    float m_fTime = 0;
    bool m_bIsOver = false;
};

} // namespace Zandrel
