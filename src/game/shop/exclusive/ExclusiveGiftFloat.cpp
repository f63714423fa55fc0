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
    RefreshRedPoint();
}

void ExclusiveGiftFloat::RefreshShow() {
    const auto logic = LogicMgr::Get()->m_ExclusiveGiftLogic;
    btnExclusive->OwnNode().SetActive(logic && logic->IsEnable());
    RefreshRedPoint();
}

void ExclusiveGiftFloat::RefreshRedPoint() {
    const auto logic = LogicMgr::Get()->m_ExclusiveGiftLogic;
    imgRedPoint->SetActive(logic && logic->IsShowRedPoint());
}

void ExclusiveGiftFloat::OnClickExclusiveBtn() {
    if (const auto logic = LogicMgr::Get()->m_ExclusiveGiftLogic) logic->ShowWindow(EGiftSourceType::Window_Float, {});
}

} // namespace Zandrel
