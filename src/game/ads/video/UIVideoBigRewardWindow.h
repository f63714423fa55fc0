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
    /// The cross and the back key: over the lobby the offer flies into its events button, elsewhere it just closes.
    void OnClickClose() override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void UpdateRemainTime();
    void OnWatched(EVideoResultType result);
    /// What moves: the dialog's body, or the whole window.
    Ref<Node> Body() const;
    /// Back where it rested before a flight, at full size, over its dimmed ground.
    void ResetPlace();

    Ref<Label> txtRemainTime;
    Ref<Button> btnWatch;
    FIELDS(UIVideoBigRewardWindow, txtRemainTime, btnWatch)

    float m_fDeltaSecondTime = 0;
    Action<> m_hideCallBack;
    bool m_flying = false;
    /// Where the body rested before it flew.
    Vec3 m_restPosition;
};

} // namespace Zandrel
