#pragma once

#include "game/script/StoryEnums.h"

namespace Engine {
struct SkeletonAnimation;
class SkeletonRenderer;
} // namespace Engine

namespace Zandrel {

/// Plays a skeletal character's expressions, and its outfit's own loop. An expression "x" is the animation "x", or a
/// start "x_s" and a loop "x_l".
class ActorAnimationMgr : public Component {
public:
    /// Plays the expression that was asked for before.
    void Init(const Ref<SkeletonRenderer>& spine);
    /// The one that is playing goes on, unless `replay`.
    void PlayAnimation(EFaceExpress type, bool replay = false);
    void PlayAnimation(const std::string& name);
    void ResetAnimationState();
    /// In any case.
    Shared<SkeletonAnimation> FindAnimation(std::string_view name) const;
    /// What follows an expression that has only a start: "idle_tied_l" for "amazed_tied".
    static std::string FindSpecialIdle(std::string_view name);

private:
    /// A tester's N key steps through the expressions.
    void OnFrame() override;
    void PlayExpression(const std::string& name);
    void Set(const Shared<SkeletonAnimation>& animation, bool loop);
    void Queue(const Shared<SkeletonAnimation>& animation, bool loop);
    void PlayOutfitLoop();

    Ref<SkeletonRenderer> mSpine;
    Shared<SkeletonAnimation> mAnimIdle;
    EFaceExpress mCurAnimType = EFaceExpress::idle;
    std::string mCurAnimationName;
};

} // namespace Zandrel
