// The logics that live for the whole run, made in this order with LogicMgr, above the features, so that the kernel
// needs none of their headers. A new one adds its include, its field in LogicMgr.h and its line here.

#include "game/assembly/LogicCreation.h"
#include "game/kernel/LogicMgr.h"

#include "game/activities/ActivityHelperLogic.h"
#include "game/activities/ActivityRechargeLogic.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/jumps/JumpLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/ads/AdFreeDataLogic.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UserLogic.h"
#include "game/events/BonusRewardLogic.h"
#include "game/lobby/BookcaseLogic.h"
#include "game/lobby/BooksGetLogic.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/RedDotLogic.h"
#include "game/platform/DevicePermissionsLogic.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UserRankLogic.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/StaticActorDownloadLogic.h"
#include "game/resources/bookcache/BookCacheLogic.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/PayReOrderLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/social/CommentHeadLogic.h"
#include "game/social/feedback/FeedbackLogic.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/social/share/UIShareLogic.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/storywindows/ending/UIBookEndingLogic.h"
#include "game/wardrobe/WardrobeGuideLogic.h"

namespace Zandrel {

// Builds the logics that LogicMgr holds from its construction on, and replaces two of them on
// request. The constructor hands field after field to LogicCreation::Create, which makes the
// object, puts it in m_coreLogics and points the field at it. The list is the owner and the field
// just refers, so an object lives as long as its entry in the list. The two Renew methods drop
// that entry and make a fresh object, which means a pointer taken from the field earlier must not
// be used after them.
LogicMgr::LogicMgr() {
    // The parameter is auto& so that the logic's type is deduced from the field's own Ref; the
    // type is not repeated in the lines below. A constructor runs inside this call, when the
    // fields further down do not point at their logics yet.
    const auto create = [this](auto& field) { LogicCreation::Create(field, m_coreLogics); };
    create(m_LobbyLogic);
    create(m_LobbyBookInfoLogic);
    create(m_NoticeLogic);
    create(m_BooksGetLogic);
    create(m_RedDotLogic);
    create(m_LobbyPopupLogic);
    create(m_FeedbackLogic);
    create(m_ShopLogic);
    create(m_BookCacheLogic);
    create(m_CommentHeadLogic);
    create(m_ProfileLogic);
    create(m_headFrameLogic);
    create(m_AchievementLogic);
    create(m_SActorDownloadLogic);
    create(m_TaskLogic);
    create(m_ShareLogic);
    create(m_BookcaseLogic);
    create(m_HideOptionTaskLogic);
    create(m_DaypassLogic);
    create(jumpLogic);
    create(faceLogic);
    create(m_TransferAccountLogic);
    create(m_BookEndingLogic);
    create(m_BookHelperLogic);
    create(m_BonusRewardLogic);
    create(m_ActivityRechargeLogic);
    create(m_GiftLogic);
    create(m_adLogic);
    create(m_userLogic);
    create(m_guildLogic);
    create(m_GeneralGiftLogic);
    create(m_ActivityHelperLogic);
    create(m_newLobbyLogic);
    create(m_DevicePermissionsLogic);
    create(m_PayReOrderLogic);
    create(m_TaskCenterLogic);
    create(m_PlayerLevelLogic);
    create(m_PlayerInfoLogic);
    create(m_userRankLogic);
    create(m_FriendLogic);
    create(m_WardrobeGuideLogic);
    create(mAdFreeDataLogic);
    create(mAdFreeUILogic);
}

// Whatever the old logic kept in its members is lost, since the object itself is replaced. Fetch
// the logic through the field again afterwards.
void LogicMgr::RenewHideOptionTaskLogic() {
    LogicCreation::Renew(m_HideOptionTaskLogic, m_coreLogics);
}

// The new gift logic is appended, so it ends up last in m_coreLogics and no longer at its place in
// the constructor's order.
void LogicMgr::RenewGiftLogic() {
    LogicCreation::Renew(m_GiftLogic, m_coreLogics);
}

} // namespace Zandrel
