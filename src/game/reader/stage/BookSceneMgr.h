#pragma once

#include "game/script/StoryEnums.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zandrel {

class ActorImage;
class DownloadFileInfo;

/// The stage behind the characters: one background, the characters' light, and the effects that are switched on.
class BookSceneMgr : public Component {
public:
    /// Removes the background and shows this one. With `download`, one that is missing gives nothing now and shows when
    /// it arrives, unless another has been asked for by then.
    Ref<Node> LoadBG(std::string name, bool download, bool loadLight);
    /// The one last asked for, whether or not it is there.
    const std::string& bgName() const { return mBGName; }
    Ref<Node> GetSceneObj() const { return mBGObject; }
    bool IsSceneEmpty() const { return !mBGObject; }
    Ref<SpriteRenderer> GetSpriteRender() const { return mSpriteRender; }
    /// Raises a tall picture, so that its lower edge is where that of the others is.
    void SetBGHeight();
    void AddDownloadCB(const std::string& fileName, Action<> action);
    void OnDownloadFinished(Shared<DownloadFileInfo> downloadInfo);

    void LoadLight();
    void UnloadLight();
    /// Switches off the lights that the background brought along.
    void LoadLights();

    // How far the cameras may pan over the background

    float GetScenePos(EScenePos scenePos) const;
    float GetVerticalScenePos(EScenePos scenePos) const;
    float GetPosY() const;
    float GetRoleMaxOffset() const;

    // Effects, by the names that scripts use

    /// One that is on stage already is given as it is.
    Ref<Node> LoadEffect(const std::string& name, float posX = 0);
    void UnloadEffect(const std::string& name);
    /// Three seconds from now.
    void DelayUnloadEffect(const std::string& name, Action<> callback = {});
    /// Shows or hides an effect that is part of the background.
    void LoadHangEffect(std::string_view name, bool open);

    /// Covers the background and the effects, but not the characters. It starts black and clear.
    Ref<ActorImage> maskImage;
    /// The band that comes down for a close-up.
    Ref<Node> closeup;
    /// The middle of the stage.
    float offsetX = 0;
    FIELDS(BookSceneMgr, maskImage, closeup, offsetX)

private:
    void PlaceBG();
    Routine LoadBGLater(std::string name);
    /// In pixels; zero without a picture.
    Vec2 PictureSize() const;
    Vec2 Reach() const;

    Ref<Node> mBGObject;
    std::string mBGName;
    Ref<SpriteRenderer> mSpriteRender;
    Ref<Node> mDefaultLight;
    Dict<std::string, Action<>> mDicDownloadCb;
    Dict<std::string, Ref<Node>> mEffectList;
};

} // namespace Zandrel
