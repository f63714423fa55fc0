#pragma once

#include "engine/motion/Tween.h"
#include "game/interpreter/BookSubCmd.h"
#include "game/reader/stage/BookCamera.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

class UIBookBlackWindow;

/// Puts a background on the stage; one still to be downloaded shows when it arrives, and the step does not wait.
class BookSubCmdLoadScene : public BookSubCmd {
public:
    explicit BookSubCmdLoadScene(std::string sceneName) : mSceneName(std::move(sceneName)) {}

    void Do() override;
    /// Only the background that the story state names, or any while it names none.
    void ImmediateDo() override;

    std::string mSceneName;
};

/// Pans the cameras to a position and waits until they are there.
class BookSubCmdSceneCameraMove : public BookSubCmd {
public:
    BookSubCmdSceneCameraMove(EScenePos position, float duration) : mCameraPos(position), mDuration(duration) {}

    void Begin() override;
    void ImmediateDo() override;

    EScenePos mCameraPos = EScenePos::middle;
    float mDuration = 0;
};

/// Undoes a sideways offset of the stage, over the camera's own 0.47 s, and finishes at once.
class BookSubCmdSceneCameraMoveMiddle : public BookSubCmd {
public:
    explicit BookSubCmdSceneCameraMoveMiddle(float duration) : mDuration(duration) {}

    void Do() override;
    void ImmediateDo() override;

    float mDuration = 0;
};

/// The whole stage to a distance. The step is finished before the move starts, so the story goes on meanwhile.
class BookSubCmdCameraDistance : public BookSubCmd {
public:
    explicit BookSubCmdCameraDistance(ECameraDis distance) : mDistance(distance) {}

    void Begin() override;
    void ImmediateDo() override;

private:
    ECameraDis mDistance;
};

class BookSubCmdCameraFar : public BookSubCmdCameraDistance {
public:
    BookSubCmdCameraFar() : BookSubCmdCameraDistance(ECameraDis::Far) {}
};

class BookSubCmdCameraNear : public BookSubCmdCameraDistance {
public:
    BookSubCmdCameraNear() : BookSubCmdCameraDistance(ECameraDis::Near) {}
};

class BookSubCmdCameraCloseup : public BookSubCmdCameraDistance {
public:
    BookSubCmdCameraCloseup() : BookSubCmdCameraDistance(ECameraDis::Closeup) {}
};

/// Frames the stage for a choice of clothes, and waits for the move. Fast-forward always frames the avatar.
class BookSubCmdCameraAvatar : public BookSubCmd {
public:
    explicit BookSubCmdCameraAvatar(ECameraDis distance) : mCameraDis(distance) {}

    void Begin() override;
    void ImmediateDo() override;

    ECameraDis mCameraDis;
};

/// The actors' cameras alone to a distance, and waits for the move.
class BookSubCmdCameraOnlyRole : public BookSubCmd {
public:
    explicit BookSubCmdCameraOnlyRole(ECameraDis distance) : mCameraDis(distance) {}

    void Begin() override;
    void ImmediateDo() override;

    ECameraDis mCameraDis;
};

/// Fades the full-screen black window to a colour. Fast-forward leaves it alone.
class BookSubCmdShowBlackWindow : public BookSubCmd {
public:
    BookSubCmdShowBlackWindow(Color color, float time) : mColor(color), mTime(time) {}

    void Begin() override;
    void ImmediateDo() override {}

    Ref<UIBookBlackWindow> mBlackWindow;
    Color mColor;
    float mTime = 0;

private:
    Tween mFade;
};

/// Fades the black window out over half a second, and hides it.
class BookSubCmdHideBlackWindow : public BookSubCmd {
public:
    void Begin() override;
    void OnFinished() override;
    void ImmediateDo() override {}

    Ref<UIBookBlackWindow> mBlackWindow;

private:
    Tween mFade;
};

} // namespace Zandrel
