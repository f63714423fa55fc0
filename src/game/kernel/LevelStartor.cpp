/*
 * Registers a builder for each scene, which creates the start-up object and then the scene's UI.
 * On creation that object brings up the global and scene objects and frees unused assets; on start
 * it opens the windows of its domain. `bQuit` is true from one scene's end until the next one's
 * creation.
 */
#include "game/kernel/LevelStartor.h"

#include "engine/assets/Assets.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogCollection.h"
#include "game/resources/BlueprintCache.h"
#include "game/resources/FileSystemMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

void BuildScene(EDomain domain) {
    // Created inactive, so that `domain` is set before the object runs; otherwise `RunOpening`
    // could see the default, Login.
    const Ref<Node> node = Node::Create("LevelStartor", {}, false);
    node->Add<LevelStartor>()->domain = domain;
    node->SetActive(true);
    UI::CreateForScene(domain);
}

const bool s_registered = [] {
    for (EDomain domain : EnumValues<EDomain>())
        if (domain != EDomain::None) Scenes::Register(EnumName(domain), [domain] { BuildScene(domain); });
    return true;
}();

} // namespace

void LevelStartor::OnCreated() {
    SingletonObject::OnCreated();
    // The last scene's `OnDestroyed` left this true.
    DataGameParam::bQuit = false;
    SetupGlobal();
    SetupLocal();
    if (const auto files = FileSystemMgr::Get()) files->UnloadAll(false);
    Log::Info("#ERR#清除内存无用资源");
    // Comes after the unloading, so that what it let go of can be released too.
    Assets::ReleaseUnused();
}

void LevelStartor::SetupLocal() {
    OwnNode().Add<BlueprintCache>();
}

void LevelStartor::OnStarted() {
    // Undoes a time scale that the last scene may have left.
    Time::SetScale(1);
    RunOpening();
    // Comes after the opening and needs the UI of the new scene.
    if (const auto log = LogCollection::Get()) log->AskAgainIfUnanswered();
}

void LevelStartor::RunOpening() {
    switch (domain) {
        case EDomain::Login: return OnLevelLoginInit();
        case EDomain::Lobby: return OnLevelLobbyInit();
        case EDomain::BookReader: return OnLevelBookReaderInit();
        case EDomain::Wardrobe: return OnLevelWardrobeInit();
        case EDomain::Transition:
        case EDomain::None: return;
    }
}

void LevelStartor::OnDestroyed() {
    DataGameParam::bQuit = true;
    SingletonObject::OnDestroyed();
}

void LevelStartor::OnQuit() {
    DataGameParam::bQuit = true;
}

} // namespace Zandrel
