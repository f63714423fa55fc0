#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class TextRenderer;
}

namespace Zandrel {

class Actor;

/// The silhouette that stands in for a character whose files are on their way, with a text whose dots count along.
class DefaultShadowAvatar : public Component {
public:
    void InitActorScale(const Ref<Actor>& actor);
    void SetLoadingText(std::string_view dots);

    Ref<TextRenderer> tmpText;
    FIELDS(DefaultShadowAvatar, tmpText)

private:
    void OnCreated() override;
    void OnFrame() override;
    /// Keeps the text readable when the actor is mirrored.
    void OnLateFrame() override;

    Ref<Actor> mActor;
    std::string loadingTxt;
    int mCount = 0;
    float mTime = 0;
};

} // namespace Zandrel
