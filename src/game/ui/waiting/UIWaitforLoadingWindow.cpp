/*
 * Makes the target window transparent, gathers its dynamic images and checks them in each frame.
 * Either the last image or the time limit leads to `Open`, which makes the window visible, opens
 * it and hides this overlay.
 */
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

#include "engine/canvas/Group.h"
#include "game/widgets/language/UIDynamicImage.h"

namespace Zandrel {
namespace {

// In seconds; after that the window opens with the pictures it has.
constexpr float LongestWait = 10;

} // namespace

REGISTER_COMPONENT(UIWaitforLoadingWindow)

void UIWaitforLoadingWindow::WaitFor(const Ref<UIWindow>& window, Action<> callback) {
    SetCallBack(std::move(callback));
    uIWindow = window;
    window->GetNode()->GetOrAdd<Group>()->SetAlpha(0);
    uIDynamicImages = window->GetNode()->GetAllInChildren<UIDynamicImage>();
    // A timer left from an earlier wait would open the new window too soon.
    frameTask.Stop();
    frameTask = Wait(LongestWait, {this, &UIWaitforLoadingWindow::Open});
}

void UIWaitforLoadingWindow::SetCallBack(Action<> callback) {
    openCall = std::move(callback);
}

void UIWaitforLoadingWindow::OnFrame() {
    UIWaittingWindow::OnFrame();
    // Destroyed images do not count, and a window without images opens at the first check.
    if (!uIDynamicImages.Any([](const Ref<UIDynamicImage>& image) { return image && !image->m_bFinished; })) Open();
}

void UIWaitforLoadingWindow::Open() {
    if (uIWindow) {
        uIWindow->GetNode()->GetOrAdd<Group>()->SetAlpha(1);
        // The overlay must go even when the window fails to open, or it would block the screen for good.
        try {
            openCall ? openCall() : uIWindow->Show();
        } catch (const std::exception& error) {
            Log::Error("#ERR#{0}", error.what());
        }
    }
    // Otherwise the timer would call `Open` again after the images had already done so.
    frameTask.Stop();
    Hide();
}

} // namespace Zandrel
