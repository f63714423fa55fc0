/*
 * Shows who liked the local player, page by page, beside the day's diamond gauge and the heart.
 * AskForLikers requests the page at startIndex and hands RefreshLikeUser over as the callback;
 * that fills the rows, moves startIndex on and clears the waiting flag, so that the next pull asks
 * for the following page. The rows are drawn from the list PlayerInfoLogic holds, while the answer
 * itself only tells how many came. OnFrame polls for an expired day and keeps the balances
 * current.
 */
#include "game/profile/others/UILikeDetailWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/badges/UIPlayerMedal.h"
#include "game/profile/badges/UIPlayerTitle.h"
#include "game/profile/page/LoveItem.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/currency/UITopPanel.h"

namespace Zandrel {
namespace {

constexpr float SpinSeconds = 0.5f;
/// Every so many frames the window looks for a new day, and redraws the balances.
constexpr int DayCheckFrames = 10, BalanceFrames = 5;

PlayerInfoLogic& Likes() {
    return *LogicMgr::Get()->m_PlayerInfoLogic;
}

/// The medals worn, as the service writes them: a JSON list of ids. Anything else shows none.
List<int> MedalsOf(const std::string& text) {
    // An empty text is no JSON, so it is answered here without the cost of an exception.
    if (text.empty()) return {};
    try {
        return Json::Read<List<int>>(text);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

REGISTER_COMPONENT(UILikeUserItem)
REGISTER_COMPONENT(UILikeDetailWindow)

void UILikeUserItem::OnCreated() {
    btnItem->onClick.Add(this, &UILikeUserItem::OnClickItem);
}

void UILikeUserItem::Refresh(const LikeUserInfo& user) {
    m_userId = user.userId;
    // A player's own words: never markup, never a text key. A liker whose account is gone has no name left.
    if (user.nickName.empty())
        nickNameText->SetText("^text_unknown");
    else
        nickNameText->SetLiteralText(user.nickName);
    lvText->SetLiteralText(Format("Lv{}", Config::Get()->player_level->GetCurPlayerLevel(user.playerExp)));
    titleImg->RefreshShow(user.title, UIPlayerTitle::ShowType::List);
    medalParent->RefreshShow(MedalsOf(user.medals), UIPlayerMedal::ShowType::List);
    if (user.personalSign.empty())
        userSignText->SetText("^text_empty_sign");
    else
        userSignText->SetLiteralText(user.personalSign);
    headIcon->RefreshShow(user.headFrame, user.headIcon, user.userId);
}

void UILikeUserItem::OnClickItem() {
    // The id is 0 until Refresh has filled the row, and such a row opens nothing.
    if (m_userId) LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(m_userId);
}

void UILikeDetailWindow::OnCreated() {
    UIWindow::OnCreated();
    scroller->onEndDrag.Add(this, &UILikeDetailWindow::OnEndDrag);
    uiTopPanel->diamondTap = {this, &UILikeDetailWindow::OnClickDiamond};
    // The template gives the height of one row before it is hidden; afterwards it serves only as
    // the source of RowAt's clones.
    itemHeight = userItem->SizeDelta().y;
    userItem->SetActive(false);
    startIndex = 0;
    isNeedRefresh = true;
}

void UILikeDetailWindow::ShowWindow() {
    uiTopPanel->ResetPanel();
    if (isShowTopAnim)
        uiTopPanel->HideContent();
    else
        uiTopPanel->ShowContent();
    AskForLikers();
    loveItem->RefreshInfo();
}

void UILikeDetailWindow::AskForLikers() {
    ShowLoading(wating);
    Likes().OnShowLikeUserList(startIndex, {this, &UILikeDetailWindow::RefreshLikeUser});
}

// Clones the template until the index exists. Rows are never removed, so a list that starts again
// reuses those ResetLikeInfo has hidden.
Ref<UILikeUserItem> UILikeDetailWindow::RowAt(int index) {
    while (likeUserItemList.Count() <= index)
        likeUserItemList.push_back(userItem->Clone(likeUserContent)->Get<UILikeUserItem>());
    return likeUserItemList[index];
}

void UILikeDetailWindow::RefreshLikeUser(const List<LikeUserInfo>& likeList) {
    const List<LikeUserInfo>& held = Likes().GetLikeUserInfoList();
    // Only the new page is drawn. With startIndex 20, an answer of 20 and 40 held, rows 20 to 39
    // are filled; the second bound keeps the index inside the held list if it is shorter than
    // that.
    for (int p = startIndex; p < startIndex + likeList.Count() && p < held.Count(); ++p) {
        const Ref<UILikeUserItem> row = RowAt(p);
        row->OwnNode().SetActive(true);
        row->Refresh(held[p]);
    }
    Vec2 size = likeUserContent->SizeDelta();
    size.y = itemHeight * float(likeUserItemList.Count());
    likeUserContent->SetSizeDelta(size);
    emptyItem->SetActive(held.empty());
    scroller->OwnNode().SetActive(!held.empty());
    RefreshLikeProgress();
    loveItem->Refresh();
    wating = false;
    // Moved on only after the loop, which still needs the old start. An empty answer leaves it
    // alone, so a later pull asks for the same place again.
    startIndex += likeList.Count();
    ShowLoading(false);
}

// The spinner turns only while it shows, so that a still window is not drawn again and again.
void UILikeDetailWindow::ShowLoading(bool shown) {
    // The old turn loops forever, so it has to be killed before another is started or the node is
    // hidden.
    Tweens::Kill(loadingImg);
    loadingImg->SetActive(shown);
    if (shown) Tweens::Rotate(loadingImg, -360, SpinSeconds).Ease(EEase::Linear).Loops(Tween::Forever);
}

void UILikeDetailWindow::RefreshLikeProgress() {
    PlayerInfoLogic& likes = Likes();
    const int claimed = likes.GetTodayLikeDiamond();
    const int most = likes.GetMaxLikeDiamond();
    // Claiming 30 of 50 gives 0.6. A maximum of 0 shows an empty bar instead of dividing by zero,
    // and a claim above the maximum stays at 1.
    likeProcessSlider->SetNormalizedValue(most > 0 ? std::clamp(float(claimed) / float(most), 0.f, 1.f) : 0.f);
    likeProcessText->SetLiteralText(Format("{}/{}", claimed, most));
    likeFullTipText->SetText(claimed < most ? "^text_heart_diamond_tip_1" : "^text_heart_diamond_tip_2");
}

void UILikeDetailWindow::RefreshAfterReward() {
    RefreshLikeProgress();
    loveItem->Refresh();
}

void UILikeDetailWindow::RefreshDiamond() {
    uiTopPanel->RefreshTopUI();
}

void UILikeDetailWindow::ResetLikeInfo() {
    startIndex = 0;
    // Position 1 is the top of the scroll view and 0 its end.
    scroller->SetVerticalPosition(1);
    for (const Ref<UILikeUserItem>& row : likeUserItemList) row->OwnNode().SetActive(false);
    AskForLikers();
}

void UILikeDetailWindow::OnClickDiamond() {
    uiTopPanel->PlayHideAnim();
    loveItem->OwnNode().SetActive(false);
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::like, {}, true,
                                                     {this, [this] {
                                                          loveItem->OwnNode().SetActive(true);
                                                          uiTopPanel->PlayShowAnim();
                                                      }});
}

// Only a pull upwards, well past the end, asks for more.
void UILikeDetailWindow::OnEndDrag(const PointerEvent& event) {
    if (wating || event.position.y < event.pressPosition.y) return;
    // The position falls below 0 past the end, and the hidden height turns that share into a
    // distance: -0.2 of 1000 hidden is 200 and asks for more, -0.1 is 100 and does not.
    const float pastEnd = -scroller->VerticalPosition() * scroller->HiddenSize().y;
    // A list that fits its view hides nothing, so the product above says nothing about the pull;
    // the finger's own travel is measured instead.
    const bool shortList = scroller->HiddenSize().y <= 0;
    if (shortList ? event.position.y - event.pressPosition.y <= PullForMore : pastEnd <= PullForMore) return;
    // Set before the request, so that further pulls are ignored until RefreshLikeUser clears it.
    wating = true;
    AskForLikers();
}

void UILikeDetailWindow::OnFrame() {
    UIWindow::OnFrame();
    ++m_frames;
    // The flag drops after the first restart, so later checks do not empty the list again.
    if (m_frames % DayCheckFrames == 0 && isNeedRefresh && Likes().HasLikeInfoExpire()) {
        Likes().RefreshLikeInfoAfterExpire();
        ResetLikeInfo();
        isNeedRefresh = false;
    }
    if (m_frames % BalanceFrames == 0) RefreshDiamond();
}

void UILikeDetailWindow::OnShowEffectObject() {
    UIWindow::OnShowEffectObject();
    loveItem->OwnNode().SetActive(true);
}

void UILikeDetailWindow::OnHideEffectObject() {
    UIWindow::OnHideEffectObject();
    loveItem->OwnNode().SetActive(false);
}

void UILikeDetailWindow::HandleEscape() {
    Hide();
}

} // namespace Zandrel
