#pragma once

#include "game/reader/state/ECollectType.h"
#include "game/storywindows/hud/PlotPointHeartEvent.h"
#include "game/ui/UIWindow.h"
#include "game/widgets/items/FloatingButtons.h"

namespace Engine {
class Animator;
class Group;
class Image;
class Slider;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd;
class UIPlotPointTipsHeart;
enum class EPlotPointState;

/// The reading screen's heads-up display: the top panel that comes up while the reader idles, the chapter's progress
/// with a heart for each plot point, the bottom bar of the book's own buttons, and the back key.
class UIBookFloatingWindow : public UIWindow, public PlotPointHeartEvent {
public:
    static constexpr float m_fBtnBottomStartX = -75;
    static constexpr float m_fBtnBottomHideX = 100;
    static constexpr float m_fBtnBottomGapX = -120;
    /// Seconds without a tap before the top panel comes up, and that a shown panel stays once it may hide.
    static constexpr float SettingPanelIdleTime = 10;
    /// A second back press within this leaves the book.
    static constexpr float escapeWaitTime = 1.5f;

    void Show() override;
    void HandleEscape() override;
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;

    void ActiveSettings(bool active);
    void CheckBottomBtnState();
    void RefreshChapterProgress(int cmdIndex, int totalCmdCount);

    // Plot points; an index without a heart is ignored.

    void RefreshPlotPointShow(const List<Shared<BookScriptCmd>>& list, int totalCmdCount);
    void CheckAndPlayPlotPointTips();
    void PlayPlotPointEffect(int index, EPlotPointState state);
    void RefreshHeartShow(int index, EPlotPointState state);
    void PlayPlotPointIdleEffect();
    void StopPlotPointActiveEffect();
    void HideAllPlotPoint();
    void SetPlotTipsNodeVisible(bool visible);
    void OnClickHeart(int index, EPlotPointState state) override;

    // The top panel

    void ShowSettingPanel(bool isAutoHide, bool isFirstOpen);
    void HideSettingPanel();
    /// The reader is still reading: the idle countdown starts again, and a shown panel may hide.
    void RefreshShowSettingTime();
    bool IsSettingPanelShown() const { return m_bIsShowSettingPanel; }

    // The bottom bar

    /// Slides the bar in, if it is fully out.
    void HideDown();
    void OnClickBtnDown();
    void HideDownBtn();
    void LargeIcon();
    void SetBtnShowState(ECollectType type, bool showBtn);
    bool GetBtnHasShowState() const;
    const List<FloatingButtons>& BottomButtons() const { return m_listDownShowBtn; }
    bool CanClickBottom() const { return m_bCanClick; }

    void OnClickCloset();
    void OnClickBtnMagic();
    void OnClickBtnJournal();
    void OnClickBtnManual();
    void OnClickSetting();
    /// Leaves the book for the lobby.
    void OnClickPause();

    /// Keeps the top panel from hiding by itself; the interpreter clears it at every tap.
    bool m_bIsFirstOpen = false;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SlideButton(FloatingButtons& button, bool out);
    void PlayPlotPointTipsEffect(int index, EPlotPointState state, bool isClick);
    void PlayPlotPointActiveEffect(int index);
    void PlayPlotPointClickEffect(int index, EPlotPointState state);
    void RunBottomButton(std::string_view windowName);
    float HeartX(int index) const;
    bool HasHeart(int index) const;

    Ref<Node> btnBack, btnPause;
    Ref<Node> btnCloset, btnMagic, btnJournal, btnManual, btnDown;
    Ref<Group> settingPanel;
    Ref<Node> BookChapterProgressPanel;
    Ref<Slider> slider;
    Ref<Node> plotTipsNode, plotPointEffectNode;
    Ref<UIPlotPointTipsHeart> plotPointTipsHeartBlueprint;
    Ref<Node> plotPointSelectedEffect;
    OptionalRef<Animator> plotPointSelectedAnimator;
    Ref<Node> plotPointActiveEffect;
    Ref<Node> plotPointClickRectTrans, plotPointClickEffect;
    Ref<Node> plotPointTipsRectTrans, plotPointTipsEffect;
    OptionalRef<Animator> plotPointTipsAnimator;
    Ref<Image> plotPointStateImg;
    OptionalRef<Node> plotGo;
    FIELDS(UIBookFloatingWindow, btnBack, btnPause, btnCloset, btnMagic, btnJournal, btnManual, btnDown, settingPanel,
           BookChapterProgressPanel, slider, plotTipsNode, plotPointEffectNode, plotPointTipsHeartBlueprint,
           plotPointSelectedEffect, plotPointSelectedAnimator, plotPointActiveEffect, plotPointClickRectTrans,
           plotPointClickEffect, plotPointTipsRectTrans, plotPointTipsEffect, plotPointTipsAnimator, plotPointStateImg,
           plotGo)

    bool m_bIsDownButtonShow = false;
    List<FloatingButtons> m_listDownShowBtn;
    Ref<Node> target;
    bool m_bCanClick = false;
    float m_fHideCountDown = SettingPanelIdleTime;
    float m_fShowCountDown = SettingPanelIdleTime;
    bool m_bIsShowSettingPanel = false;
    bool m_bIsAutoHide = true;
    int escapeCount = 0;
    float i_timeCount = 0;
    bool isEscapeWait = false;
    List<Ref<UIPlotPointTipsHeart>> m_listPlotTipsHeart;
    DelayHandle m_hideDown, m_largeIcon, m_hideClickEffect;
};

/// A thin strip along the top of the reading screen; a tap on it brings the HUD's top panel up.
class UIBookShowTopWindow : public UIWindow {
public:
    void OnClickShowButton();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Ref<Node> ShowButton;
    FIELDS(UIBookShowTopWindow, ShowButton)
};

} // namespace Zandrel
