#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Label;
class RecyclingList;
class Slider;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class CloseBtnAnim;
class CustomButton;
class UIPropBubble;
class UIPropIcon;

/// Writes the time left of the season into a label once a second. At the season's end the pass starts afresh and
/// the count goes on for the next month; `restarted`, when given, redraws what showed the old season.
Routine SeasonCountDown(Ref<Label> label, Action<> restarted = {});

/// The head of the level list, lit once a level is reached.
class BattlePassTopGrid : public Component {
public:
    void Setdata();

private:
    Ref<Node> hightLightFrame;
    FIELDS(BattlePassTopGrid, hightLightFrame)
};

/// The line between the level reached and the next one.
class BattlePassBottomGrid : public Component {};

/// A level of the pass: its base reward and its advanced one, each claimable once the level is reached.
class UIBattlePassLevelGrid : public Component {
public:
    void Setdata(int index);
    void CheckDataLevel();
    void RefreshCellView();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    /// One slot's look; `advanced` is the upgrade's.
    void ShowSlot(bool advanced);
    void OnClickBasic();
    void OnClickUpgrade();
    void ShowBubble(const Ref<CustomButton>& slot, int propId, bool isClick);
    void OnUpgraded();
    void OnClaimed(const std::string& awardStr);

    Ref<Node> levelFrame;
    Ref<Node> levelHighlightFrame;
    Ref<Node> imgBarNomalBottom;
    Ref<Node> imgBarHightlightBottom;
    Ref<Label> texLevel;
    Ref<Group> basicIconFrame;
    Ref<CustomButton> btnBasicIconFrame;
    Ref<Node> baseFinishFrame;
    Ref<UIPropIcon> baseImgIcon;
    Ref<Label> baseTexNum;
    Ref<Node> imgBasicFinish;
    Ref<CustomButton> btnUpgradeIconFrame;
    Ref<Group> upgradeIconFrame;
    Ref<Node> upgradeFinishFrame;
    Ref<UIPropIcon> upgrageImgIcon;
    Ref<Label> upgrageTexNum;
    Ref<Node> upgrageImgLock;
    Ref<Node> imgUpgradeFinish;
    Ref<SkeletonGraphic> spineStar;
    Ref<SkeletonGraphic> spineLock;
    FIELDS(UIBattlePassLevelGrid, levelFrame, levelHighlightFrame, imgBarNomalBottom, imgBarHightlightBottom, texLevel,
           basicIconFrame, btnBasicIconFrame, baseFinishFrame, baseImgIcon, baseTexNum, imgBasicFinish,
           btnUpgradeIconFrame, upgradeIconFrame, upgradeFinishFrame, upgrageImgIcon, upgrageTexNum, upgrageImgLock,
           imgUpgradeFinish, spineStar, spineLock)

    int m_iGridIndex = 0;
    int m_iDataLevel = 0;
    int m_iBasicPropId = 0;
    int m_iUpgradePropId = 0;
    bool isLongPressed = false;
};

/// The battle pass: the season's count-down, the progress in the level reached, and the list of every level's two
/// rewards, opened at the lowest level with something to claim.
class UIBattlePassWindow : public UIPopupWindow {
public:
    static constexpr float heightBattlePassTopGrid = 29;
    static constexpr float heightUIBattlePassLevelGrid = 278;
    static constexpr float heightBattlePassBottomGrid = 5;
    enum ECell { Top = 0, Level = 1, Bottom = 2 };

    void Show() override;
    /// `hideCallback` is given 1 when the window closes.
    void ShowWindow(Action<int> hideCallback);
    void Hide() override;
    void OnRefresh();
    void SetLocalCost();
    void OnClickClaim();
    void OnClickHelp();
    void OnClickAdd();
    void OnClickUpgrade();
    void HandleEscape() override;

    /// The list's cells, with T the level reached: the head, levels 1..T, a separator when T > 0, the other levels.
    static int GetNumberOfCells(int reached, int levels);
    static ECell CellKind(int index, int reached);
    static float GetCellViewSize(int index, int reached);
    /// The level that a level cell shows.
    static int LevelOfCell(int index, int reached);

    const Ref<UIPropBubble>& Bubble() const { return bubble; }
    /// Run once after the window closed, as the reader's box asks.
    Action<> callBack;

protected:
    void OnCreated() override;
    /// The close button fades away, then the window hides.
    void OnClickClose() override;
    /// The close button drops in once the window has arrived.
    void OnShowTweenComplete() override;

private:
    void FinishClose();
    void FillCell(Ref<Node> cell, int index);
    void OnUpgraded();
    /// A new season began while the window was open: it shows that season from its start.
    void OnSeasonRestarted();
    void Reload();

    Ref<Label> textTime;
    Ref<Button> btnHelp;
    Ref<Slider> slider;
    Ref<Label> texLevel;
    Ref<Label> texExp;
    Ref<Button> btnAdd;
    Ref<RecyclingList> scrollview;
    Ref<Button> btnClaim;
    Ref<Button> btnUpgrade;
    Ref<Label> texUpgrage;
    Ref<UIPropBubble> bubble;
    FIELDS(UIBattlePassWindow, textTime, btnHelp, slider, texLevel, texExp, btnAdd, scrollview, btnClaim, btnUpgrade,
           texUpgrage, bubble)

    /// The close button's own show and hide, made on the dialog's close button.
    Ref<CloseBtnAnim> closeBtnAnim;
    Action<int> m_hideCallback;
    RoutineHandle m_countDown;
    bool m_bClosing = false;
};

/// How the pass works, with the season's count-down.
class UIBattlePassTipsWindow : public UIPopupWindow {
public:
    void Show() override;

private:
    Ref<Label> textTime;
    Ref<Label> tipsRect;
    FIELDS(UIBattlePassTipsWindow, textTime, tipsRect)

    RoutineHandle m_countDown;
};

} // namespace Zandrel
