/*
 * Offers a video for diamonds between a chapter's rewards and whatever follows them. `ShowWindow`
 * keeps the follow-up action; a watched video leads through `OnWatched` to the claim request,
 * whose reply reaches `GetRewardSucess` and then the congratulations window. The ways out of the
 * shown offer meet in `Continue`, which empties `m_Action` as it takes it, so two of them arriving
 * for one offer still run it once.
 */
#include "game/storywindows/ending/UIBookEndingRewardWindow.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ETaskKey.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/ads/AdLogic.h"
#include "game/ads/EVideoResultType.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoManager.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/AdRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int VideoOfferPopup = 7005;

// The offer hears of failed replies too, since an empty reward lets it go on instead of waiting.
// It may be gone by the time the answer comes, hence the lookup.
void HandleGetChapterEndAdReward(const GetChapterEndAdRewardRes& res) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_adLogic->TriggerGlobalAdState();
    if (const auto offer = UI::Get()->FindWindow<UIBookEndingRewardWindow>()) offer->GetRewardSucess(res.reward);
}
REPLY_HANDLER(GET_CHPATER_END_AD_REWARD, HandleGetChapterEndAdReward)

} // namespace

REGISTER_COMPONENT(UIBookEndingRewardWindow)

void UIBookEndingRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnWatch->onClick.Add(this, &UIBookEndingRewardWindow::OnClickWatch);
    imgDiamond->SetSprite(UIAtlasMgr::Get()->GetSpriteByName("read_icon_top1", EAtlasType::Game));
}

void UIBookEndingRewardWindow::ShowWindow(Action<> action) {
    awardDiamond = LogicMgr::Get()->m_userLogic->GetChapterEndAdRewardCount();
    // No rule pays the player's segment: there is nothing to offer, and the chapter's end goes on.
    if (awardDiamond < 1) {
        if (action) action();
        return;
    }
    Show();
    // Stored only for an offer that is really shown; the early return above has already run the
    // action itself.
    m_Action = std::move(action);
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>()) floats->HideAllFloat();
    txtDiamondCount->SetText("×{0}", awardDiamond);
    if (const auto book = BookData().GetBookDataById(UserData().m_iCurBookId)) {
        const int order = book->GetCurChapterOrderNum();
        // The book counts as ended when this is its last chapter and no more will follow. Chapter
        // 20 of 20 in a completed book gets the book's note; chapter 12 gets the note with its
        // number.
        const bool bookEnds = order == book->m_iEngChapterCount && book->m_iIsUpdate == EBookUpdateType::TheEnd;
        const std::string note =
            bookEnds ? Text("^text_book_reward", book->m_sName) : Text("^text_chapter_reward2", order, book->m_sName);
        txtNote->SetText(Strings::Replace(note, "ca066a", "FF8F2B"));
    }
    TATools::SendPopupWindow(VideoOfferPopup);
}

void UIBookEndingRewardWindow::OnClickWatch() {
    VideoManager::Get()->StartWatch("videoChapter", {this, &UIBookEndingRewardWindow::OnWatched}, 0, 0, true, "");
}

void UIBookEndingRewardWindow::OnWatched(EVideoResultType result) {
    // After a video that did not succeed the offer stays open, and the player can watch again or
    // close it.
    if (result != EVideoResultType::Success) return;
    // This closes the window without running the action, which waits in `m_Action` for the
    // service's answer.
    UIPopupWindow::Hide();
    TaskLogic& tasks = *LogicMgr::Get()->m_TaskLogic;
    // One video counts towards two tasks: videos at a chapter's end, and videos in total.
    tasks.UpdateTask(ETaskKey::VideoChapterKey, 1);
    tasks.UpdateTask(ETaskKey::VideoTotalKey, 1);
    // A refused or lost reward must not strand the chapter's end. An answer cut or garbled on its way back may follow
    // the grant, so the claim goes once more as it went, and the service answers the repeat with its first reply.
    SendAgainWhenLost(HttpMsgReq::SendGetChapterEndAdReward(), HttpMsgId::GET_CHPATER_END_AD_REWARD, {},
                      {this, [this](std::optional<int>) { Continue(); }});
}

void UIBookEndingRewardWindow::OnClickClose() {
    UIPopupWindow::Hide();
    Continue();
}

void UIBookEndingRewardWindow::GetRewardSucess(const std::string& reward) {
    if (reward.empty()) {
        // `OnWatched` has normally hidden the window before the answer comes, so it is hidden here
        // only if it is up.
        if (IsVisible()) UIPopupWindow::Hide();
        return Continue();
    }
    // The story waits until the congratulations window calls back, so the next step does not cover
    // the reward.
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(reward, 0, {this, [this] {
                                                                                if (IsVisible()) UIPopupWindow::Hide();
                                                                                Continue();
                                                                            }});
}

void UIBookEndingRewardWindow::Continue() {
    // The member is emptied before the action runs, and an empty action is skipped.
    if (Action<> action = std::exchange(m_Action, {})) action();
}

} // namespace Zandrel
