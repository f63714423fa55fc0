/*
 * Adds one, two, then three dots to a fixed text as whole seconds build up, and gives that text
 * the direction its actor faces.
 */
#include "game/reader/roles/DefaultShadowAvatar.h"

#include "engine/text/TextRenderer.h"
#include "game/config/Texts.h"
#include "game/reader/roles/Actor.h"

namespace Zandrel {
namespace {

constexpr float SecondsPerDot = 1;
constexpr int MostDots = 3;

} // namespace

REGISTER_COMPONENT(DefaultShadowAvatar)

void DefaultShadowAvatar::OnCreated() {
    loadingTxt = Text("^text_loading2");
}

void DefaultShadowAvatar::InitActorScale(const Ref<Actor>& actor) {
    mActor = actor;
}

void DefaultShadowAvatar::SetLoadingText(std::string_view dots) {
    tmpText->SetLiteralText(loadingTxt + std::string(dots));
}

void DefaultShadowAvatar::OnFrame() {
    mTime += Time::Delta();
    if (mTime < SecondsPerDot) return;
    mTime = 0;
    // mCount runs 0, 1, 2, 0, so one, two and three dots follow each other, then one again.
    SetLoadingText(std::string(mCount + 1, '.'));
    mCount = (mCount + 1) % MostDots;
}

void DefaultShadowAvatar::OnLateFrame() {
    // Only the sign is taken over: an actor at x scale -0.5 gives the text -1, not half its size.
    if (mActor) tmpText->OwnNode().SetLocalScale({mActor->OwnNode().LocalScale().x < 0 ? -1.f : 1.f, 1, 1});
}

} // namespace Zandrel
