/*
 * Adds up the frame times since `Show` and keeps the spinner hidden until the grace period is
 * over, then turns it a little in each frame.
 */
#include "game/ui/waiting/UIWaittingWindow.h"

namespace Zandrel {
namespace {

constexpr float GraceSeconds = 1;
constexpr float FullTurn = 360;

} // namespace

REGISTER_COMPONENT(UIWaittingWindow)

void UIWaittingWindow::Show() {
    UIWindow::Show();
    m_showTime = 0;
    content->SetActive(false);
}

void UIWaittingWindow::OnFrame() {
    m_showTime += Time::Delta();
    if (m_showTime < GraceSeconds) return;
    content->SetActive(true);
    // At 10 degrees a frame, a full turn takes 36 frames.
    imgLoading->SetAngle(std::fmod(imgLoading->Angle() - SPEED, FullTurn));
}

} // namespace Zandrel
