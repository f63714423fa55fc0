#include "game/shop/pay/UICheckInfullWaitWindow.h"

#include "game/shop/PayManager.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr float FullTurn = 360;

} // namespace

REGISTER_COMPONENT(UICheckInfullWaitWindow)

void UICheckInfullWaitWindow::Open() {
    if (UI::Get()) UI::Get()->ShowWindow<UICheckInfullWaitWindow>();
}

void UICheckInfullWaitWindow::Close() {
    if (!UI::Get()) return;
    if (const auto window = UI::Get()->FindWindow<UICheckInfullWaitWindow>()) window->Hide();
}

void UICheckInfullWaitWindow::SendCheckInfullReq() {
    PayManager::SendCheckInfullReq();
}

// The turn is by frame, as the spinner of the waiting overlay.
void UICheckInfullWaitWindow::OnFrame() {
    imgLoading->SetAngle(std::fmod(imgLoading->Angle() - SPEED, FullTurn));
}

} // namespace Zandrel
