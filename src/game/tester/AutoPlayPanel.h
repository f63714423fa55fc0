#pragma once

#include "game/kernel/Constant.h"

namespace Engine {
class Button;
class Image;
class Label;
class Slider;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace Zandrel {

/// The console's control of the game's speed and of the reader playing by itself, and the run-wide tester switches
/// of `Constant`. Its toggles and the switches always agree, and the switches start from a player's defaults.
class AutoPlayPanel : public Component {
public:
    static constexpr float LeastScale = 1, MostScale = 8;

    /// Applies the scale the slider last gave; hides the pause and scale buttons while nothing plays by itself.
    void OnShow();
    void OnTimeScaleChange(float value);
    void OnClickTimeScale();
    /// 1, 2, 4, 8, then 1 again.
    void OnClickScale();
    /// Normal, Half, All, Normal.
    void OnClickPause();
    void OnPlayModeNormalChanged();
    void OnPlayModeHalfChanged();
    void OnPlayModeAllChanged();
    void OnToggleSafeClick(bool on);
    void OnToggleAdClick(bool on);
    void OnToggleLoginClick(bool on);
    void OnToggleNotLoadAd(bool on);
    /// The first call stops auto-play and remembers the mode; the second brings it back.
    void TempSuspension();
    void OnClickExclusiveGiftRefresh();
    void OnClickBonusRewardsRefresh();
    /// Everything as a player has it: Normal, every switch at its default, the game at its own speed.
    void ResetToDefaults();

    int Scale() const { return m_iScale; }

private:
    void OnCreated() override;
    void OnActivated() override;
    void ShowModeButtons(float fill);

    Ref<Button> btnTimeScale, btnPause, btnScale, btnExclusiveGift, btnBonusRewards;
    Ref<Slider> timeScaleSlider;
    Ref<Label> textTimeScale, texScale;
    Ref<ToggleGroup> toggleGroup;
    Ref<Toggle> togglePlayModeNormal, togglePlayModeHalf, togglePlayModeAll;
    Ref<Toggle> toggleSafeSwitch, toggleAdSwitch, toggleLoginSwitch, ToggleNotLoadAd;
    Ref<Image> imgPause;
    FIELDS(AutoPlayPanel, btnTimeScale, btnPause, btnScale, btnExclusiveGift, btnBonusRewards, timeScaleSlider,
           textTimeScale, texScale, toggleGroup, togglePlayModeNormal, togglePlayModeHalf, togglePlayModeAll,
           toggleSafeSwitch, toggleAdSwitch, toggleLoginSwitch, ToggleNotLoadAd, imgPause)

    int m_iScale = 1;
    EAutoPlay tempType = EAutoPlay::Null;
};

} // namespace Zandrel
