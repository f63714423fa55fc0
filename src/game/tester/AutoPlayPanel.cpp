/*
 * Holds the game's speed, the auto-play mode and the tester switches in step with their widgets. A
 * widget's event runs a handler here, which writes `Constant` or `Time` and then corrects the
 * display. The speed goes through the slider: the scale button moves it, and its event applies the
 * value. The mode handlers are also called directly, by the run and test panels and by
 * TempSuspension, so they set their own toggle silently.
 */
#include "game/tester/AutoPlayPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/net/HttpMsgReq.h"
#include "game/tester/AwardPopups.h"

namespace Zandrel {
namespace {

// Fill of the pause button's image by mode: empty for Null, half for Half, full for All.
constexpr float NormalFill = 0, HalfFill = 0.5f, AllFill = 1;

} // namespace

REGISTER_COMPONENT(AutoPlayPanel)

void AutoPlayPanel::OnCreated() {
    timeScaleSlider->SetRange(LeastScale, MostScale);
    timeScaleSlider->SetValueWithoutNotify(LeastScale);
    timeScaleSlider->OwnNode().SetActive(false);
    timeScaleSlider->onValueChanged.Add(this, &AutoPlayPanel::OnTimeScaleChange);
    btnTimeScale->onClick.Add(this, &AutoPlayPanel::OnClickTimeScale);
    btnScale->onClick.Add(this, &AutoPlayPanel::OnClickScale);
    btnPause->onClick.Add(this, &AutoPlayPanel::OnClickPause);
    btnExclusiveGift->onClick.Add(this, &AutoPlayPanel::OnClickExclusiveGiftRefresh);
    btnBonusRewards->onClick.Add(this, &AutoPlayPanel::OnClickBonusRewardsRefresh);
    // A toggle reports going off as well. Acting on that too would let the toggle being left
    // overwrite the mode just picked.
    togglePlayModeNormal->onValueChanged.Add(this, [this](bool on) {
        if (on) OnPlayModeNormalChanged();
    });
    togglePlayModeHalf->onValueChanged.Add(this, [this](bool on) {
        if (on) OnPlayModeHalfChanged();
    });
    togglePlayModeAll->onValueChanged.Add(this, [this](bool on) {
        if (on) OnPlayModeAllChanged();
    });
    toggleSafeSwitch->onValueChanged.Add(this, &AutoPlayPanel::OnToggleSafeClick);
    toggleAdSwitch->onValueChanged.Add(this, &AutoPlayPanel::OnToggleAdClick);
    toggleLoginSwitch->onValueChanged.Add(this, &AutoPlayPanel::OnToggleLoginClick);
    ToggleNotLoadAd->onValueChanged.Add(this, &AutoPlayPanel::OnToggleNotLoadAd);
    // Comes last, once the slider has its range and the listeners are in place.
    ResetToDefaults();
}

void AutoPlayPanel::OnActivated() {
    OnShow();
}

void AutoPlayPanel::OnShow() {
    // The speed is read back from the label that OnTimeScaleChange writes. Text that is no number
    // counts as 1, and the result is held within 1 to 8, so "12" would give 8.
    const int scale = std::clamp(Numbers::ParseInt(textTimeScale->Text()).value_or(1), int(LeastScale), int(MostScale));
    texScale->SetLiteralText(Format("{0}x", scale));
    Time::SetScale(static_cast<float>(scale));
    if (Constant::autoPlayType == EAutoPlay::Null) {
        btnPause->OwnNode().SetActive(false);
        btnScale->OwnNode().SetActive(false);
    }
}

void AutoPlayPanel::OnTimeScaleChange(float value) {
    textTimeScale->SetLiteralText(Concat(value));
    texScale->SetLiteralText(Format("{0}x", value));
    // The fraction is dropped, and the range keeps it at 1 or more.
    m_iScale = static_cast<int>(value);
    Time::SetScale(static_cast<float>(m_iScale));
}

void AutoPlayPanel::OnClickTimeScale() {
    timeScaleSlider->OwnNode().SetActive(!timeScaleSlider->OwnNode().IsActiveSelf());
}

void AutoPlayPanel::OnClickScale() {
    // Doubles until the top: 1, 2, 4, 8, and since 8 > 7 the next is 1. From 5 it asks for 10,
    // which the slider's range has to hold at 8. The new m_iScale arrives through the slider's
    // event, so this has to notify.
    timeScaleSlider->SetValue(m_iScale > MostScale - 1 ? LeastScale : static_cast<float>(m_iScale * 2));
}

void AutoPlayPanel::OnClickPause() {
    // Picks the next toggle only; that toggle's listener writes the mode.
    switch (Constant::autoPlayType) {
        case EAutoPlay::All: togglePlayModeNormal->SetOn(true); break;
        case EAutoPlay::Half: togglePlayModeAll->SetOn(true); break;
        case EAutoPlay::Null: togglePlayModeHalf->SetOn(true); break;
    }
}

void AutoPlayPanel::ShowModeButtons(float fill) {
    btnPause->OwnNode().SetActive(true);
    btnScale->OwnNode().SetActive(true);
    imgPause->SetFillAmount(fill);
}

// Leaves the pause and scale buttons as they are, so the pause button can still cycle on to Half.
// OnShow hides them at the next activation if the mode is still Null.
void AutoPlayPanel::OnPlayModeNormalChanged() {
    Constant::autoPlayType = EAutoPlay::Null;
    togglePlayModeNormal->SetOnWithoutNotify(true);
    imgPause->SetFillAmount(NormalFill);
}

void AutoPlayPanel::OnPlayModeHalfChanged() {
    Constant::autoPlayType = EAutoPlay::Half;
    togglePlayModeHalf->SetOnWithoutNotify(true);
    ShowModeButtons(HalfFill);
}

void AutoPlayPanel::OnPlayModeAllChanged() {
    Constant::autoPlayType = EAutoPlay::All;
    togglePlayModeAll->SetOnWithoutNotify(true);
    ShowModeButtons(AllFill);
    // Called once the mode is All, since autoPlayType was written above.
    AwardPopups::AnswerWhileAllPlays();
}

void AutoPlayPanel::OnToggleSafeClick(bool on) {
    Constant::cheatMode = on;
}

void AutoPlayPanel::OnToggleAdClick(bool on) {
    Constant::AdMode = on;
}

void AutoPlayPanel::OnToggleLoginClick(bool on) {
    Constant::loginMode = on;
}

void AutoPlayPanel::OnToggleNotLoadAd(bool on) {
    Constant::notLoadAdMode = on;
}

void AutoPlayPanel::TempSuspension() {
    // A tempType of Null means that nothing is suspended. Suspending while the mode is already
    // Null stores Null, so the following call counts as a first one again.
    switch (tempType) {
        case EAutoPlay::Null:
            // Must be read before OnPlayModeNormalChanged, which overwrites the mode with Null.
            tempType = Constant::autoPlayType;
            OnPlayModeNormalChanged();
            break;
        case EAutoPlay::Half:
            // Restoring through the handler brings back the toggle, the buttons and the fill along
            // with the mode.
            OnPlayModeHalfChanged();
            tempType = EAutoPlay::Null;
            break;
        case EAutoPlay::All:
            OnPlayModeAllChanged();
            tempType = EAutoPlay::Null;
            break;
    }
}

void AutoPlayPanel::OnClickExclusiveGiftRefresh() {
    HttpMsgReq::SendRefreshExclusiveGift();
}

void AutoPlayPanel::OnClickBonusRewardsRefresh() {
    HttpMsgReq::SendRefreshBonusRewards();
}

void AutoPlayPanel::ResetToDefaults() {
    togglePlayModeNormal->SetOn(true);
    OnPlayModeNormalChanged();
    // Drops a suspended mode, so that the next TempSuspension does not bring back one from before
    // the reset.
    tempType = EAutoPlay::Null;
    toggleSafeSwitch->SetOn(false);
    toggleAdSwitch->SetOn(true);
    toggleLoginSwitch->SetOn(false);
    ToggleNotLoadAd->SetOn(false);
    // The handlers are called directly as well, so `Constant` gets its defaults even where a
    // toggle already stood at its value and had no change to report.
    OnToggleSafeClick(false);
    OnToggleAdClick(true);
    OnToggleLoginClick(false);
    OnToggleNotLoadAd(false);
    // Moved silently and then applied by hand, so the speed is set once, whether or not the slider
    // moved.
    timeScaleSlider->SetValueWithoutNotify(LeastScale);
    OnTimeScaleChange(LeastScale);
}

} // namespace Zandrel
