#pragma once

#include "engine/motion/Tween.h"
#include "game/interpreter/BookSubCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

class Actor;

/// Makes a role the actor on stage, still invisible: a show step brings it on.
class BookSubCmdLoadRole : public BookSubCmd {
public:
    BookSubCmdLoadRole(std::string role, bool forceTurnRight)
        : mRole(std::move(role)), mForceTurnRight(forceTurnRight) {}

    void Do() override;
    void ImmediateDo() override;

    std::string mRole;
    bool mForceTurnRight = false;
};

/// Sends the actor back stage. No command builds it.
class BookSubCmdUnloadRole : public BookSubCmd {
public:
    void Do() override;
    void ImmediateDo() override;
};

/// Plays an expression, if that role is the actor on stage.
class BookSubCmdPlayFaceAnim : public BookSubCmd {
public:
    /// Books of the old format know `surprise` and `happy` under other names.
    BookSubCmdPlayFaceAnim(std::string role, EFaceExpress expression, bool playStaticFaceAnimation);

    void Do() override;
    void ImmediateDo() override;

    std::string mRole;
    EFaceExpress mFaceExpress = EFaceExpress::idle;
    bool mPlayStaticFaceAnimation = false;
};

/// Brings the actor on at its side, or in the middle, and finishes when the cameras have moved to it.
class BookSubCmdActorMotionShow : public BookSubCmd {
public:
    BookSubCmdActorMotionShow(bool isLoadCenter, bool isThink, bool isSelectAvatar)
        : mIsLoadCenter(isLoadCenter), mIsThink(isThink), mIsSelectAvatar(isSelectAvatar) {}

    void Begin() override;
    void ImmediateDo() override;

    Ref<Actor> mActor;
    bool mIsLoadCenter = false;
    bool mIsThink = false;
    bool mIsSelectAvatar = false;

protected:
    virtual void Appear();

private:
    void Place() const;
    void ShowThinkingRole() const;
};

/// The same, fading in over half a second, for a choice of clothes.
class BookSubCmdAvatarActorMotionShow : public BookSubCmdActorMotionShow {
public:
    using BookSubCmdActorMotionShow::BookSubCmdActorMotionShow;

protected:
    void Appear() override;
};

/// Takes the actor off the stage: it walks out at its side, or waits in the middle, and is then sent back stage.
class BookSubCmdActorMotionHide : public BookSubCmd {
public:
    void Begin() override;
    /// Sends the actor back stage.
    void OnFinished() override;
    void ImmediateDo() override;

    Ref<Actor> mActor;

protected:
    /// Starts the way out, which calls `OnFinished`; false when there is none to take.
    virtual bool WalkOut();
    void Pause();

    Tween mMotion;
};

/// The same, fading as it walks out, for an actor that a choice of clothes showed.
class BookSubCmdAvatarActorMotionHide : public BookSubCmdActorMotionHide {
protected:
    bool WalkOut() override;
};

/// Fades and walks out from wherever it stands, the middle too. No command builds it.
class BookSubCmdActorAvatarHide : public BookSubCmdActorMotionHide {
public:
    void Begin() override;
};

} // namespace Zandrel
