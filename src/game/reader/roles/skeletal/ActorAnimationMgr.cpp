/*
 * Chooses the animations for an expression and plays them on one track, with the outfit's loop on
 * another. PlayAnimation remembers what was asked for, PlayExpression sets the first animation and
 * queues what follows, and PlayOutfitLoop then refreshes the outfit. Expressions may be requested
 * before Init: only the type is kept until there is a skeleton to play it.
 */
#include "game/reader/roles/skeletal/ActorAnimationMgr.h"

#include "engine/gfx/InputQueue.h"
#include "engine/motion/skeleton/SkeletonRenderer.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"

namespace Zandrel {
namespace {

// Separate tracks let an expression change without replacing the outfit's loop.
constexpr int FaceTrack = 0;
constexpr int OutfitTrack = 1;

} // namespace

void ActorAnimationMgr::Init(const Ref<SkeletonRenderer>& spine) {
    mSpine = spine;
    mAnimIdle = FindAnimation("idle");
    if (!mAnimIdle) Log::Error("The role has no idle animation: {0}", spine->OwnNode().Name());
    // Catches up on an expression requested before the skeleton was there, or plays idle if there
    // was none.
    PlayAnimation(mCurAnimType);
}

void ActorAnimationMgr::PlayAnimation(EFaceExpress type, bool replay) {
    if (replay) ResetAnimationState();
    mCurAnimType = type;
    PlayAnimation(EnumName(type));
}

void ActorAnimationMgr::PlayAnimation(const std::string& name) {
    // Without a skeleton the name is not recorded, so the call from Init is not mistaken for a
    // repeat.
    if (!mSpine || name == mCurAnimationName) return;
    mCurAnimationName = name;
    PlayExpression(name);
    PlayOutfitLoop();
}

void ActorAnimationMgr::PlayExpression(const std::string& name) {
    const auto start = FindAnimation(name + "_s");
    const auto loop = FindAnimation(name + "_l");
    const auto plain = FindAnimation(name);
    if (start) {
        Set(start, false);
        // The start plays once and its loop follows. For "amazed_s" without a loop, the ordinary
        // idle follows instead.
        if (loop || start->name == "amazed_s") return Queue(loop ? loop : mAnimIdle, true);
        // "amazed_tied" goes on to "idle_tied_l", which becomes the current name. Asking for
        // "amazed_tied" again therefore plays its start once more.
        mCurAnimationName = FindSpecialIdle(name);
        Queue(FindAnimation(mCurAnimationName), true);
    } else if (loop) {
        Set(loop, true);
    } else if (!plain) {
        Log::Info("#ERR#播放角色动画失败：{0}:{1}", mSpine->OwnNode().Name(), name);
        // The fallback makes idle the current name, so a later request for the unknown expression
        // is tried afresh.
        if (name != "idle") PlayAnimation("idle");
    } else if (plain->name == "flirty" || plain->name == "wink") {
        // These two play once and pass into the smile, but only if both its start and its loop
        // exist. Otherwise idle follows.
        Set(plain, false);
        const auto smileStart = FindAnimation("smile_s");
        const auto smileLoop = FindAnimation("smile_l");
        if (!smileStart || !smileLoop) return Queue(mAnimIdle, true);
        Queue(smileStart, false);
        Queue(smileLoop, true);
    } else {
        Set(plain, true);
    }
}

void ActorAnimationMgr::Set(const Shared<SkeletonAnimation>& animation, bool loop) {
    mSpine->Tracks().Set(FaceTrack, animation->name, loop);
}

void ActorAnimationMgr::Queue(const Shared<SkeletonAnimation>& animation, bool loop) {
    // An animation that was not found may be passed here and is skipped. Set has no such check, so
    // its callers test first.
    if (animation) mSpine->Tracks().Queue(FaceTrack, animation->name, loop);
}

void ActorAnimationMgr::PlayOutfitLoop() {
    const auto reader = BookReaderMgr::Get();
    const Ref<Actor> current = reader->roleMgr->curRole();
    // The loop is named after the outfit's number, so outfit 3 plays "3". If the skeleton has
    // none, the track is cleared to stop the loop of an earlier outfit.
    const std::string outfit = current ? std::to_string(reader->GetRoleAvatar(current->roleName, EAvatar::outfit)) : "";
    if (mSpine->Data()->FindAnimation(outfit))
        mSpine->Tracks().Set(OutfitTrack, outfit, true);
    else
        mSpine->Tracks().Clear(OutfitTrack);
}

void ActorAnimationMgr::ResetAnimationState() {
    mCurAnimationName.clear();
}

Shared<SkeletonAnimation> ActorAnimationMgr::FindAnimation(std::string_view name) const {
    if (!mSpine) return {};
    return mSpine->Data()->animations.Find(
        [&](const auto& animation) { return UtilString::CompareIgnoreCase(animation->name, name); });
}

std::string ActorAnimationMgr::FindSpecialIdle(std::string_view name) {
    // Only the second piece counts, so "amazed_tied_up" gives "idle_tied_l" as well. A name
    // without an underscore gives an empty text.
    const List<std::string> pieces = Strings::Split(name, '_');
    return pieces.Count() >= 2 ? "idle_" + pieces[1] + "_l" : std::string();
}

void ActorAnimationMgr::OnFrame() {
    const bool pressed = InputQueue::Events().Any([](const InputEvent& event) { return event.key == EKey::N; });
    // The remainder leads from the last expression back to number 0. An N typed into a text field
    // does not count.
    if (pressed && !InputQueue::IsTextInputActive() && UserData().m_iIsTester != 0)
        PlayAnimation(EFaceExpress((int(mCurAnimType) + 1) % int(EFaceExpress::count)));
}

} // namespace Zandrel
