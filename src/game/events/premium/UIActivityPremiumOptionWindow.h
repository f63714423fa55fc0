#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
class Slider;
} // namespace Engine

namespace Zandrel {

class PremiumOptionLogic;
class UIPropIcon;

/// One award of the challenge's stage, dimmed and ticked once every stage is claimed.
class PremiumOptionAwardGrid : public Component {
public:
    static constexpr float ClaimedAlpha = 0.4f;

    void OnRefresh();
    void OnGot();
    void OnClickButton();

    List<int> m_Award;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Ref<Group> root;
    Ref<UIPropIcon> icon;
    Ref<Label> textNum;
    Ref<Node> imageClaimed;
    Ref<Node> breathComponent;
    FIELDS(PremiumOptionAwardGrid, root, icon, textNum, imageClaimed, breathComponent)
};

/// The challenge: the current stage's awards, the progress to its target, and a claim or the way to read.
class UIActivityPremiumOptionWindow : public UIPopupWindow {
public:
    void Show() override;
    void OnRefresh();
    void OnClickClaim();

protected:
    void OnCreated() override;

private:
    Ref<Node> content;
    Ref<Label> textProgress;
    Ref<Slider> slider;
    Ref<Button> buttonClaim;
    Ref<Label> buttonClaimText;
    Ref<Image> buttonImage;
    Ref<Label> textTime;
    Ref<PremiumOptionAwardGrid> gridPref;
    FIELDS(UIActivityPremiumOptionWindow, content, textProgress, slider, buttonClaim, buttonClaimText, buttonImage,
           textTime, gridPref)

    Ref<PremiumOptionLogic> logic;
    List<Ref<PremiumOptionAwardGrid>> m_grids;
};

} // namespace Zandrel
