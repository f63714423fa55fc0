/*
 * Compares the packaged bundle list with the one in the data folder and copies each bundle whose
 * version or digest differs. The local list takes a row only after its bundle is stored, and is
 * written once at the end. Whatever becomes of the install, the login scene is loaded after it.
 */
#include "game/resources/install/UIInstaller.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/util/Util.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {
namespace {

constexpr auto ListName = "FileList.txt";

void BuildScene() {
    if (!ResLoader::LoadFromAll("Blueprint/UI/UIInstaller/UIInstaller", false))
        throw Error("The content has not been packed");
}

// Only the initializer matters: it registers the scene during static initialization, and the comma
// turns the call into a value to store.
[[maybe_unused]] const bool s_sceneRegistered = (Scenes::Register(UIInstaller::SceneName, BuildScene), true);

} // namespace

REGISTER_COMPONENT(UIInstaller)

void UIInstaller::OnStarted() {
    StartRoutine(Run());
}

Routine UIInstaller::Run() {
    // Started as a routine of its own, so that an early return or an exception in it still leads
    // on to the login scene.
    RoutineHandle install = StartRoutine(Install());
    co_await install;
    ResLoader::LoadLogin();
}

Routine UIInstaller::Install() {
    std::optional<std::string> packaged;
    Routine read = ResourceHelpers::ReadPackaged(Util::PackagedAssetsPath() + ListName, packaged);
    co_await read;
    if (!packaged) {
        Log::Error("Load filelist failed");
        co_return;
    }
    mVersionInfoList.LoadContent(ListName, *packaged);

    const std::string localPath = Files::Join(Paths::Data(), ListName);
    Log::Info(localPath);
    ConfigFileVersionInfoList local;
    // Without a local list the text is empty, no row is found, and every packaged bundle counts as
    // changed.
    local.LoadContent(localPath, Files::TryRead(localPath).value_or(""));
    const auto changed = mVersionInfoList.FindAll([&](const ConfigFileVersionInfo& row) {
        const auto installed = local.Find(row.FileName);
        return !installed || installed->Version != row.Version || installed->Md5 != row.Md5;
    });

    if (!changed.empty()) {
        loadingNode->SetActive(true);
        SetProgress(0, changed.Count());
        for (int i = 0; i < changed.Count(); ++i) {
            Routine copy = CopyBundle(changed[i], local);
            co_await copy;
            SetProgress(i, changed.Count());
        }
        SetProgress(changed.Count(), changed.Count());
    }
    // Saved even if some bundles failed: these keep their old row or have none, so they differ
    // again at the next start and are retried.
    local.SaveCSV(localPath);
    Log::Info("file list loaded");
}

Routine UIInstaller::CopyBundle(Shared<ConfigFileVersionInfo> row, ConfigFileVersionInfoList& local) {
    const std::string name = row->FileName + ".assetbundle";
    // The name comes from a list and becomes part of a path, so it is checked before anything is
    // read or written.
    if (!ResourceHelpers::IsSafeName(name)) co_return;
    std::optional<std::string> bytes;
    Routine read = ResourceHelpers::ReadPackaged(Util::PackagedAssetsPath() + name, bytes);
    co_await read;
    if (!bytes) {
        Log::Error("Cannot read the packaged bundle " + name);
        co_return;
    }
    ResourceHelpers::Stored stored;
    Routine store = ResourceHelpers::Store(std::move(*bytes), Files::Join(Paths::Data(), name), "", stored);
    co_await store;
    if (stored.written) local.Put(row);
}

// `total` must not be zero, as it divides; `Install` calls this only when there are changed
// bundles.
void UIInstaller::SetProgress(int done, int total) {
    loadingLabel->SetText(Format("游戏正在安装更新包 {0}/{1}", done, total));
    loadingSlider->SetValue(float(done) / total);
}

} // namespace Zandrel
