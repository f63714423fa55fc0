/*
 * Reads and writes a head table owned by the head frame logic, which LogicMgr must already hold.
 */
#include "game/social/CommentHeadLogic.h"

#include "engine/gfx/Texture.h"
#include "game/kernel/LogicMgr.h"
#include "game/profile/HeadFrameLogic.h"

namespace Zandrel {

Dict<int, Shared<Texture>>& CommentHeadLogic::headDic() {
    return LogicMgr::Get()->m_headFrameLogic->dicUserHead;
}

void CommentHeadLogic::SetHeadUrl(int userId, const Shared<Texture>& texture) {
    // An empty texture is ignored, so a head kept earlier stays.
    if (texture) headDic().Set(userId, texture);
}

Shared<Texture> CommentHeadLogic::GetHeadTex(int userId) const {
    const Shared<Texture>* texture = headDic().Find(userId);
    return texture ? *texture : nullptr;
}

} // namespace Zandrel
