// Answers what the layers below the features ask of them (see FeatureCalls.h). Each answer is what the layer did
// itself before it was kept from the features' headers.

#include "game/kernel/FeatureCalls.h"

#include "engine/gfx/Bitmap.h"
#include "game/activities/ActivityCoverLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoManager.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/onlinetime/TimeManager.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/account/NoticeRecords.h"
#include "game/net/records/push/TcpRecords.h"
#include "game/playerdata/EventData.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/opening/ScriptCache.h"
#include "game/reader/opening/UIBookCoverWindow.h"
#include "game/shop/EPayItem.h"
#include "game/shop/ERewardType.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/PayManager.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/social/ShareTexture.h"
#include "game/social/chat/UIChatRoomRows.h"
#include "game/social/chat/UIChatRoomWindow.h"
#include "game/social/notice/UINoticePupupWindow.h"
#include "game/social/notice/UIScrollNewsWindow.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"

namespace Zandrel {
namespace {

// Fills the FeatureCalls table with lambdas through which lower layers reach the logics, managers
// and windows of the features. The Answer functions set one group of calls apiece, and the
// initializer of s_answered runs them during static initialization. The lambdas capture nothing
// and look up their manager, logic or window when they are called, so none of these has to exist
// while the table is filled. Many answers therefore check for a missing object first and then
// return a neutral value or do nothing; the others need their manager to be there already.
Ref<UIScrollNewsWindow> Marquee() {
    return UI::Get() ? UI::Get()->FindWindow<UIScrollNewsWindow>() : Ref<UIScrollNewsWindow>();
}

void AnswerAds(FeatureCalls& calls) {
    calls.watchForcedAd = [] { VideoManager::Get()->StartWatchForceAd("safe_error", nullptr, 0, 0, false, ""); };
    calls.setUserLayer = [](const std::string& layer) { LogicMgr::Get()->m_userLogic->SetUserType(layer); };
}

void AnswerActivities(FeatureCalls& calls) {
    calls.activityCoverPrefix = [] {
        // The cover logic is made by InitCustomActivityLogicDic and not by LogicMgr's constructor,
        // so the field can still be empty while LogicMgr exists.
        const Ref<ActivityCoverLogic> cover = LogicMgr::Get()->m_ActivityCoverLogic;
        return cover ? cover->GetCoverPrefix() : "";
    };
    // m_TaskLogic is made in LogicMgr's constructor, which is why it needs no check of its own,
    // unlike the custom activity logics.
    calls.taskCounts = [](const List<int>& taskTypes, int taskKey, const List<int>& parameters) {
        return LogicMgr::Get()->m_TaskLogic->IsType(taskTypes, taskKey, true, parameters);
    };
}

void AnswerEvents(FeatureCalls& calls) {
    calls.onlineTime = [] { return TimeManager::Get()->onlineTime; };
    // Before the custom activities have been set up there is no buyout logic, and the answer is
    // false. The book wheel below is treated the same way.
    calls.buyOutValid = [] { return LogicMgr::Get()->m_BuyOutLogic && LogicMgr::Get()->m_BuyOutLogic->IsValid(); };
    calls.bookWheelRunning = [] {
        return LogicMgr::Get()->m_bookWheelLogic && LogicMgr::Get()->m_bookWheelLogic->IsValid();
    };
}

void AnswerLobby(FeatureCalls& calls) {
    calls.bookModuleEnabled = [](const ConfigLobbyMoudle& module) {
        // This may be asked before LogicMgr is attached; the empty Ref then makes the answer
        // false.
        const auto model = LogicMgr::Get() ? LogicMgr::Get()->m_newLobbyLogic : Ref<NewLobbyLogic>();
        return model && model->IsBookMoudleEnable(module);
    };
    calls.lobbyHasBanner = [](EFuncType kind, int entryId) {
        const auto model = LogicMgr::Get() ? LogicMgr::Get()->m_newLobbyLogic : Ref<NewLobbyLogic>();
        return model && model->HasBanner(kind, entryId);
    };
    calls.bookReadTime = [] { return LogicMgr::Get()->m_LobbyBookInfoLogic->readTime; };
}

void AnswerProfile(FeatureCalls& calls) {
    calls.playerLevel = [] { return LogicMgr::Get()->m_PlayerLevelLogic->GetCurLevel(); };
}

void AnswerReader(FeatureCalls& calls) {
    calls.openChapter = [] {
        const auto reader = BookReaderMgr::Get();
        // Without a reader the pair is value-initialized: an empty name and chapter index 0. Index
        // 0 alone therefore does not tell whether a book is open. Both branches have to give the
        // same pair type for the conditional to compile.
        return reader ? std::pair(reader->mBookName, reader->GetCurChapterIndex()) : std::pair<std::string, int>();
    };
    calls.readerNode = [] {
        const auto reader = BookReaderMgr::Get();
        return reader ? Ref<Node>(reader->GetNode()) : Ref<Node>();
    };
    calls.stopReading = [] {
        if (const auto reader = BookReaderMgr::Get()) reader->cmdMgr->SetCanReading(false);
    };
    calls.closeBookCover = [] {
        // The cover window is looked up through LoadTransitonManager and not through UI, and
        // nothing happens when it is not found.
        if (const auto cover = LoadTransitonManager::Get()->FindWindow<UIBookCoverWindow>()) cover->CloseBook();
    };
    calls.scriptUpdateTime = [](int bookId, int chapterId) { return ScriptCache::UpdateTime(bookId, chapterId); };
}

void AnswerShop(FeatureCalls& calls) {
    calls.failPurchase = [] {
        // Failing a purchase makes sense just while one is running; without this test a call at
        // another time would report a failure for no payment.
        if (PayManager::s_bPaying) PayManager::OnPayFailed("", "");
    };
    calls.guideSelection = [] { return LogicMgr::Get()->m_guildLogic->m_selectItem; };
    // Tells whether a reward of this type goes by its index. Four types do whatever was paid for,
    // while Gift_DT depends on the pay item: with EPayItem::VIP it gives true, with
    // EPayItem::VipSubscription false. Types not listed give false, so a new reward type that goes
    // by index must be added here.
    calls.rewardFollowsIndex = [](int awardType, int payId) {
        const auto payItem = static_cast<EPayItem>(payId);
        switch (static_cast<ERewardType>(awardType)) {
            case ERewardType::Diamond:
            case ERewardType::Gradient:
            case ERewardType::UserCallBack:
            case ERewardType::LifeGift: return true;
            case ERewardType::Gift_DT: return payItem == EPayItem::VIP || payItem == EPayItem::DiamondCard;
            default: return false;
        }
    };
    calls.isSubscription = [](int payId) { return payId == static_cast<int>(EPayItem::VipSubscription); };
}

void AnswerSocial(FeatureCalls& calls) {
    // The picture is taken by rvalue and moved on to the encoder, so the caller gives it up and
    // should not count on its content afterwards.
    calls.shareTexture = [](Shared<Texture> texture, Bitmap&& picture, int quality) {
        return ShareTexture::Encoding(std::move(texture), std::move(picture), quality);
    };
    calls.showNotice = [](const Notice& notice) {
        if (UI::Get()) UI::Get()->GetWindow<UINoticePupupWindow>()->ShowWindow(notice, {});
    };
    calls.marqueeScrolling = [] {
        const auto marquee = Marquee();
        return marquee && marquee->IsScrolling();
    };
    calls.hideMarquee = [] {
        // The window may exist while hidden, so being found is not enough to call Hide.
        if (const auto marquee = Marquee(); marquee && marquee->IsVisible()) marquee->Hide();
    };
    // Needs UI to exist already, and uses GetWindow because the marquee has to be shown even if
    // FindWindow would find none.
    calls.showMarquee = [](const DataScrollNew& line) { UI::Get()->GetWindow<UIScrollNewsWindow>()->ShowWindow(line); };
    calls.chatJoined = [](const TcpChatJoinResDef& res) {
        if (UI::Get()) UI::Get()->GetWindow<UIChatRoomWindow>()->ShowWindow(res);
    };
    calls.chatSent = [](const TcpChatSendResDef& res, const TcpChatSendReqDef& req) {
        if (!UI::Get()) return;
        // The service's answer can arrive after the room is gone. FindWindow then gives nothing
        // and the answer is dropped, without bringing the room up again.
        if (const auto room = UI::Get()->FindWindow<UIChatRoomWindow>()) room->OnSendRes(res, req);
    };
    calls.chatTranslated = [](const Ref<Object>& view, const TcpChatTranslateResDef& res) {
        // The view comes back as a plain Object; if it is not a UIChatRoomMsgL, the translation
        // has no row to go to and is ignored.
        if (const auto row = view.As<UIChatRoomMsgL>()) row->OnTranslateRes(res);
    };
    calls.chatMessage = [](const TcpChatMessageResDef& res) {
        if (!UI::Get()) return;
        // Being found is not enough here: a message for a room that is not visible is dropped too.
        if (const auto room = UI::Get()->FindWindow<UIChatRoomWindow>(); room && UI::IsWindowVisible(room))
            room->OnMessageRes(res);
    };
}

void AnswerTester(FeatureCalls& calls) {
    calls.testerOpensBooks = [] { return DebugTools::m_bToolsOpenBook; };
}

// The lambda is called on the spot, and the bool exists just to give this call a place in static
// initialization. The order between source files is not fixed there, so another static initializer
// must not rely on the answers being set.
const bool s_answered = [] {
    FeatureCalls& calls = FeatureCalls::Get();
    AnswerAds(calls);
    AnswerActivities(calls);
    AnswerEvents(calls);
    AnswerLobby(calls);
    AnswerProfile(calls);
    AnswerReader(calls);
    AnswerShop(calls);
    AnswerSocial(calls);
    AnswerTester(calls);
    return true;
}();

} // namespace
} // namespace Zandrel
