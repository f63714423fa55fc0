/*
 * Turns the page's scroll position into one rate and derives the header's scales, alphas and
 * places from it. A scroll passes through OnValueChanged to SetRate, which stores the pose
 * computed by PoseAt and has Apply write it to the nodes. The other two components place the
 * avatar by the screen's longer side and tell the window when the avatar's animation has finished.
 */
#include "game/profile/page/UIProfileAnim.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Group.h"
#include "engine/motion/Animator.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/page/LoveItem.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// The share of its scale each panel loses by rate 1: the closet ends at 0.22 and the score at
// 0.28.
constexpr float ClosetShrink = 0.78f, ScoreShrink = 0.72f;
/// The heart shows only near the top, fading over the last tenth.
constexpr float LoveShownAbove = 0.9f, LoveFade = 0.1f;
constexpr float BackgroundFrom = 0.5f;
constexpr float ClosetUntil = 0.3f, RankingUntil = 0.8f;
// The avatar stands 47 units higher for each 480 of screen beyond 1920: at 2400 its y is 223 + 47
// = 270, or 170 for "male".
constexpr float MaleDrop = 100, RoleBaseY = 223, RoleRise = 47.f / 480.f, EndX = 0.0625f;

} // namespace

REGISTER_COMPONENT(UIProfileAnim)
REGISTER_COMPONENT(UIProfileRoleFix)
REGISTER_COMPONENT(UIProfileAnimEvent)

UIProfileAnim::Pose UIProfileAnim::PoseAt(float rate) {
    Pose pose{};
    pose.canClickCloset = rate < ClosetUntil;
    pose.closetScale = 1 - ClosetShrink * rate;
    pose.closetAlpha = 1 - rate;
    pose.scoreScale = 1 - ScoreShrink * rate;
    pose.scoreAlpha = 1 - rate;
    // At rate 0.05 the heart is active with alpha (0.95 - 0.9) / 0.1 = 0.5. Once it is inactive
    // the alpha is set to 0, as the formula would go negative.
    pose.loveActive = !(1 - rate < LoveShownAbove);
    pose.loveAlpha = pose.loveActive ? (1 - rate - LoveShownAbove) / LoveFade : 0;
    pose.roleX = m_fOriginPosX - rate * m_fOffsetX;
    // Starts from 0 at the middle of the page: rate 0.75 gives 0.5 and rate 1 gives 1.
    pose.backgroundAlpha = rate < BackgroundFrom ? 0 : (rate - BackgroundFrom) * 2;
    pose.canClickRanking = rate <= RankingUntil;
    return pose;
}

void UIProfileAnim::OnValueChanged(Vec2 position) {
    if (!m_bEnable) return;
    // The clamp holds the rate within 0 to 1 when the scroll overshoots an end; beyond that range
    // alphas would leave 0 to 1.
    SetRate(1 - std::clamp(position.y, 0.f, 1.f));
}

void UIProfileAnim::SetRate(float rate) {
    const float loveBefore = m_pose.loveAlpha;
    m_fRate = rate;
    m_pose = PoseAt(rate);
    Apply();
    // The glitter follows the heart only when the scroll changes it, so that the page's own fades of it run on.
    if (m_pose.loveAlpha != loveBefore)
        if (const Ref<LoveItem> heart = loveItemCanvas->OwnNode().GetInChildren<LoveItem>(true))
            heart->SetParticlesAlpha(m_pose.loveAlpha);
}

void UIProfileAnim::Apply() {
    closetPanel->SetLocalScale(m_pose.closetScale);
    closetPanelCanvas->SetAlpha(m_pose.closetAlpha);
    scorePanel->SetLocalScale(m_pose.scoreScale);
    scorePanelCanvas->SetAlpha(m_pose.scoreAlpha);
    loveItemCanvas->OwnNode().SetActive(m_pose.loveActive);
    loveItemCanvas->SetAlpha(m_pose.loveAlpha);
    roleImage->SetAnchoredPosition({m_pose.roleX, roleImage->AnchoredPosition().y});
    profileBg->SetAlpha(m_pose.backgroundAlpha);
}

// A screen shorter than 1920 would grow the avatar past its scene, so it stands there as on one of 1920.
float UIProfileRoleFix::StartScale(float screenMax) {
    // 1.5 up to a screen of 1920, then smaller as the screen grows: 2400 gives 1.5 / 1.25 = 1.2.
    return SCALE / (std::max(screenMax, SIZE) / SIZE);
}

float UIProfileRoleFix::StartY(float screenMax, const std::string& wardrobeName) {
    const float y = (std::max(screenMax, SIZE) - SIZE) * RoleRise + RoleBaseY;
    return wardrobeName == "male" ? y - MaleDrop : y;
}

void UIProfileAnimEvent::OnCreated() {
    if (const Ref<Animator> anim = OwnNode().Get<Animator>())
        anim->OnEvent.Add(this, [this](const std::string& name) {
            if (name == "finish") OnAnimFinish();
        });
}

void UIProfileAnimEvent::OnAnimFinish() {
    if (uiProfileWindow) uiProfileWindow->OnAnimFinish();
}

void UIProfileRoleFix::InitRoleStartInfo(const std::string& wardrobeName) {
    const float screenMax = std::max(UI::SCREEN_WIDTH, UI::SCREEN_HEIGHT);
    OwnNode().SetLocalScale(StartScale(screenMax));
    OwnNode().SetAnchoredPosition({OwnNode().AnchoredPosition().x, StartY(screenMax, wardrobeName)});
}

void UIProfileRoleFix::InitRoleEndInfo() {
    const float screenMax = std::max(UI::SCREEN_WIDTH, UI::SCREEN_HEIGHT);
    OwnNode().SetAnchoredPosition({screenMax * EndX, OwnNode().AnchoredPosition().y});
    // Read on the first call only, because the next line overwrites the scale; reading it each
    // time would shrink the avatar again with every call on a short screen.
    if (m_designScale < 0) m_designScale = OwnNode().LocalScale().x;
    OwnNode().SetLocalScale(m_designScale * std::min(1.f, UI::SCREEN_HEIGHT / SIZE));
}

} // namespace Zandrel
