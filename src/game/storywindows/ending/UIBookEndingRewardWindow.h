#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

enum class EVideoResultType;

/// Offers diamonds at the end of a chapter for watching a video. Whatever happens, the chapter's end goes on once:
/// after the reward has been presented, after a refused or lost request, or when the player closes the offer. An
/// offer of no diamonds is not shown at all.
class UIBookEndingRewardWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> action);
    void OnClickWatch();
    void OnClickClose() override;
    /// The service's answer; an empty reward goes on at once.
    void GetRewardSucess(const std::string& reward);

    int awardDiamond = 0;

protected:
    void OnCreated() override;

private:
    void OnWatched(EVideoResultType result);
    void Continue();

    Ref<Label> txtNote, txtDiamondCount;
    Ref<Button> btnWatch;
    Ref<Image> imgDiamond;
    FIELDS(UIBookEndingRewardWindow, txtNote, txtDiamondCount, btnWatch, imgDiamond)

    Action<> m_Action;
};

} // namespace Zandrel
