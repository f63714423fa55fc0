#pragma once

#include <span>

#include "engine/motion/Tween.h"
#include "game/shop/EVipSourceType.h"
#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Group;
}

namespace Zandrel {

class UITopPanel;

/// What the diamond shop and the R-coin shop share: the currency bar that slides with them, the way back, and the
/// callbacks of a showing.
class UIShopPage : public UIPopupWindow, public IBalanceDisplay {
public:
    void Hide() override;
    void HandleEscape() override;
    void OnClickBackButton();
    /// What runs after the back button closed the shop; another shop opened from this one's bar runs it instead.
    const Action<>& BackCallBack() const { return m_backCallBack; }

    void RedrawBalances() override;
    Ref<Node> FlyTargetOf(int propId) override;
    Routine CountUp(int propId, int addCount, int startNum) override;

protected:
    void OnCreated() override;
    void OnShowTweenComplete() override;
    /// Keeps a showing's arguments and readies the bar; the caller then shows the window.
    void TakeShowing(Action<> closed, EVipSourceType source, Action<> shown, bool isShowTopAnim, Action<> back);
    virtual UITopPanel& TopPanel() = 0;
    /// Plays the blocks' entry after the window's own, then calls `done`.
    virtual void PlayElementAnim(Action<> done) { done(); }
    /// Reports the visit once the shop has gone and its close callback has run; the R-coin shop reports none.
    virtual void ReportVisit() {}
    /// The entry's shared steps. Blocks wait 300 below where the layout places them, and rise in turn from these
    /// starts on a new `m_entry`, which is given back; a panel waits clear, 680 to the right, and slides back in as it
    /// fades in. Each node needs its `LaidOffset`.
    void DropBlocks(const List<Ref<Node>>& blocks);
    Sequence RaiseBlocks(const List<Ref<Node>>& blocks, std::span<const float> starts);
    static void PanelOut(const Ref<Group>& panel);
    static void PanelIn(const Sequence& entry, const Ref<Group>& panel, float at, float seconds);

    /// The running entry of the blocks; a new showing stops the one before.
    Sequence m_entry;
    EVipSourceType m_source = EVipSourceType::Normal;
    bool m_bIsShowTopAnim = true;
    Action<> m_backCallBack;

private:
    void BackAction();
    void EndShowing();

    Action<> m_closeCallBack, m_showCompleteCallBack;
};

} // namespace Zandrel
