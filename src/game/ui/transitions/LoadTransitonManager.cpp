/*
 * Keeps the loading covers in a list and finds them by window name. Showing makes a new cover and
 * lists it; hiding only starts the exit, whose callback then sweeps the list for inactive covers.
 * The way back to the lobby is a routine built on both: the cover goes up first, then the scene
 * loads, and the end of the load hides the cover.
 */
#include "game/ui/transitions/LoadTransitonManager.h"

#include "engine/canvas/Canvas.h"
#include "game/kernel/LevelStartor.h"
#include "game/resources/ResLoader.h"
#include "game/ui/transitions/UILobbyCoverWindow.h"

namespace Zandrel {
namespace {

/// The layers of `UI` sort from 1000 to 5000, and the shared dialogs from 7000 on.
constexpr int OrderBehindWindows = 500;
constexpr int OrderAboveWindows = 6000;
/// Long enough for the cover's bar to fill.
constexpr float BackToLobbySeconds = 1;

} // namespace

Ref<LoadTransitonManager> LoadTransitonManager::Get() {
    return instance;
}

void LoadTransitonManager::OnCreated() {
    if (instance) return OwnNode().Destroy();
    instance = this;
    OwnNode().KeepAcrossScenes();
    OwnNode().SetLayer(Layers::Named(WindowTemplates::LayerName));
    canvas = OwnNode().GetOrAdd<Canvas>();
    SetBehindWindows(false);
}

void LoadTransitonManager::SetCanvasCamera(Ref<Camera> camera) {
    canvas->SetCamera(camera);
}

void LoadTransitonManager::SetBehindWindows(bool behind) {
    canvas->SetSortingOrder(behind ? OrderBehindWindows : OrderAboveWindows);
}

Ref<BaseLoadingWindow> LoadTransitonManager::ShowWindow(std::string_view windowName) {
    if (const Ref<BaseLoadingWindow> old = FindWindow(windowName)) {
        // Off the list first, so that a later search by this name can only meet the new cover.
        listWindow.Remove(old);
        old->SetActive(false);
        old->OwnNode().Destroy();
    }
    const Ref<BaseLoadingWindow> cover = LoadWindow(windowName);
    if (cover) cover->Show();
    return cover;
}

Ref<BaseLoadingWindow> LoadTransitonManager::LoadWindow(std::string_view windowName) {
    const Ref<BaseLoadingWindow> cover = WindowTemplates::Load<BaseLoadingWindow>(windowName, GetNode());
    if (!cover) return {};
    WindowTemplates::Place(cover->GetNode(), GetNode());
    cover->windowName = windowName;
    listWindow.push_back(cover);
    return cover;
}

Ref<BaseLoadingWindow> LoadTransitonManager::FindWindow(std::string_view windowName) const {
    return listWindow.Find([&](const auto& cover) { return cover && cover->windowName == windowName; });
}

Ref<BaseLoadingWindow> LoadTransitonManager::HideWindow(std::string_view windowName) {
    const Ref<BaseLoadingWindow> cover = FindWindow(windowName);
    if (cover) cover->Hide({this, &LoadTransitonManager::DestroyWindow});
    return cover;
}

void LoadTransitonManager::DestroyWindow() {
    // The exit's callback does not say which cover has ended, so the sweep goes by the active
    // flag: a second cover that is still fading stays. Entries whose cover is already gone are
    // dropped as well.
    listWindow.RemoveIf([](const Ref<BaseLoadingWindow>& cover) {
        if (cover && cover->IsActiveSelf()) return false;
        if (cover) cover->OwnNode().Destroy();
        return true;
    });
}

void LoadTransitonManager::OnBackToLobby() {
    StartRoutine(AsyncBackToLobby());
}

Routine LoadTransitonManager::AsyncBackToLobby() {
    const Ref<UILobbyCoverWindow> cover = ShowWindow<UILobbyCoverWindow>();
    cover->RefreshUI(true);
    co_await EndOfFrame();

    // The cover may have been destroyed during the wait, hence the second look at it.
    if (cover) cover->TargetProgressUpdate(1);
    const Shared<SceneLoad> load = ResLoader::LoadSceneAsync(EnumName(EDomain::Lobby));
    // The scene may be loaded before the bar is full, so its activation is held back until the
    // wait below is over.
    load->allowActivation = false;
    load->completed.Add(this, [this] { HideWindow<UILobbyCoverWindow>(); });
    co_await Seconds(BackToLobbySeconds);
    load->allowActivation = true;
}

} // namespace Zandrel
