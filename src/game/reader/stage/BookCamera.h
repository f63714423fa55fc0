#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/SingletonObject.h"
#include "game/script/StoryEnums.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Zandrel {

class Actor;
class CameraFilter;

enum class ECameraDis { Far, Near, Closeup, Avatar, Face, Hair, Cloth, BF_Far, BF_Near, Count };
ENUM_NAMES(ECameraDis, Far, Near, Closeup, Avatar, Face, Hair, Cloth, BF_Far, BF_Near, Count)

enum class ECameraType { Scene, Role, RoleForPhone };

/// The three cameras of the reading scene, moved together, and its screen effects.
///
/// A move calls back when it ends, or at once when nothing has to move. A move to a distance or a scene position ends
/// the move before it, which then never calls back.
class BookCamera : public SingletonObject<BookCamera> {
public:
    struct CameraDisInfo {
        float y = 0;
        float size = 0;
        /// How much nearer to the centre a character at the side stands.
        float offsetX = 0;
    };

    /// The stage with its characters, and the characters alone for the phone windows.
    const Shared<RenderTexture>& rt() const { return mRT; }
    const Shared<RenderTexture>& rt2() const { return mRT2; }
    /// The screen has changed its shape, and both are new.
    Signal<> OnTexturesChanged;
    void SetCameraRT();
    /// `rt2` is drawn only while one of these has switched it on.
    void SetCameraRoleForPhoneState(bool active);
    void SetCameraRoleForBF(bool active);

    /// Of the scene camera.
    float GetCameraSize() const;
    float GetCameraAspect() const;
    float GetCameraPosY() const;

    // Distance

    void SetCameraDisInfo(ECameraDis index, float y, float size, float offsetX);
    /// Joins the move that is under way.
    void MoveCamera(ECameraType cameraType, ECameraDis cameraDis);
    void MoveCameraYImmediate(ECameraType cameraType, ECameraDis cameraDis);
    void All_MoveToDis(ECameraDis cameraDis, Action<> callback = {});
    void All_MoveToDisImmediate(ECameraDis cameraDis);
    /// The characters alone; the background goes far.
    void Role_MoveToDis(ECameraDis cameraDis, Action<> callback = {});
    void Role_MoveToDisImmediate(ECameraDis cameraDis);
    /// After the jumps of a resume, what the glides there would have left: the close-up's frame and the boards' lift,
    /// that of the characters alone when `rolesAlone`.
    void RestoreCloseUp(ECameraDis cameraDis, bool rolesAlone);

    // Across the background

    void MoveToScenePos(EScenePos scenePos, float time, Action<> callback = {});
    void MoveToScenePosImmediate(EScenePos scenePos);
    /// Undoes the shift that framing a character gave the background.
    void MoveSceneToMiddle();
    void MoveSceneToMiddleImmediate();
    /// As a resumed chapter must show it: the background where the recorded shift left it, and characters placed as
    /// the move to this distance would place them.
    void RestoreFramingImmediate(ECameraDis cameraDis);
    void MoveToSearchPos(Action<> callback = {});

    // Characters

    /// Places the actor at its `scenePos` and turns to it.
    void MoveToRolePos(const Ref<Actor>& actor, Action<> callback = {}, bool isSelectAvatar = false);
    void MoveToRolePosImmediate(const Ref<Actor>& actor, bool isSelectAvatar = false);
    Vec3 GetStaticRoleOffset(const Ref<Actor>& actor, Vec3 position, bool isSelectAvatar) const;
    /// How much higher characters stand on this screen.
    float GetRoleAdaptationValue(const Ref<Actor>& actor, bool isSelectAvatar) const;

    // Screen effects, which touch the background but not the characters

    Ref<CameraFilter> GetPostEffect();
    /// By its material's name, for `count` seconds; with -1 until it is stopped.
    void ChangeEffect(const std::string& effectName, int count);
    void StopEffect();

    Ref<Camera> cameraScene;
    Ref<Camera> cameraRole;
    Ref<Camera> cameraRoleForPhone;
    FIELDS(BookCamera, cameraScene, cameraRole, cameraRoleForPhone)

private:
    struct CameraInfo {
        Ref<Camera> camera;
        ECameraDis cameraDis = ECameraDis::Far;
        ECameraType cameraType = ECameraType::Scene;
    };

    /// Where the scene camera and the role cameras must go to frame an actor.
    struct Framing {
        float XOf(ECameraType type) const { return type == ECameraType::Scene ? sceneX : roleX; }

        float sceneX = 0;
        float roleX = 0;
    };

    void OnCreated() override;
    void OnDestroyed() override;

    void TakeTextures();
    void FillPresets();
    const CameraDisInfo& Preset(ECameraDis cameraDis) const;
    CameraInfo& InfoOf(ECameraType cameraType);
    void RestartSequence(Action<> callback);
    void MoveToDis(ECameraDis sceneDis, ECameraDis roleDis, Action<> callback);
    void MoveToDisImmediate(ECameraDis sceneDis, ECameraDis roleDis);
    Framing PlaceActor(const Ref<Actor>& actor, bool isSelectAvatar);

    Shared<RenderTexture> mRT;
    Shared<RenderTexture> mRT2;
    List<CameraInfo> mListCameraInfo;
    List<CameraDisInfo> mCameraDisInfoList;
    EScenePos mPosTypeScene = EScenePos::middle;
    EScenePos mPosTypeRole = EScenePos::middle;
    float mDisOffsetX = 0;
    Ref<CameraFilter> mPostEffect;
    Sequence m_Sequence;
};

/// The screen effects, for callers that do not hold the rig.
class EffectActionTool {
public:
    static void ChangeEffect(const std::string& effectName, int count, bool show);
};

} // namespace Zandrel
