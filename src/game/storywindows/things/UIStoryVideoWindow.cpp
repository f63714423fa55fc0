/*
 * Plays a video in a window that closes itself at the end. `SetProperty` settles the source, and
 * the end of the show starts the `Play` routine, which prepares the player, waits for it, plays
 * for the video's length and hides. Timeout, error and normal end all lead through `Hide` to
 * `OnHideFinished`, where the player is stopped and the window's removal is scheduled. The source
 * must be set before the window has finished showing.
 */
#include "game/storywindows/things/UIStoryVideoWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/video/VideoPlayer.h"
#include "game/config/WorldParam.h"
#include "game/net/records/account/DataPhone.h"
#include "game/net/requests/Sending.h"
#include "game/resources/FileSystemMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// These systems stream the file instead of reading the device's copy.
constexpr std::string_view StreamingSystems[] = {"Android OS 10", "Android OS 11"};

bool Streams() {
    const std::string& system = Sending::Phone().systemVersion;
    for (std::string_view streaming : StreamingSystems)
        if (system.find(streaming) != std::string::npos) return true;
    return false;
}

} // namespace

REGISTER_COMPONENT(UIStoryVideoWindow)

void UIStoryVideoWindow::SetProperty(const std::string& path) {
    const Ref<FileSystem> disk = FileSystemMgr::Get()->diskFileSystem();
    mVideoPath = path.empty() ? std::string() : Streams() ? disk->GetNetPath(path) : disk->GetFullPath(path);
    videoPlayer->SetSource(mVideoPath);
}

void UIStoryVideoWindow::SetProperty(const std::string& path, Action<> closeCallback) {
    mCloseCallback = std::move(closeCallback);
    mVideoPath = path.empty() ? std::string() : FileSystemMgr::Get()->diskFileSystem()->GetNetPath(path);
    videoPlayer->SetSource(mVideoPath);
}

void UIStoryVideoWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    PlayVideo();
}

void UIStoryVideoWindow::PlayVideo() {
    // A second call during a run is ignored, so it cannot reset the timeout that the routine is
    // counting.
    if (mCo.IsRunning()) return;
    videoTimeOut = 0;
    mCo = StartRoutine(Play());
}

bool UIStoryVideoWindow::IsPlaying() const {
    return videoPlayer->IsPlaying();
}

Routine UIStoryVideoWindow::Play() {
    const float timeOut = float(WorldParam("video_time_out", 3));
    // With no path the player is not told to prepare. Unless it is ready already, the loop below
    // then runs into the timeout and closes the window.
    if (!mVideoPath.empty()) videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) {
        videoTimeOut += Time::Delta();
        if (videoTimeOut >= timeOut) {
            Hide();
            co_return;
        }
        co_await NextFrame();
    }
    // The texture is taken once the player reports itself prepared, not before.
    image->SetTexture(videoPlayer->GetTexture());
    videoPlayer->Play();
    co_await Seconds(videoPlayer->Length());
    Hide();
}

void UIStoryVideoWindow::OnErrorPlay(const std::string& message) {
    Hide();
}

void UIStoryVideoWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    // The closing work runs once, even if the window is hidden again before it is removed.
    if (std::exchange(m_closed, true)) return;
    videoPlayer->Stop();
    const Action<> callback = std::exchange(mCloseCallback, {});
    // Destroyed after this call returns, as the hide may come from the window's own routine.
    Delay::After(0, {Owner::None(), [window = Ref<UIWindow>(this), callback] {
                         // The window goes first and the callback follows, called from the
                         // lambda's own copy, so it does not depend on the window still existing.
                         if (window && UI::Get()) UI::Get()->RemoveWindow(window);
                         if (callback) callback();
                     }});
}

} // namespace Zandrel
