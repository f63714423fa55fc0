/*
 * Turns an expression into a list of sprite names and lets the body's face unit show the first
 * that its atlas has. Init has to come before the first play, because the face unit is looked up
 * through the avatar.
 */
#include "game/reader/roles/layered/StaticActorAnimationMgr.h"

#include "game/reader/roles/layered/StaticActorAvatar.h"
#include "game/reader/roles/layered/StaticUnitItem.h"

namespace Zandrel {
namespace {

/// The sprites that may show the expression on this face, the best first.
List<std::string> SpritesFor(const std::string& face, const std::string& expression) {
    // The face "body12_head_idle" with "smile" gives body12_head_smile, body12_head_beard_smile,
    // body12_head_idle and body12_head_beard_idle. A bearded face gets only the two beard names.
    std::string number = face;
    std::erase_if(number, [](char character) { return character < '0' || character > '9'; });

    List<std::string> names;
    for (const std::string& shown : {expression, std::string("idle")}) {
        if (!Strings::Contains(face, "head_beard")) names.push_back(Format("body{0}_head_{1}", number, shown));
        names.push_back(Format("body{0}_head_beard_{1}", number, shown));
    }
    return names;
}

} // namespace

void StaticActorAnimationMgr::Init(const Ref<StaticActorAvatar>& avatar) {
    mStaticAvatar = avatar;
}

void StaticActorAnimationMgr::PlayAnimation(EFaceExpress type, bool replay, bool fade) {
    // Forgetting the current name lets the same expression pass the check for repeats in the other
    // overload.
    if (replay) ResetAnimationState();
    PlayAnimation(EnumName(type), fade);
}

void StaticActorAnimationMgr::PlayAnimation(const std::string& name, bool fade) {
    if (name == mCurAnimationName) return;
    mCurAnimationName = name;
    // A unit that was removed or now shows another type is no longer a face, so it is looked up
    // anew.
    if (!faceItem || !faceItem->Is(EUnitType::face)) {
        const auto faces = mStaticAvatar->GetUnitItemList(EPartType::Body, EUnitType::face);
        if (faces.empty()) return;
        faceItem = faces[0];
    }
    faceItem->Change(SpritesFor(faceItem->imageData->resName, name), fade);
}

void StaticActorAnimationMgr::ResetAnimationState() {
    mCurAnimationName.clear();
}

} // namespace Zandrel
