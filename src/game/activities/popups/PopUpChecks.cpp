/*
 * Holds the checks that decide, one after another, whether a pop-up is due. Each PopUp either
 * calls callback, which lets the run go on to the next check, or opens a window and gives it
 * success or interrupt to carry the run on later. A path that does neither would leave the run
 * waiting. UpdatePopUpTime records a showing, so it is called on the paths that show something.
 * The rating and day-pass checks ask the service first; their reply handlers find the check again
 * through the registry and finish the run there.
 */
#include "game/activities/popups/PopUpChecks.h"

#include "game/activities/EPopUpType.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/activities/popups/UISlapFaceBigWindow.h"
#include "game/activities/popups/UISlapFaceWindow.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/bonus/UIBonusRewardsWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/account/ReportRecords.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/SpaceManager.h"
#include "game/shop/DiamondCardLogic.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/card/UINewDiamondCardWindow.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/shop/general/UIGeneralGiftDetailWindow.h"
#include "game/shop/gifts/UINewBreakIceWindow.h"
#include "game/shop/gifts/UINewBrokeUpWindow.h"
#include "game/shop/passes/UIDayPassGainWindow.h"
#include "game/shop/passes/UINewDayPassGainWindow.h"
#include "game/social/feedback/UIGradeWindow.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/social/notice/UINoticePupupWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr int NewUserFlag = 1;
constexpr int FirstReturnLobby = 1;
constexpr int NewLimitGiftModel = 2;
constexpr int LimitGiftTriggerByPopUp = 2;

/// Shows a window of the announcements unless another run has it up already.
template <class Window>
void ShowSlapFaceWindow(PopUpLogic& check, const Action<>& callback, const Action<>& success) {
    // The window that is already up belongs to another run and keeps its own continuation; this
    // run moves on and records no showing.
    if (UI::Get()->IsWindowVisible<Window>()) return callback();
    check.UpdatePopUpTime();
    UI::Get()->GetWindow<Window>()->Init(success);
}

} // namespace

// A check with no condition of its own, and the base of every row that names no check class.
class PopUpLogic_PopUp_BookCollect : public PopUpLogic {};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_BookCollect)

