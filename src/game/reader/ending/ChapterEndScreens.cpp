/*
 * Leads from the service's answer about a completed chapter to the ending window, one screen after
 * another. Begin first settles a wheel prize or a due limited task, then EndChapter moves the
 * camera near, ShowAwards shows what was won, and ShowBookEnd checks for a popup before the ending
 * window. Each step hands the next one on as a callback, so a screen that does not call it back
 * ends the chain there.
 */
#include "game/reader/ending/ChapterEndScreens.h"

#include "game/activities/EPopUpType.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/ads/UserLogic.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/bookwheel/UIBookWheelWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/stage/BookCamera.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/ending/UIBookEndingCongratulationWindow.h"
#include "game/storywindows/ending/UIBookEndingRewardWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// Presence counts, not content: an award string that is there but empty still makes this true.
bool HasAwards(const OfficalComplateChapterRes& res) {
    return res.chapterAwardStr || res.bookAwardStr;
}

// A missing string is read as an empty one, so either award may be absent.
Rewards AwardsOf(const OfficalComplateChapterRes& res) {
    Rewards awards = UtilString::SplitStrToIntArr2(res.chapterAwardStr.value_or(""));
    return Util::MergeIntArr(awards, UtilString::SplitStrToIntArr2(res.bookAwardStr.value_or("")));
}

bool IsLimitTaskRewardDue(const UILimitTaskLogic& tasks) {
    // The order matters: curLimitTask is dereferenced only after CheckLimitTask has agreed.
    return tasks.CheckLimitTask() && tasks.IsExpired(*UserData().curLimitTask) && tasks.IsActivityValid();
}

} // namespace

void ChapterEndScreens::Begin(const OfficalComplateChapterRes& res) {
    const auto logic = LogicMgr::Get();
    // Holds its own copy of the answer, since it may run long after Begin has returned.
    const Action<> endChapter{logic, [res] { EndChapter(res); }};
    // A missing prize and an empty one are treated alike here. A prize comes before a due task
    // reward, so one answer leads to just one of the branches.
    if (const std::string prize = res.prizesAwardStr.value_or(""); !prize.empty()) {
        BookWheelLogic& wheel = *logic->m_bookWheelLogic;
        wheel.prizesNum = res.prizesNum;
        wheel.pt = res._pt;
        wheel.prizesAwardStr = prize;
        const auto window = UI::Get()->FindVisibleWindow<UIBookWheelWindow>();
        // With no wheel on the screen, the prize is shown in the general congratulations window,
        // which then carries the chain on.
        if (!window) return UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(prize, res._pt, endChapter);
        // Set before PrizesBack, so that the window knows what follows by the time the prize is
        // in.
        window->callback = endChapter;
        window->PrizesBack(wheel.prizesNum);
    } else if (IsLimitTaskRewardDue(*logic->m_LimitedTaskLogic)) {
        logic->m_LimitedTaskLogic->SendLimitTaskGetRewardReq(UserData().curLimitTask->id, endChapter);
        // A wheel whose event ended while it waited would stay over the chest and the chapter's end, its spin held.
        CheckWheelWindow(res);
    } else {
        EndChapter(res);
        CheckWheelWindow(res);
    }
}

void ChapterEndScreens::CheckWheelWindow(const OfficalComplateChapterRes& res) {
    const Ref<UIWindow> wheel = UI::Get()->FindWindow<UIBookWheelWindow>();
    if (!UI::IsWindowVisible(wheel)) return;
    wheel->Hide();
    // The notice appears only when the answer has awards but no prize string at all; an empty
    // prize string hides the wheel without a word.
    if (!res.prizesAwardStr && HasAwards(res)) Dialogs::Alert("^text_collect_event_over");
}

void ChapterEndScreens::EndChapter(const OfficalComplateChapterRes& res) {
    const Ref<BookCamera> camera = BookCamera::Get();
    // The reader was left before its end could show; the wallet still takes what the service granted.
    if (!camera) return UserData().AddProp(AwardsOf(res), res._pt);
    // Looked up by name; a window that was not made is passed over.
    for (const char* name : {"UIBookFloatingWindow", "UIRoleTalkWindow", "UIBookNarratorTalkWindow"})
        if (const Ref<UIWindow> window = UI::Get()->FindWindow(name)) window->Hide();
    // The camera glides, so the awards wait for its callback, which keeps a copy of the answer.
    camera->All_MoveToDis(ECameraDis::Near, {camera, [res] { ShowAwards(res); }});
}

void ChapterEndScreens::ShowAwards(const OfficalComplateChapterRes& res) {
    // Awards take precedence over the advertisement's reward; both ways lead to ShowBookEnd.
    if (HasAwards(res)) {
        UI::Get()->GetWindow<UIBookEndingCongratulationWindow>()->ShowWindow(AwardsOf(res), res._pt, &OnAwardsClosed);
    } else if (LogicMgr::Get()->m_userLogic->GetChapterEndAdRewardCount() >= 1) {
        UI::Get()->GetWindow<UIBookEndingRewardWindow>()->ShowWindow(&ShowBookEnd);
    } else {
        ShowBookEnd();
    }
}

void ChapterEndScreens::OnAwardsClosed() {
    // The windows that may show the wallet's old numbers are brought up to date before the chain
    // goes on.
    if (const auto choices = UI::Get()->FindWindow<UIBookOptionWindow>()) choices->UpdateLabel();
    if (const auto looks = UI::Get()->FindVisibleWindow<UIBookSelectAvatarWindow>())
        looks->SetDiamondNumber(UserData().GetDiamond());
    if (const auto details = UI::Get()->FindVisibleWindow<UILobbyBookDetailsWindow>()) details->RefreshPlayBtnUI();
    ShowBookEnd();
}

void ChapterEndScreens::ShowBookEnd() {
    const auto book = CurrentBook();
    // Both conditions are needed: chapter 12 of 12 ends the book only if no more are to come, and
    // otherwise counts as the end of a chapter.
    const bool isBookEnd =
        book->GetCurChapterOrderNum() >= book->m_iChapterCount && book->m_iIsUpdate == EBookUpdateType::TheEnd;
    const Action<> next = &ShowEndingWindow;
    // The same step is given for all three callbacks, so the ending window follows whichever of
    // them is called.
    LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(isBookEnd ? EPopUpType::Book : EPopUpType::Chapter, next, next,
                                                   next);
}

void ChapterEndScreens::ShowEndingWindow() {
    const auto ending = UI::Get()->GetWindow<UIBookEndingWindow>();
    ending->ShowWindow();
    ending->ComplateChapterResFinished();
}

} // namespace Zandrel
