/*
 * Records the resting places and the button's alpha once, then plays a sequence from a displaced,
 * transparent state back to them. `ResetAnim` sets up that state, while `ShowAnim` starts from
 * wherever the nodes are, so hiding prepares the next showing. Both kill `m_motion` first, or an
 * unfinished sequence would go on moving the same nodes.
 */
#include "game/widgets/motion/PopUpAnim.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(PopUpAnim)

namespace {

constexpr float StartDelay = 0.1f;
constexpr float ContentSink = 62, RiseSeconds = 0.2f;
constexpr float ButtonLift = 170;
/// From the start of the button's fall.
constexpr float ButtonAppearsAt = 0.03f, ButtonFadeSeconds = 0.01f;

/// The button's fall and its bounces, as heights above its resting place.
constexpr struct { float height, seconds; } Bounces[] = {{-14.5f, 0.1f}, {-2.7f, 0.06f}, {5, 0.08f}, {0, 0.09f}};

} // namespace

void PopUpAnim::OnCreated() {
    // These must be read before `ResetAnim` displaces the nodes, as the later motion is measured
    // from them.
    contentPos = transContent->LocalPosition();
    btnClosePos = transBtnClose->LocalPosition();
    colorBtnClose = imgBtnClose->GetColor();
    ResetAnim();
}

void PopUpAnim::OnActivated() {
    ShowAnim();
}

void PopUpAnim::OnDeactivated() {
    if (transContent && transBtnClose && imgBtnClose) ResetAnim();
}

void PopUpAnim::ResetAnim() {
    m_motion.Kill();
    transContent->SetLocalPosition(contentPos - Vec3(0, ContentSink, 0));
    transContent->GetOrAdd<Group>()->SetAlpha(0);
    transBtnClose->SetLocalPosition(btnClosePos + Vec3(0, ButtonLift, 0));
    imgBtnClose->SetAlpha(0);
}

void PopUpAnim::ShowAnim() {
    m_motion.Kill();
    m_motion = Sequence::Start(this)
                   .Delay(StartDelay)
                   .Append(Tweens::MoveY(transContent, contentPos.y, RiseSeconds))
                   .Join(Tweens::Fade(transContent->GetOrAdd<Group>(), 1, RiseSeconds));
    // Appended steps play one after another: the button falls from 170 above its place to 14.5
    // below, comes up to 2.7 below, rises to 5 above and settles, in 0.33 seconds altogether.
    for (const auto& bounce : Bounces)
        m_motion.Append(Tweens::MoveY(transBtnClose, btnClosePos.y + bounce.height, bounce.seconds));
    // The fall begins when the rise ends, at 0.2, so this fade starts at 0.23, beside the moves
    // and not after them.
    m_motion.Insert(RiseSeconds + ButtonAppearsAt, Tweens::Fade(imgBtnClose, colorBtnClose.a, ButtonFadeSeconds));
}

} // namespace Zandrel
