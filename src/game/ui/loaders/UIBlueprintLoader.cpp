/*
 * Finds the effect that a key stands for and instantiates it under Parent. Init chooses between a
 * configured effect that is packaged, the same effect by download, and in a loading window a
 * built-in template with the download as fallback. Both file loads end in LoadPref, which takes no
 * argument, so resPath has to be set before the request.
 */
#include "game/ui/loaders/UIBlueprintLoader.h"

#include "engine/templates/Template.h"
#include "game/config/WorldParam.h"
#include "game/playerdata/DataCenter.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/install/InternalResUpdate.h"

namespace Zandrel {
namespace {

constexpr int HighestPriority = 255;

} // namespace

REGISTER_COMPONENT(UIBlueprintLoader)

void UIBlueprintLoader::OnStarted() {
    // With the flag set, a return from a story loads nothing here. A direct call of Init skips
    // this test.
    if (!onlyLoadOnFirstLogin || !DataCenter::Get()->m_bIsFromStoryReturn) Init();
}

void UIBlueprintLoader::Init(std::string key, bool inLoadingWindow) {
    prefKey = std::move(key);
    loadingWindow = inLoadingWindow;
    Init();
}

void UIBlueprintLoader::Init() {
    if (prefKey.empty()) return;
    if (loadingWindow) {
        StartRoutine(LoadInLoadingWindow());
        return;
    }
    const std::string effect = WorldParam(prefKey, "");
    // An empty parameter and "0" both mean that no effect is configured.
    if (effect.empty() || effect == "0") return Log::Info("本地无配置 UIBlueprintLoader Key: {}", prefKey);

    // The name serves as folder and as file: Snow gives system/blueprint/effect/snow/snow.
    resPath = Strings::ToLower(Format("System/Blueprint/effect/{0}/{0}", effect));
    if (FileSystemMgr::Get()->internalFileSystem()->IsFileExists(resPath))
        return FileSystemMgr::Get()->LoadFileFromInternal(resPath, {this, &UIBlueprintLoader::LoadPref},
                                                          HighestPriority);
    Log::Info("本地没有 UIBlueprintLoader; {} {}", prefKey, effect);
    Download(effect);
}

Routine UIBlueprintLoader::LoadInLoadingWindow() {
    if (const auto builtIn = Assets::LoadBuiltIn<Template>(Format("Blueprint/Effect/{0}/{0}", prefKey))) {
        ResLoader::LoadInstance(builtIn, Parent());
        co_return;
    }
    // The download waits until an InternalResUpdate below some root node reports that it has
    // finished. While there is none, the condition stays false.
    Until updated([] {
        return Node::Roots().Any([](const Ref<Node>& root) {
            const Ref<InternalResUpdate> update = root->GetInChildren<InternalResUpdate>();
            return update && update->GetCurProcess() == EInternalResProcess::Finished;
        });
    });
    co_await updated;
    Download(prefKey);
}

void UIBlueprintLoader::Download(const std::string& effect) {
    resPath = Strings::ToLower(Format("Books/common/blueprint/{0}/{0}", effect));
    FileSystemMgr::Get()->LoadFileFromAsset(resPath, {this, &UIBlueprintLoader::LoadPref}, HighestPriority);
}

void UIBlueprintLoader::LoadPref() {
    ResLoader::LoadFromAll(resPath, Parent());
}

Ref<Node> UIBlueprintLoader::Parent() const {
    return rootPos ? Ref<Node>(rootPos) : GetNode();
}

} // namespace Zandrel
