#pragma once

#include "game/script/StoryEnums.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Zandrel {

class Actor;

/// Owns the actors of the open book. Each is made at first need, dressed from the story's state, and kept; one of them
/// at a time is the current role.
class BookRoleMgr : public Component {
public:
    Ref<Actor> curRole() const { return mCurRole; }
    /// `LoadActor`, unless that role is the current one already.
    void LoadRole(const std::string& roleName, bool forceTurnRight = false);
    /// Turns the role, makes it visible and current. The one before is not hidden.
    Ref<Actor> LoadActor(const std::string& roleName, bool isSelectAvatar = false);
    /// Finds or makes the actor, or with `closet` its copy. One that cannot be drawn yet shows a placeholder.
    Ref<Actor> GetRole(const std::string& roleName, bool closet = false, bool bookEnding = false);
    /// Among those made so far, in any case.
    Ref<Actor> FindRole(std::string_view roleName) const;
    /// Only if that is the current role.
    void PlayFaceAnimation(std::string_view roleName, EFaceExpress express, bool playStaticFace = false);
    void UnloadCurRole();
    void Reset();
    /// Holds for actors that are made from now on.
    void SetChangeModel(const std::string& roleName, std::string modelName);
    /// Gives a skeletal actor the template that it lacked, dressed from the story's state.
    void AttachSpine(const Ref<Actor>& actor);

    // Copies for the fitting room and the phone. Hide them with `Actor::SetVisible` when done.

    /// A square picture of the visible copies from head to foot. It is drawn only while there is one.
    Shared<RenderTexture> FittingRoomTexture() const;
    Ref<Actor> LoadMainActor();
    Ref<Actor> LoadFRActor(const std::string& roleName);
    Ref<Actor> LoadPhoneActor(const std::string& roleName);
    /// The main player on stage puts on the recorded outfit and hair.
    void UpdateMainActorRecord();
    void SetCameraForBF();

    // The end of a chapter

    /// A square picture of the ending's actor, to be shown as high as the screen.
    Shared<RenderTexture> BookEndingTexture() const;
    Ref<Actor> LoadMainPlayerByBookEnding();
    Ref<Actor> LoadBookEndingActor(const std::string& roleName);
    void SetBookEndingCameraMan();
    void SetBookEndingCameraNormal();
    void SetBookEndingCameraPos(float x);
    /// 0 on a screen of 16:9, and the reference on one of 20:9.
    static float GetBookEndingAdaptationOffsetY(float referenceOffset);

    /// Draws nothing itself: its view is the part of a character that fills an `ActorImage`.
    Ref<Camera> cameraRole;
    Ref<Camera> cameraFittingRoom;
    Ref<Camera> cameraBookEnding;
    FIELDS(BookRoleMgr, cameraRole, cameraFittingRoom, cameraBookEnding)

private:
    /// An actor that is to be made.
    struct Casting {
        std::string roleName;
        std::string actorName;
        std::string modelName;
        int layer = 0;
    };

    struct EndingShot {
        float y, referenceOffset, size;
    };

    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    Casting Cast(const std::string& roleName, bool closet, bool bookEnding) const;
    Ref<Actor> CreateActor(const Casting& casting, std::string nodeName, std::string normalName);
    Ref<Actor> GetStaticRole(const Casting& casting);
    Ref<Actor> GetSpineRole(const Casting& casting);
    bool LoadSpine(const Ref<Actor>& actor, const Casting& casting);
    void DownLoadSpineRole(const std::string& modelName, Action<> reload);
    void FrameEnding(const EndingShot& shot);

    List<Ref<Actor>> mActorList;
    Ref<Actor> mCurRole;
    Ref<Actor> m_endingActor;
    Dict<std::string, std::string> mChangeModelList;
    /// By model: how often it has been downloaded, and who waits for the download that is under way.
    Dict<std::string, int> roleFailDic;
    Dict<std::string, List<Action<>>> m_reloads;
};

} // namespace Zandrel
