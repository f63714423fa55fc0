#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Graphic;
class Group;
} // namespace Engine

namespace Zandrel {

class UIProfileWindow;

/// Shrinks and fades the own page's header as the page scrolls: the rate is 0 at the top of the page and 1 at the
/// bottom.
class UIProfileAnim : public Component {
public:
    /// Where the header's parts stand at a rate.
    struct Pose {
        float closetScale, closetAlpha, scoreScale, scoreAlpha;
        bool loveActive;
        float loveAlpha, roleX, backgroundAlpha;
        bool canClickCloset, canClickRanking;
    };
    static constexpr float m_fOriginPosX = -23;
    static constexpr float m_fOffsetX = 496;
    static Pose PoseAt(float rate);

    /// Bound to the page scroll's change; `position.y` is 1 at the top.
    void OnValueChanged(Vec2 position);
    float GetRate() const { return m_fRate; }
    void SetRate(float rate);
    void EnableScroll() { m_bEnable = true; }
    void UnEnableScroll() { m_bEnable = false; }
    const Pose& GetPose() const { return m_pose; }

private:
    void Apply();

    Ref<Group> loveItemCanvas, scorePanelCanvas, closetPanelCanvas;
    Ref<Node> scorePanel, closetPanel, roleImage;
    Ref<Graphic> profileBg;
    FIELDS(UIProfileAnim, loveItemCanvas, scorePanelCanvas, closetPanelCanvas, scorePanel, closetPanel, roleImage,
           profileBg)

    float m_fRate = 0;
    bool m_bEnable = true;
    Pose m_pose = PoseAt(0);
};

/// Sizes and places the avatar for the screen's shape.
/// Hands the end of the avatar's entrance to the page, which lets it scroll from then on.
class UIProfileAnimEvent : public Component {
public:
    void OnAnimFinish();

    /// Set by the page.
    Ref<UIProfileWindow> uiProfileWindow;

private:
    void OnCreated() override;
};

class UIProfileRoleFix : public Component {
public:
    static constexpr float SCALE = 1.5f, END_SCALE = 1.0f, SIZE = 1920;

    /// `wardrobeName` "male" sits lower.
    void InitRoleStartInfo(const std::string& wardrobeName);
    /// On a screen shorter than 1920 the card's avatar shrinks with it, or its head would stand above the top edge.
    void InitRoleEndInfo();
    static float StartScale(float screenMax);
    static float StartY(float screenMax, const std::string& wardrobeName);

private:
    /// The template's scale, which the end place keeps on a screen of 1920 or taller.
    float m_designScale = -1;
};

} // namespace Zandrel
