/*
 * Keeps a floating button and its red point in step with the exclusive gift by asking
 * ExclusiveGiftLogic again and again. A tap goes to the same logic, which picks the window to
 * open.
 */
#include "game/shop/exclusive/ExclusiveGiftFloat.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/LogicMgr.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(ExclusiveGiftFloat)

void ExclusiveGiftFloat::OnCreated() {
    btnExclusive->onClick.Add(this, &ExclusiveGiftFloat::OnClickExclusiveBtn);
}

void ExclusiveGiftFloat::OnActivated() {
    RefreshShow();
}

void ExclusiveGiftFloat::OnFrame() {
    // Frame times add up to a full second before a refresh, and the surplus is dropped: 0.99 +
    // 0.03 restarts from 0, not 0.02.
    m_fSinceRefresh += Time::Delta();
    if (m_fSinceRefresh < 1) return;
    m_fSinceRefresh = 0;
    RefreshShow();
}

void ExclusiveGiftFloat::RefreshShow() {
    const auto logic = LogicMgr::Get()->m_ExclusiveGiftLogic;
    const bool shown = logic && logic->IsEnable();
    // This runs every second, so the node is touched only when its state has to change.
    if (btnExclusive->OwnNode().IsActiveSelf() != shown) btnExclusive->OwnNode().SetActive(shown);
    RefreshRedPoint();
}

void ExclusiveGiftFloat::RefreshRedPoint() {
    const auto logic = LogicMgr::Get()->m_ExclusiveGiftLogic;
    const bool red = logic && logic->IsShowRedPoint();
    if (imgRedPoint->IsActiveSelf() != red) imgRedPoint->SetActive(red);
}

void ExclusiveGiftFloat::OnClickExclusiveBtn() {
    if (const auto logic = LogicMgr::Get()->m_ExclusiveGiftLogic) logic->ShowWindow(EGiftSourceType::Window_Float, {});
}

} // namespace Zandrel
