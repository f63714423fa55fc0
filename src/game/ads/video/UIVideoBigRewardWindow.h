#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

enum class EVideoResultType;

/// The big video's offer: its countdown, and the video whose reward the service names. It closes when the offer
/// ends, a second after the reward was given at the latest.
class UIVideoBigRewardWindow : public UIPopupWindow {
public:
    static constexpr int big_video = 7004;

    void ShowWindow(Action<> hideCallBack);
    void Show() override;
    void OnClickWatch();
    /// The service's reward.
    void GetVideoBigRewardRes(const std::string& awardStr, int propTime);
    void HidePopup() override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void UpdateRemainTime();
    void OnWatched(EVideoResultType result);

    Ref<Label> txtRemainTime;
    Ref<Button> btnWatch;
    FIELDS(UIVideoBigRewardWindow, txtRemainTime, btnWatch)

    float m_fDeltaSecondTime = 0;
    Action<> m_hideCallBack;
};

} // namespace Zandrel
