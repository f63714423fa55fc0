#pragma once

#include "game/ui/UIWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;
class UIBookOptionItem;
class UIPayFrameWindow;

/// The options of a plain choice, as a column of buttons under the current line, with their prices, a diamond counter
/// when any costs something, an optional countdown that picks a default, and a hint to swipe when they do not fit.
///
/// How a choice block drives it:
///
///     auto window = UI::Get()->GetWindow<UIBookOptionWindow>();
///     window->SetTimedOption(10, "B");            // a timed-option command, before the options it covers
///     window->SetDramaFlag("A");                  // a plot-point command
///     window->AddItem(option, block->GetHighCost());  // each option whose condition holds
///     window->Show();  window->PlayShowAnimation();   // wait while IsShowAnimationPlaying(), at most 1.5 s
///
/// A tap (or the countdown) calls the option's `BookScriptCmd_SelectBranchOption::OnSelectThis`, with a callback
/// that the command runs only once the service has agreed to the choice and its price was paid; the command then moves
/// the story into the option's branch. A refused request calls nothing back, and the buttons stay for another pick.
/// The block then hides the window: `PlayHideAnimation()`, wait while `IsHideAnimationPlaying()` (at most 1 s), and
/// `Hide()`, which empties it for the next block.
class UIBookOptionWindow : public UIWindow, public IBalanceDisplay {
public:
    static constexpr float mActionTime = 0.15f;

    /// Raised by `Show` and by `Hide`.
    static inline Signal<> OnShowWindow, OnHideWindow;

    void SetTimedOption(float time, const std::string& defaultOption);
    void SetDramaFlag(const std::string& option);
    void AddItem(const Shared<BookScriptCmd_SelectBranchOption>& cmd, int highCost);
    const List<Ref<UIBookOptionItem>>& GetOptions() const { return mItems; }
    /// Ignores case; empty when there is none.
    Ref<UIBookOptionItem> FindOption(const std::string& option) const;
    /// The buttons come in shifted to the left, beside an ad offer.
    void SetButtons(bool offset);
    void RefreshBtn();
    void SetShopIcon();
    void SetCostGo();
    void UpdateLabel();
    /// For the phone windows, which show the options themselves. Plot-point marks stay.
    void ClearItems();
    void TriggerGlobalAd();
    void EnableButtons();
    void UnEnbaleButtons();
    static void SetOffset(float offsetY);
    static bool IsCloseUp();

    void Show() override;
    void Hide() override;
    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override { return mIsShowing; }
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override { return mIsHiding; }

    void RedrawBalances() override { UpdateLabel(); }

    float SecondsLeft() const { return mCurTime; }
    bool IsCountingDown() const { return mTime > 0 && mTimeBtnStart; }
    bool IsSwipeHintShown() const;

    static inline float mfOffsetY = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnShowFinished() override;
    void OnHideFinished() override;
    /// Where the visible role or narrator board wants the countdown; empty when neither does.
    Ref<Node> CountDownAnchor() const;

private:
    void SetPropUse();
    void PropChangeCallBack();
    void CheckOptionHeight();
    void CheckOptionOffsetX();
    void CheckCallBack();
    void ResetChange();
    void StepCountdown(float deltaTime);
    void KeepCountdownAboveTheBoard();
    void StepSwipeHint(float deltaTime);
    Routine ShowButtons();
    Routine HideButtons();

    Ref<Node> buttons, buttonParent, buttonTemplate, animHuadong, countDown;
    Ref<ScrollView> scroll;
    Ref<UIPayFrameWindow> payFrame;
    Ref<Image> imgProgress;
    Ref<Label> txtCountDown;
    FIELDS(UIBookOptionWindow, buttons, buttonParent, buttonTemplate, animHuadong, countDown, scroll, payFrame,
           imgProgress, txtCountDown)

    List<Ref<UIBookOptionItem>> mItems;
    float mTime = -1;
    std::string mDefaultOption;
    float mCurTime = 0;
    List<std::string> mDramaFlags;
    bool mTimeBtnStart = false;
    bool offsetButtons = false;
    bool m_bCanShowHuadong = false;
    bool hasCost = false;
    float m_fDeltaTime = 0;
    bool mIsShowing = true;
    bool mIsHiding = true;
    bool m_pulsing = false;
};

} // namespace Zandrel
