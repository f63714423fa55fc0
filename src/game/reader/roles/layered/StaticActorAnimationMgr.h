#pragma once

#include "game/script/StoryEnums.h"

namespace Zandrel {

class StaticActorAvatar;
class StaticUnitItem;

/// A layered character's expressions: the face "body1_head_idle" smiles as "body1_head_smile". One that has not been
/// drawn shows as idle.
class StaticActorAnimationMgr : public Component {
public:
    void Init(const Ref<StaticActorAvatar>& avatar);
    /// The one that is showing is not shown again, unless `replay`.
    void PlayAnimation(EFaceExpress type, bool replay, bool fade);
    void PlayAnimation(const std::string& name, bool fade);
    void ResetAnimationState();

private:
    std::string mCurAnimationName;
    Ref<StaticActorAvatar> mStaticAvatar;
    Ref<StaticUnitItem> faceItem;
};

} // namespace Zandrel
