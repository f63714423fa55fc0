/*
 * Runs a list's loading row, whose height and alpha follow its loading state. SetIsLoading(true)
 * starts a load and its clock, LoadFinishCall holds the answer until the minimum time is up, and
 * ToCallback delivers it and folds the row.
 */
#include "game/social/board/UIMessageBoardLoad.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Loop.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageBoardLoad)

namespace {

constexpr float TurnEachFrame = -10.f;

} // namespace

void UIMessageBoardLoad::InitShow() {
    SetIsLoading(false);
}

void UIMessageBoardLoad::SetIsLoading(bool loading) {
    m_isLoading = loading;
    GetNode()->SetHeight(loading ? LoadingHeight : 0);
    SetAlpha(loading ? 1 : 0);
    // A new load drops a callback still waiting from the last one, so an old wait cannot end it
    // early.
    if (loading) {
        m_loadingTime = 0;
        m_callback = nullptr;
        m_wait.Cancel();
    }
    if (const Ref<Node> parent = GetNode()->Parent()) Layout::RebuildNow(parent);
}

void UIMessageBoardLoad::SetAlpha(float alpha) {
    imgLoadingGraphic->SetAlpha(alpha);
}

void UIMessageBoardLoad::LoadFinishCall(Action<> callback) {
    m_callback = std::move(callback);
    m_wait.Cancel();
    if (m_loadingTime >= MIN_TIME)
        ToCallback();
    else
        m_wait = Delay::After(MIN_TIME - m_loadingTime, {this, &UIMessageBoardLoad::ToCallback});
}

// The callback is taken out before it runs, so it runs once; IsLoading() is still true during the
// call, and the row folds afterwards.
void UIMessageBoardLoad::ToCallback() {
    if (const Action<> callback = std::exchange(m_callback, nullptr)) callback();
    SetIsLoading(false);
}

// The spinner turns only while it can be seen, so that a still list costs no frames.
void UIMessageBoardLoad::OnFrame() {
    if (imgLoadingGraphic->GetColor().a <= 0) return;
    imgLoading->SetAngle(imgLoading->LocalRotation().z + TurnEachFrame);
    if (m_isLoading) m_loadingTime += Time::Delta();
}

} // namespace Zandrel