class PopUpLogic_SystemActivity_UserCallBack : public PopUpLogic {
    void SetPopUpUserType() override {
        userTypes.push_back(EUserType::NewUser);
        userTypes.push_back(EUserType::BackUser);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_SystemActivity_UserCallBack)

class PopUpLogic_SystemActivity_SevenDayTask : public PopUpLogic {
    // GetUserType answers NewUser below 8 login days, so this check is meant for a player's first
    // week.
    void SetPopUpUserType() override { userTypes.push_back(EUserType::NewUser); }
    // Opens no window: the check only logs and lets the run go on, so no showing is recorded
    // either.
    void PopUp(Action<> callback, Action<>, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出新手七日任务");
        callback();
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_SystemActivity_SevenDayTask)

class PopUpLogic_GeneralGift : public PopUpLogic {
    // Every general gift row uses this class, so the gift's id is part of the key and each gift
    // keeps its own last showing. For a popId of 12 the key is the prefix followed by 12.
    std::string GetUpdateTimePath() const override { return Format("{}{}", ISavedPrefs::generalGiftPopup, popId); }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType type) override {
        Log::Info("检查是否弹出通用礼包:{}", popId);
        const auto gifts = LogicMgr::Get()->m_GeneralGiftLogic;
        const Shared<DataGeneralGift> gift = gifts ? gifts->GetValidGeneralGift(popId) : nullptr;
        // The gift is looked up at the moment of the run, so one that is no longer valid is passed
        // over even though its row still matches.
        if (!gift || !UI::Get()) return callback();
        UpdatePopUpTime();
        UI::Get()->GetWindow<UIGeneralGiftDetailWindow>()->ShowWindow(gift, type, success);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_GeneralGift)

class PopUpLogic_PopUp_Notice : public PopUpLogic {
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出公告");
        const auto notices = LogicMgr::Get()->m_NoticeLogic;
        // An empty list has to be caught here: the loop below would show nothing, and success
        // would never be handed to a window.
        if (!notices || notices->m_listPopupList.empty() || !UI::Get()) return callback();
        // One window serves them all, so the last of the list is the one left on screen.
        const auto window = UI::Get()->GetWindow<UINoticePupupWindow>();
        for (const Notice& notice : notices->m_listPopupList) window->ShowWindow(notice, success);
        UpdatePopUpTime();
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_Notice)

class PopUpLogic_PopUp_SlapFace : public PopUpLogic {
    void SetPopUpUserType() override { userTypes.push_back(EUserType::OldUser); }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出打脸图");
        const auto logic = SlapFaceLogic::GetInstance();
        // The content is tested before the window is touched, so a run without any announcement
        // does not create the window.
        if (!logic || !logic->HasSlapFace() || !UI::Get()) return callback();
        ShowSlapFaceWindow<UISlapFaceWindow>(*this, callback, success);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_SlapFace)

class PopUpLogic_PopUp_BigSlapFace : public PopUpLogic {
    void SetPopUpUserType() override { userTypes.push_back(EUserType::OldUser); }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出大打脸图");
        const auto logic = SlapFaceLogic::GetInstance();
        if (!logic || !logic->HasBigSlapFace() || !UI::Get()) return callback();
        ShowSlapFaceWindow<UISlapFaceBigWindow>(*this, callback, success);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_BigSlapFace)

// The warning of a nearly full phone; either button goes on.
class PopUpLogic_PopUp_FreeSpace : public PopUpLogic {
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出空间不足检查");
        // A true answer means there is room enough and nothing to warn about.
        if (SpaceManager::CheckFreeSpace()) return callback();
        // success is given to both buttons. When no dialog comes up there is no button to press,
        // so the run goes on through callback and no showing is recorded.
        if (!Dialogs::AlertTitled("^text_tips_title", "^text_clean_phone", success, success)) return callback();
        UpdatePopUpTime();
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_FreeSpace)

class PopUpLogic_PopUp_BonousReward : public PopUpLogic {
    // These are the two types that GetUserType can return, so new and old players are both named.
    void SetPopUpUserType() override {
        userTypes.push_back(EUserType::NewUser);
        userTypes.push_back(EUserType::OldUser);
    }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出隐藏奖励任务");
        if (!LogicMgr::Get()->m_BonusRewardLogic->IsOpen() || !UI::Get()) return callback();
        UpdatePopUpTime();
        UI::Get()->GetWindow<UIBonusRewardsWindow>()->ShowWindow(success);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_BonousReward)

class PopUpLogic_PopUp_DirectionalDayPass : public PopUpLogic {
    void SetPopUpUserType() override {
        userTypes.push_back(EUserType::NewUser);
        userTypes.push_back(EUserType::OldUser);
    }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出定向日票礼包");
        const auto book = BookData().GetLastReadBook();
        const Ref<UIDayPassLogic> passes = LogicMgr::Get()->m_DaypassLogic;
        // The offer depends on the book read last: without one, or when its day pass is not
        // recommended, the run goes on.
        if (!book || !passes || !passes->IsRecommendDayPass(book->m_iBigBookId, false)) return callback();
        UpdatePopUpTime();
        // No window is opened here; the request takes over the run. success fills both callback
        // places, so the run continues the same way whichever of the two is called. The showing is
        // recorded as the request goes out, not when its answer comes.
        passes->SendCreateDirectDayPass(book->m_iBigBookId, success, success);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_DirectionalDayPass)

class PopUpLogic_PopUp_NewBreakIce : public PopUpLogic {
    void PopUp(Action<> callback, Action<>, Action<> interrupt, EPopUpType type) override {
        // In the shop the run goes on at once, so that the shop's run does not wait for this window.
        if (type == EPopUpType::Shop) callback();
        Log::Info("检查是否弹出新破冰礼包");
        const auto window = UI::Get() ? UI::Get()->GetWindow<UINewBreakIceWindow>() : nullptr;
        if (!LogicMgr::Get()->m_guildLogic->IsShowBreakIce() || !window) {
            // In the shop callback has already run above, and a second call would move the run on
            // twice.
            if (type != EPopUpType::Shop) callback();
            return;
        }
        UpdatePopUpTime();
        // The window gets interrupt rather than success, so this offer ends the run instead of
        // passing it to the next check.
        window->ShowWindow(interrupt);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_NewBreakIce)

class PopUpLogic_PopUp_NewBrokeUp : public PopUpLogic {
    void PopUp(Action<> callback, Action<> success, Action<> interrupt, EPopUpType) override {
        Log::Info("检查是否弹出新破产");
        const auto window = UI::Get() ? UI::Get()->GetWindow<UINewBrokeUpWindow>() : nullptr;
        if (!window || !LogicMgr::Get()->m_guildLogic->IsShowBrokeUp()) return callback();
        UpdatePopUpTime();
        // The window receives both continuations, and what happens in it decides whether the run
        // continues or ends.
        window->ShowWindow(success, interrupt);
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_PopUp_NewBrokeUp)

class PopUpLogic_SystemActivity_DiamondCard : public PopUpLogic {
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        // This check never records.
        if (DiamondCardLogic::GetDiamondCardState() != DiamondCardState::NotGetReward || !UserData().m_diamondCard312 ||
            !UI::Get())
            return callback();
        UI::Get()->GetWindow<UINewDiamondCardWindow>()->ShowWindow(std::move(success));
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_SystemActivity_DiamondCard)

class PopUpLogic_SystemActivity_GiftNewIce : public PopUpLogic {
    void SetPopUpUserType() override { userTypes.push_back(EUserType::NewUser); }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出新体系破冰礼包");
        const auto gifts = LogicMgr::Get()->m_GiftLogic;
        if (UserData().m_iLimitGiftModel != NewLimitGiftModel || !gifts || !UI::Get()) return callback();
        // A gift that is already enabled is shown at once. Only without one does the code below
        // try to trigger a new gift, and its window then waits for the trigger's callback.
        if (gifts->IsIceBreakEnable()) {
            UpdatePopUpTime();
            return gifts->ShowIceBreakWindow(EGiftSourceType::Pop_Up, success, {}, "");
        }
        // A new gift needs the not-enough-diamonds trigger and a player who has bought no limit
        // gift; a bought count of 1 is enough to pass on.
        if (!gifts->IsLimitGiftDiamondNotEnoughTrigger() || gifts->GetLimitBoughtCount() > 0) return callback();
        const bool triggered =
            gifts->TriggerIceBreakGift({this, [this, success] {
                                            UpdatePopUpTime();
                                            // The logic is fetched again because this runs after
                                            // the trigger has done its work, when the earlier
                                            // reference may no longer hold.
                                            if (const auto logic = LogicMgr::Get()->m_GiftLogic)
                                                logic->ShowIceBreakWindow(EGiftSourceType::Pop_Up, success, {}, "");
                                        }});
        // Nothing was triggered, so no window will carry the run on and it has to continue here.
        if (!triggered) callback();
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_SystemActivity_GiftNewIce)

class PopUpLogic_SystemActivity_GiftNewLimitGift : public PopUpLogic {
    void SetPopUpUserType() override { userTypes.push_back(EUserType::NewUser); }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("触发新体系限时礼包");
        const auto gifts = LogicMgr::Get()->m_GiftLogic;
        if (UserData().m_iLimitGiftModel != NewLimitGiftModel || !gifts || !gifts->IsLimitGiftCanTrigger())
            return callback();
        // The window waits for the trigger's callback, which tests the state afresh before showing
        // anything. Both continuations are captured, since that test can still end in passing on.
        const bool triggered = gifts->TriggerLimitGift(
            LimitGiftTriggerByPopUp,
            {this,
             [this, callback, success] {
                 // Triggering may have changed what is due. If the ice-break gift is enabled, or
                 // its trigger holds with a bought count of 0, this check gives way, by the same
                 // conditions that PopUpLogic_SystemActivity_GiftNewIce uses to show its own
                 // window.
                 const auto logic = LogicMgr::Get()->m_GiftLogic;
                 // The ice-break gift comes first where it is due.
                 if (!logic || !UI::Get() || logic->IsIceBreakEnable() ||
                     (logic->IsLimitGiftDiamondNotEnoughTrigger() && logic->GetLimitBoughtCount() == 0))
                     return callback();
                 UpdatePopUpTime();
                 logic->ShowLimitGiftWindow(EGiftSourceType::Pop_Up, success, {}, "");
                 // The lobby's gift icon is refreshed as well, so the home page matches the gift
                 // that has just been triggered.
                 LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::Gift);
             }},
            "");
        if (!triggered) callback();
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_SystemActivity_GiftNewLimitGift)

class PopUpLogic_SystemActivity_USER_LIMIT_TASK : public PopUpLogic {
    void SetPopUpUserType() override {
        userTypes.push_back(EUserType::NewUser);
        userTypes.push_back(EUserType::OldUser);
    }
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出限时任务");
        const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
        // IsPopUpDue holds the whole condition, including that the task was first shown on this
        // device, so nothing about the task is tested here.
        if (!tasks || !UI::Get() || !tasks->IsPopUpDue()) return callback();
        UpdatePopUpTime();
        // success becomes the pop-up's hide callback, so the run resumes only after the window has
        // closed, its flight to the icon included. A false answer means that no window will call
        // it.
        if (!tasks->ShowLimitTaskWindow(success)) callback();
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_SystemActivity_USER_LIMIT_TASK)

class PopUpLogic_SystemActivity_ExclusiveGift : public PopUpLogic {
    void PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) override {
        Log::Info("检查是否弹出差生专属礼包");
        const auto gift = LogicMgr::Get()->m_ExclusiveGiftLogic;
        // ShowWindow both decides and shows. The time is recorded only after it has agreed, so a
        // refused gift does not count as shown.
        if (!gift || !gift->ShowWindow(EGiftSourceType::Book_Ending, success)) return callback();
        UpdatePopUpTime();
    }
};
REGISTER_POPUP_CHECK(PopUpLogic_SystemActivity_ExclusiveGift)

// Rating

REGISTER_POPUP_CHECK(PopUpLogic_PopUp_Grade)

void PopUpLogic_PopUp_Grade::PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) {
    Log::Info("检查是否弹出APP评分");
    // The continuations are kept in members because the service's reply arrives through a handler
    // that knows nothing of this run.
    callBack = std::move(callback);
    successCallBack = std::move(success);
    // A new run drops whatever an earlier one was waiting for. The number tells failures apart: if
    // request 1 fails after a second run has raised m_asked to 2, OnRequestFailed sees 1 against 2
    // and leaves the second run alone.
    m_waiting = false;
    const int asked = ++m_asked;
    if (!UserData().NeedAskRateApp()) return callBack();
    const SentRequest sent = HttpMsgReq::SendAllowRatedAppReq();
    // A request that was not sent brings neither reply nor failure, so the run goes on now.
    if (!sent) return callBack();
    // Set before the failure callback is attached, since OnRequestFailed does nothing while
    // m_waiting is false and a failure reported at once would be lost.
    m_waiting = true;
    sent.OnFailure({this, [this, asked] { OnRequestFailed(asked); }});
}

void PopUpLogic_PopUp_Grade::AllowRatedAppRes(int allowShow) {
    if (!m_waiting) return;
    // Cleared before any continuation runs, so a repeated reply or a later failure finds nothing
    // waiting and the run continues only once.
    m_waiting = false;
    // Only the value 1 opens the rating window; any other answer passes the run on without
    // recording a showing.
    if (allowShow != 1) return callBack();
    if (!UI::Get()) return callBack();
    UI::Get()->GetWindow<UIGradeWindow>()->ShowWindow(successCallBack);
    UpdatePopUpTime();
}

void PopUpLogic_PopUp_Grade::OnRequestFailed(int asked) {
    // Ignores a failure whose run is already over or has been replaced by a newer one.
    if (!m_waiting || asked != m_asked) return;
    m_waiting = false;
    callBack();
}

namespace {

void HandleAllowRatedAppRes(const AllowRatedAppResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto registry = LogicMgr::Get()->m_LobbyPopupLogic;
    const auto check =
        registry ? registry->GetPopUpLogic(int(EFuncType::PopUp), int(EPopUpId::Grade)) : Ref<PopUpLogic>();
    // The cast gives nothing when the table has no row for this check or the registry is not
    // there, and the reply is then dropped.
    if (const auto grade = check.As<PopUpLogic_PopUp_Grade>()) grade->AllowRatedAppRes(res.allowShow);
}
REPLY_HANDLER(ALLOW_RATE_APP, HandleAllowRatedAppRes)

} // namespace

// New player's day pass

REGISTER_POPUP_CHECK(PopUpLogic_PopUp_NewDayPass)

void PopUpLogic_PopUp_NewDayPass::Init(const ConfigPopUpFunction& row) {
    PopUpLogic::Init(row);
    // Checks are rebuilt at each login, so clearing the flag here allows one new request for each
    // login.
    isShowDayPass = false;
}

void PopUpLogic_PopUp_NewDayPass::PopUp(Action<> callback, Action<> success, Action<>, EPopUpType) {
    Log::Info("检查是否弹出日票");
    callBack = std::move(callback);
    successCallBack = std::move(success);
    m_waiting = false;
    const int asked = ++m_asked;
    const auto& user = UserData();
    // The pass is asked for only by a player flagged as new who has read at least one book, and
    // only once for this check's lifetime.
    if (user.m_iNewer == NewUserFlag && BookData().GetReadBookCount() > 0 && !isShowDayPass) {
        // Set before sending, so the ask counts as made whether or not the request goes out.
        isShowDayPass = true;
        const SentRequest sent = HttpMsgReq::SendNewUserGetDayPassReq(FirstReturnLobby);
        if (sent) {
            m_waiting = true;
            sent.OnFailure({this, [this, asked] { OnRequestFailed(asked); }});
        }
    }
    // Both the book's id and the expiry have to be set for a pass to count as held; with either at
    // 0 only the request above matters.
    if (user.m_iFudpBookId != 0 && user.m_iFudpExpireDate != 0) {
        // The held pass speaks for itself: a reply to the ask above no longer shows anything.
        m_waiting = false;
        if (const auto book = BookData().GetBookDataByBigId(user.m_iFudpBookId, false)) return ShowHeldPass(book);
        // The book is not at hand, so it is looked up and the run waits for this callback. A null
        // book ends in callBack, because there would be nothing to show.
        BookData().GetLocalBookAndServerBookByBigid(user.m_iFudpBookId, {this, [this](Shared<DataOfficialBook> book) {
                                                                             if (book) return ShowHeldPass(book);
                                                                             callBack();
                                                                         }});
        return;
    }
    // Without a held pass there are two cases: a request is under way and its reply or failure
    // will continue the run, or none was sent and the run goes on here. Calling callBack in the
    // first case would continue the run twice.
    if (!m_waiting) callBack();
}

void PopUpLogic_PopUp_NewDayPass::ShowHeldPass(const Shared<DataOfficialBook>& book) {
    if (!UI::Get()) return callBack();
    UI::Get()->GetWindow<UIDayPassGainWindow>()->ShowWindow(book, successCallBack);
    UpdatePopUpTime();
}

// Each path after the waiting test ends in callBack or in a window that holds successCallBack, so
// the run continues whether the service grants a pass, refuses it or names nothing to show.
void PopUpLogic_PopUp_NewDayPass::OnNewUserGetDayPassRes(const NewUserGetDayPassResDef& res) {
    if (!m_waiting) return;
    m_waiting = false;
    if (res.code != HttpResultCode::SUCCESS) return callBack();
    const auto book = BookData().GetBookDataByBigId(res.bookId, false);
    // The pass is put on the player's book before the window opens, so the book shown already
    // carries it.
    if (book) book->AddDayPass(res.expireDate, EDayPassSource(res.getSource));
    // Either a known book or a list that is not empty is enough to show a window; with neither,
    // the run goes on.
    if (!UI::Get() || (!book && res.bookList.empty())) return callBack();
    // A pass for a book that the player has is shown as that book, whatever list comes with it.
    if (book)
        UI::Get()->GetWindow<UIDayPassGainWindow>()->ShowWindow(book, successCallBack);
    else
        UI::Get()->GetWindow<UINewDayPassGainWindow>()->ShowWindow(res.bookList, successCallBack);
    UpdatePopUpTime();
}

void PopUpLogic_PopUp_NewDayPass::OnRequestFailed(int asked) {
    // The same two tests as in the rating check: an answered ask and a failure from an older run
    // both leave the present run untouched.
    if (!m_waiting || asked != m_asked) return;
    m_waiting = false;
    callBack();
}

namespace {

void HandleNewUserGetDayPassRes(const NewUserGetDayPassResDef& res) {
    const auto registry = LogicMgr::Get()->m_LobbyPopupLogic;
    const auto check =
        registry ? registry->GetPopUpLogic(int(EFuncType::PopUp), int(EPopUpId::NewDayPass)) : Ref<PopUpLogic>();
    // Replies are passed on whatever their code, because the check itself turns a refusal into
    // callBack; stopping one here would leave the run waiting.
    if (const auto dayPass = check.As<PopUpLogic_PopUp_NewDayPass>()) dayPass->OnNewUserGetDayPassRes(res);
}
REPLY_HANDLER(NEW_USER_GET_DAYPASS, HandleNewUserGetDayPassRes)

} // namespace

} // namespace Zandrel
