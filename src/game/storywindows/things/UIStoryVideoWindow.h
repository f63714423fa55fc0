#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class RawImage;
class VideoPlayer;
} // namespace Engine

namespace Zandrel {

/// Plays one of the book's videos full screen, once, and closes itself when it has run its length, or when the player
/// is not ready within "video_time_out" seconds (3 by default). Closing destroys it, after the close callback.
///
/// The video command gets the window, calls `SetProperty` (path) and shows it, then waits until the window is gone.
class UIStoryVideoWindow : public UIWindow {
public:
    /// The story's form: from the content server on systems that cannot read the device's copy, else from the device.
    void SetProperty(const std::string& path);
    /// Always from the content server.
    void SetProperty(const std::string& path, Action<> closeCallback);
    void PlayVideo();
    void OnErrorPlay(const std::string& message);

    const std::string& Source() const { return mVideoPath; }
    bool IsPlaying() const;

protected:
    void OnShowFinished() override;
    void OnHideFinished() override;

private:
    Routine Play();

    Ref<RawImage> image;
    Ref<VideoPlayer> videoPlayer;
    FIELDS(UIStoryVideoWindow, image, videoPlayer)

    std::string mVideoPath;
    Action<> mCloseCallback;
    float videoTimeOut = 0;
    RoutineHandle mCo;
    bool m_closed = false;
};

} // namespace Zandrel
