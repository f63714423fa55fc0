/*
 * Runs the screen at the end of a chapter, from which the player reads on, restarts, goes home or
 * picks another book. `Show` finds the current book and derives `bookState`, which then steers the
 * labels, the costs, the role's picture and the layout. `ComplateChapterResFinished` builds on
 * that state, so `Show` has to come first; it lays the screen out, records a finished book and
 * starts the recommendations, which fly in and appear card by card. Reading on goes through
 * `m_LobbyBookInfoLogic`. `m_book` is null when the book's data is missing, so the handlers test
 * it.
 */
#include "game/storywindows/ending/UIBookEndingWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Delay.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/config/Texts.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/bonus/UIBonusRewardsWindow.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/social/feedback/UIGradeWindow.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/ending/UIEndRecommendItem.h"
#include "game/tester/AutoRunPanel.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr float RoleFadeTime = 0.5f, FlyTime = 0.5f, CardInterval = 0.1f, BackgroundGrowTime = 0.5f;
// The free-ticket activity is looked at once in this many frames.
constexpr int WatchEveryFrames = 10;
// Both ratios are height divided by width. A screen above `TallScreen` has room for the
// recommendations without scrolling.
constexpr float TallScreen = 1.5f, DesignRatio = 16.0f / 9.0f, ChapterEndBackgroundHeight = 1223;
constexpr float RecommendTopInset = 170, ShortScreenExtra = 260, RecommendHeight = 820;
constexpr char LikedSprite[] = "cover_btn_cover_favorites02", NotLikedSprite[] = "cover_btn_cover_favorites01";

// Without the activity's logic, tickets count as not free.
bool FreeTicketsRunning() {
    const auto& activity = LogicMgr::Get()->m_AllTicketFreeActLogic;
    return activity && activity->IsActivityEnable();
}

float ScreenRatio() {
    return UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH;
}

void SetSprite(const Ref<Image>& image, const std::string& name, EAtlasType atlas) {
    image->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(name, atlas));
}

/// The book's title in the current language; hidden until it has come, and when there is none.
void ShowTitle(const Ref<RawImage>& image, const std::string& globalName) {
    image->SetEnabled(false);
    const std::string path =
        UIBookIcon::ShownImagePath(globalName, EBookResUrlType::title, UserData().m_curLanguage.value());
    if (path.empty()) return;
    // The file may arrive after this function has returned, so the picture and the path are
    // captured by value.
    const auto show = [image, path] {
        const auto texture = ResLoader::LoadTexture(path);
        image->SetTexture(texture);
        image->SetEnabled(bool(texture));
    };
    if (const auto files = FileSystemMgr::Get()) files->LoadFileFromDiskAB(path, {image, show}, 255);
}

} // namespace

REGISTER_COMPONENT(UIBookEndingWindow)

void UIBookEndingWindow::OnCreated() {
    UIWindow::OnCreated();
    btnNext->onClick.Add(this, &UIBookEndingWindow::OnClickNextChapter);
    btnBack->onClick.Add(this, &UIBookEndingWindow::OnClickClose);
    btnHome->onClick.Add(this, &UIBookEndingWindow::OnClickSettingButton);
    btnLike->onClick.Add(this, &UIBookEndingWindow::OnClickLike);
    btnComments->onClick.Add(this, &UIBookEndingWindow::OnClickComments);
    btnReSet->onClick.Add(this, &UIBookEndingWindow::OnClickReset);
    bonusRewardFloat->onClick.Add(this, &UIBookEndingWindow::OnClickBonusRewardFloat);
    exclusiveGiftFloat->onClick.Add(this, &UIBookEndingWindow::OnClickExclusiveGift);
    // Cards are cloned from this one, which itself must not appear in the list.
    cardTemplate->SetActive(false);
    SetSprite(imgResetTicket, "shop_btn_ticket1", EAtlasType::Lobby);
}

void UIBookEndingWindow::ShowWindow() {
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>()) floats->HideAllFloat();
    Show();
}

void UIBookEndingWindow::Show() {
    UIWindow::Show();
    m_book = BookData().GetBookDataById(UserData().m_iCurBookId);
    payFrame->RefreshDiamondLabel();
    // Without its data the window still opens and raises `OnShowWindow`, but nothing is filled in
    // and the buttons that need a book do nothing.
    if (!m_book) {
        Log::Error("书籍信息不存在 bookId ={0}", UserData().m_iCurBookId);
    } else {
        InitBaseInfo();
        // The steps below read `bookState`, so it is set before them. `InitBaseInfo` runs earlier
        // still because `RefreshStateLabels` overwrites its preview title when no chapter follows.
        InitBookState();
        RefreshResetCost();
        RefreshStateLabels();
        mCurActor = PlaceEndingRole(roleAvatarImage);
        // The role is placed in any state, but the picture shows only when another chapter
        // follows.
        roleAvatarImage->SetActive(bookState == EBookState::ChapterEnd);
        avatarWash->SetActive(bookState == EBookState::ChapterEnd);
        m_bIsInit = true;
        RefreshBonusRewardFloatShow();
        RefreshExclusiveBtnShow();
    }
    OnShowWindow();
}

// Draws the player's role through the ending camera into a texture and fades it into the given
// picture. The congratulation window uses it too. With no reader, role manager or role the picture
// stays disabled and the result is empty, so callers test the actor before hiding it.
Ref<Actor> UIBookEndingWindow::PlaceEndingRole(const Ref<RawImage>& picture) {
    const auto reader = BookReaderMgr::Get();
    const Ref<BookRoleMgr> roles = reader ? reader->roleMgr.Get() : Ref<BookRoleMgr>();
    picture->SetEnabled(false);
    if (!roles) return {};
    const Ref<Actor> actor = roles->LoadMainPlayerByBookEnding();
    if (!actor) return {};
    if (actor->IsMan())
        roles->SetBookEndingCameraMan();
    else
        roles->SetBookEndingCameraNormal();
    roles->SetBookEndingCameraPos(reader->IsStaticRoleBook() ? -0.3f : 0);
    picture->SetTexture(roles->BookEndingTexture());
    picture->SetEnabled(true);
    // A square with the screen's height as its side: on a 1080 by 1920 screen it is 1920 wide and
    // reaches past both edges.
    picture->GetNode()->SetSize({UI::SCREEN_HEIGHT, UI::SCREEN_HEIGHT});
    // The fade runs from the current alpha, so it has to start at nothing.
    picture->SetAlpha(0);
    Tweens::Fade(picture, 1, RoleFadeTime);
    return actor;
}

void UIBookEndingWindow::InitBaseInfo() {
    const auto record = m_book->GetReadRecord();
    const auto chapter = record ? m_book->GetChapter(record->m_iCurChapterId) : nullptr;
    // The preview text belongs to the chapter in the reading record. Without a record, a chapter
    // or a text, the summary is hidden and the title just announces the next chapter.
    const bool hasPreview = chapter && !chapter->m_sNextDiscribe.empty();
    labSummary->SetActive(hasPreview);
    if (hasPreview) labSummary->SetText(chapter->m_sNextDiscribe);
    labPriview->SetText(
        TextInCase(hasPreview ? "^text_preview_title" : "^text_next_chapter", EMulTextType::FirstUpper));
    // A book already liked has no like button here, so the picture can start as not liked.
    btnLike->SetActive(!m_book->IsLike());
    SetSprite(imageLike, NotLikedSprite, EAtlasType::Lobby);
    ShowTitle(titleImage, m_book->m_sGlobalName);
}

void UIBookEndingWindow::InitBookState() {
    // Chapter 5 of 10 is a chapter's end. Chapter 10 of 10 is finished if the book is marked as
    // ended, and otherwise waits for more chapters.
    if (m_book->GetCurChapterOrderNum() < m_book->m_iChapterCount)
        bookState = EBookState::ChapterEnd;
    else
        bookState = m_book->m_iIsUpdate == EBookUpdateType::TheEnd ? EBookState::Finished : EBookState::ToBeContinue;
}

void UIBookEndingWindow::RefreshStateLabels() {
    const bool next = bookState == EBookState::ChapterEnd;
    labEnding->SetText(next ? "^text_next_chapter" : "^text_back_home");
    if (bookState == EBookState::ToBeContinue) {
        labPriview->SetActive(true);
        labPriview->SetText(TextInCase("^text_to_be_continue2", EMulTextType::FirstUpper));
    } else if (bookState == EBookState::Finished) {
        labPriview->SetText(TextInCase("^text_finished", EMulTextType::FirstUpper));
    } else {
        // The text set by `InitBaseInfo` stays as it is in this state.
        labPriview->SetActive(true);
    }
    costPanel->SetActive(next);
    if (!next) {
        labSummary->SetActive(false);
        // Nothing can be bought when no chapter follows, so the price panels go as well as the
        // summary.
        for (const Ref<Node>& panel : {panelDayPass, panelTicket, panelVideo}) panel->SetActive(false);
    } else {
        RefreshNextChapterCost();
    }
}

// Picks how the next chapter is paid for, in order of precedence: free by book or activity, then
// the diamond price of a chapter sold outright, then a ticket or a video in its place.
void UIBookEndingWindow::RefreshNextChapterCost() {
    if (!m_book || bookState != EBookState::ChapterEnd) return;
    const auto logic = LogicMgr::Get();
    // Cleared first because only the last branch sets it, and the video panel below follows it in
    // the other branches too.
    m_bIsVideoTicket = false;
    const bool hasDayPass = m_book->HasDayPass();
    const bool isFree =
        (logic->m_FreeBookLogic && logic->m_FreeBookLogic->IsFreeBook(m_book->m_iId)) || FreeTicketsRunning();
    if (isFree) {
        panelTicket->SetActive(true);
        imgLine->SetActive(true);
        SetSprite(imgIcon, "shop_btn_ticket1", EAtlasType::Lobby);
        txtCost->SetText("1");
    } else if (m_book->IsChaperBuyOut()) {
        const int price = m_book->GetCurrentChapterConfig(EBuyoutConfigType::CurrentPrice);
        // No price is shown for a chapter that costs nothing or is already unlocked.
        panelTicket->SetActive(price != 0 && !logic->m_LobbyBookInfoLogic->IsCurrentChapterUnlock(m_book, 0));
        imgLine->SetActive(false);
        SetSprite(imgIcon, "shop_btn_diamonds1", EAtlasType::Lobby);
        txtCost->SetText("{0}", price);
    } else {
        // A video stands in only when there is no day pass and no ticket but a video is left. With
        // 0 tickets and 2 videos the video panel shows; with 0 and 0 the ticket panel does.
        m_bIsVideoTicket = !hasDayPass && UserData().GetTicket() <= 0 && UserData().GetVideoTicketRemainCount() >= 1;
        SetSprite(imgIcon, "shop_btn_ticket1", EAtlasType::Lobby);
        panelTicket->SetActive(!m_bIsVideoTicket);
        imgLine->SetActive(hasDayPass);
        txtCost->SetText("1");
    }
    panelDayPass->SetActive(false);
    panelVideo->SetActive(m_bIsVideoTicket);
}

void UIBookEndingWindow::RefreshResetCost() {
    const auto logic = LogicMgr::Get();
    // A restart shows a cost from the second chapter on, unless the book, its way of sale or the
    // activity makes tickets unnecessary. When it is not charged, both panels below are hidden.
    const bool charged = !logic->m_LobbyBookInfoLogic->IsFreeTicket(m_book, 0, true) && !m_book->IsChaperBuyOut() &&
                         !FreeTicketsRunning() && m_book->GetCurChapterOrderNum() >= 2;
    const bool byVideo = UserData().GetTicket() < 1 && UserData().GetVideoTicketRemainCount() >= 1;
    panelResetVideo->SetActive(charged && byVideo);
    panelResetTicket->SetActive(charged && !byVideo);
}

// Redraws what depends on tickets being free, for the moments when the activity starts or ends
// while the screen is up.
void UIBookEndingWindow::UpdateTicketState() {
    if (!m_book) return;
    RefreshStateLabels();
    RefreshResetCost();
    RefreshNextChapterCost();
}

void UIBookEndingWindow::ComplateChapterResFinished() {
    Layout();
    // The book has to be recorded before the recommendations are built, because they count the
    // finished books to tell whether this is the first.
    if (m_book) AddToFinishedBooks();
    AutoRunPanel::Finished = true;
    RecommendBook();
    if (Constant::autoPlayType == EAutoPlay::All) OnClickNextChapter();
    RefreshNextChapterCost();
}

void UIBookEndingWindow::AddToFinishedBooks() {
    if (bookState != EBookState::Finished) return;
    List<int>& finished = BookData().m_listFinishReadingBooks;
    // Both the end of the chapter and the close button come through here, so the book is added
    // only if it is not listed yet.
    if (!finished.Contains(m_book->m_iBigBookId)) finished.push_back(m_book->m_iBigBookId);
}

void UIBookEndingWindow::Layout() {
    const float ratio = ScreenRatio();
    const bool chapterEnd = bookState == EBookState::ChapterEnd;
    const bool tall = ratio > TallScreen;
    const List<int>& notches = UI::Get()->GetNotchHeight();
    // The notch is taken off only for a panel tagged as fixed to the top, and only when a notch
    // height is known.
    const float notch = dynamicPanel->Tag() == "FixTop" && !notches.empty() ? float(notches[0]) : 0;
    // Wide screens shrink the panel at a chapter's end: a ratio of 1.4 gives 1.4 / 1.778, about
    // 0.79.
    dynamicPanel->SetLocalScale(chapterEnd && ratio <= TallScreen ? ratio / DesignRatio : 1);
    // A growth still running from an earlier layout would go on changing the size set below.
    Tweens::Kill(background);
    if (chapterEnd) {
        // Anchored along the bottom edge: the width follows the parent and the height is fixed.
        background->SetAnchors({0, 0}, {1, 0});
        background->SetSizeDelta({0, ChapterEndBackgroundHeight});
    } else {
        // Stretched over the whole parent, then grown until it is 600 taller than that.
        background->SetAnchors({0, 0}, {1, 1});
        Tweens::SizeDelta(background, {0, 600}, BackgroundGrowTime);
    }
    // What is left of the screen above the recommendations, which begin below it.
    const float height = chapterEnd ? UI::SCREEN_HEIGHT - notch
                         : tall     ? UI::SCREEN_HEIGHT - RecommendTopInset - notch - RecommendHeight
                                    : UI::SCREEN_HEIGHT + ShortScreenExtra - notch - RecommendHeight;
    // With a notch of 80, a chapter's end on a screen 1920 high gives 1920 - 80 = 1840, and a tall
    // screen with recommendations 1920 - 170 - 80 - 820 = 850. A short screen 1440 high gives 1440
    // + 260 - 80 - 820 = 800.
    dynamicPanel->SetSize({dynamicPanel->Size().x, height});
    // Scrolling is needed only on short screens with recommendations, where the extra height
    // pushes the content past the screen.
    const bool locked = tall || chapterEnd;
    mainScroll->SetVertical(!locked);
    mainScroll->SetVerticalPosition(1);
    for (const Ref<Node>& bg : recommendBg) bg->SetActive(locked);
}

void UIBookEndingWindow::OnFrame() {
    UIWindow::OnFrame();
    if (++m_frames % WatchEveryFrames == 0) WatchFreeTickets();
}

// Notices the activity starting or ending while the screen is up, and redraws the costs once for
// each change it catches. When the activity is first seen running, `beforeIntoFreeTicket` is set
// and the costs turn free; the next check sets `hasIntoFreeTicket`; the first check after the end
// turns the costs back and clears that flag.
void UIBookEndingWindow::WatchFreeTickets() {
    const auto& act = LogicMgr::Get()->m_AllTicketFreeActLogic;
    if (!act || !act->HasFreeAct()) return;
    const bool enabled = FreeTicketsRunning();
    if (act->IsActivitiShow() && !beforeIntoFreeTicket) {
        if (enabled) {
            beforeIntoFreeTicket = true;
            UpdateTicketState();
        }
    } else if (!enabled && hasIntoFreeTicket) {
        UpdateTicketState();
        hasIntoFreeTicket = false;
    } else if (enabled) {
        hasIntoFreeTicket = true;
    }
}

void UIBookEndingWindow::RefreshDiamond() {
    payFrame->RefreshDiamondLabel();
}

void UIBookEndingWindow::RefreshBonusRewardFloatShow() {
    const auto& bonus = LogicMgr::Get()->m_BonusRewardLogic;
    bonusRewardFloat->SetActive(bonus && bonus->IsOpen());
    const Ref<Node> icon = bonusRewardFloat->GetNode();
    // This method runs on showing and whenever effects are switched on or off, so the previous
    // wobble is stopped before another can start on the same icon.
    Tweens::Kill(icon);
    if (bonus && bonus->IsHaveFinished()) {
        // One round takes 0.15 + 0.3 + 0.15 seconds of rocking and a second of rest, 1.6 in all,
        // and repeats until it is killed.
        Sequence::Start(icon)
            .Append(Tweens::Rotate(icon, 8, 0.15f))
            .Append(Tweens::Rotate(icon, -8, 0.3f))
            .Append(Tweens::Rotate(icon, 0, 0.15f))
            .Wait(1)
            .Loops(Tween::Forever);
    } else {
        // A wobble may have been stopped halfway, so the icon is set upright again. Its depth
        // scale is kept.
        icon->SetLocalScale(Vec3{1, 1, icon->LocalScale().z});
        icon->SetLocalRotation({});
    }
}

void UIBookEndingWindow::RefreshExclusiveBtnShow() {
    const auto& gift = LogicMgr::Get()->m_ExclusiveGiftLogic;
    exclusiveGiftFloat->SetActive(gift && gift->IsEnable());
}

void UIBookEndingWindow::OnShowEffectObject() {
    UIWindow::OnShowEffectObject();
    RefreshBonusRewardFloatShow();
    for (const Ref<Node>& effect : objEffects) effect->SetActive(true);
}

void UIBookEndingWindow::OnHideEffectObject() {
    UIWindow::OnHideEffectObject();
    RefreshBonusRewardFloatShow();
    for (const Ref<Node>& effect : objEffects) effect->SetActive(false);
}

void UIBookEndingWindow::OnClickNextChapter() {
    if (!m_book) return;
    // The same button reads "back home" when no chapter follows, so it then closes the screen.
    if (bookState != EBookState::ChapterEnd) {
        OnClickClose();
    } else {
        const auto logic = LogicMgr::Get()->m_LobbyBookInfoLogic;
        if (m_book->IsChaperBuyOut()) {
            logic->HandleChapterBuyOut(m_book, m_book->m_exposureData, "", true);
        } else {
            // The ticket logic calls back with the kind of ticket used, and only then does
            // `PlayBook` start the reading. A chapter sold outright goes through its own purchase
            // instead.
            logic->HandleConsumeTicketLogic(m_book, {this, [this](ETicketType type) { PlayBook(int(type)); }}, true);
            AutoRunPanel::Finished = false;
        }
        // Tells the lobby's logic that the player is reading on; `OnClickClose` takes it back.
        logic->enterNextChapter = true;
    }
    TATools::SendBtnClick("end_next_chapter");
}

void UIBookEndingWindow::PlayBook(int ticketType) {
    if (m_book)
        LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(m_book, m_book->m_exposureData, "",
                                                           static_cast<ETicketType>(ticketType));
}

void UIBookEndingWindow::OnClickClose() {
    // A finished book is recorded here as well, in case the player leaves before
    // `ComplateChapterResFinished` has run.
    if (m_book) AddToFinishedBooks();
    LogicMgr::Get()->m_LobbyBookInfoLogic->enterNextChapter = false;
    // Set before the lobby is loaded, so that it is in place when the lobby starts.
    DataCenter::Get()->m_bIsFromStoryReturn = true;
    StopDayPassTime();
    Scenes::Load(EnumName(EDomain::Lobby));
}

void UIBookEndingWindow::HandleEscape() {
    OnClickClose();
}

void UIBookEndingWindow::OnClickSettingButton() {
    TATools::SendBookHomeBtn();
    // The home button closes the reader's book, and the screen is then hidden; unlike
    // `OnClickClose`, it loads no scene itself.
    if (const auto reader = BookReaderMgr::Get()) reader->CloseReadBookLogic();
    Hide();
    if (const auto& bonus = LogicMgr::Get()->m_BonusRewardLogic) bonus->mLastUpdateNewBookTaskId = 0;
}

void UIBookEndingWindow::OnClickLike() {
    if (!m_book || m_book->IsLike()) return;
    // The answer comes later, so the callback holds the book that was liked, whatever `m_book` is
    // by then.
    const auto book = m_book;
    BookData().LikeBook(book->m_iId, true,
                        {this, [this, book](int result, int firstCollect) {
                             book->GiveLikeFinishedSync(result, firstCollect, FavouriteChannel::chapter_end);
                             // A result of 0 means the like was accepted; any other keeps the
                             // picture as not liked.
                             SetSprite(imageLike, result == 0 ? LikedSprite : NotLikedSprite, EAtlasType::Lobby);
                         }});
}

void UIBookEndingWindow::OnClickComments() {
    if (m_book)
        UI::Get()->GetWindow<UICommentBookWindow>()->ShowWindow(m_book->m_iId, ECommentFromType::ChapterEnd, 0, {});
}

// Restarts the chapter just read, choosing the payment in the same order as the next chapter: free
// at once, then the outright purchase, then tickets or a video.
void UIBookEndingWindow::OnClickReset() {
    if (!m_book) return;
    const auto logic = LogicMgr::Get()->m_LobbyBookInfoLogic;
    const int chapterId = m_book->GetCurChapterId();
    if (logic->IsFreeTicket(m_book, chapterId, true) || FreeTicketsRunning()) return Restart(0);
    if (m_book->IsChaperBuyOut()) return logic->HandleChapterBuyOut(m_book, m_book->m_exposureData, "", true);
    logic->HandleConsumeTicketLogic(
        m_book,
        {this,
         [this](ETicketType type) {
             // A restart paid by video goes ahead without a question and passes 1 as its type.
             // With other tickets the player confirms first, and the type is 0.
             if (type == ETicketType::Video) return Restart(1);
             Dialogs::Confirm("^text_reset_chapter_title", "^text_reset_chapter_tips", {this, [this] { Restart(0); }});
         }},
        true);
}

void UIBookEndingWindow::Restart(int type) {
    // Held by the callback, so the book opened afterwards is the one that was restarted.
    const auto book = m_book;
    BookData().RestartChapter(book, book->GetCurChapterId(), type,
                              {this, [this, book] {
                                   // Reading starts only once the restart has been answered, so
                                   // the chapter is not opened in its old state.
                                   LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, book->m_exposureData, "",
                                                                                      ETicketType::Normal);
                               }});
}

void UIBookEndingWindow::OnClickBonusRewardFloat() {
    UI::Get()->GetWindow<UIBonusRewardsWindow>()->ShowWindow({});
    TATools::SendBonusRewardsClick(1);
    TATools::SendBtnClick("hidden_reward_icon");
}

void UIBookEndingWindow::OnClickExclusiveGift() {
    if (const auto gift = LogicMgr::Get()->m_ExclusiveGiftLogic) gift->ShowWindow(EGiftSourceType::Book_Ending, {});
}

void UIBookEndingWindow::Hide() {
    // The actor comes from the reader's role manager and is not part of this window, so hiding the
    // window alone would leave it visible.
    if (mCurActor) mCurActor->SetVisible(false);
    UIWindow::Hide();
    StopDayPassTime();
}

void UIBookEndingWindow::SetDayPassTime() {
    // One countdown at a time: a second call replaces the running timer.
    StopDayPassTime();
    m_dayPassTimer = Delay::Every(0, 1, {this, [this] {
                                             if (!m_book || !m_book->HasDayPass()) {
                                                 // Once the pass has run out the price is worked out
                                                 // again without it, and the timer stops itself.
                                                 RefreshNextChapterCost();
                                                 return StopDayPassTime();
                                             }
                                             // Measured against the server's time, so a wrong
                                             // clock on the device does not shift the countdown.
                                             const int left = m_book->m_dayPass->expireDate - UtilTime::GetServerTime();
                                             labDayPassTime->SetText(UtilString::ConvertSeconds(left, 2));
                                         }});
}

void UIBookEndingWindow::StopDayPassTime() {
    m_dayPassTimer.Cancel();
}

void UIBookEndingWindow::AllowRatedAppRes(int allowShow) {
    if (allowShow == 1) UI::Get()->GetWindow<UIGradeWindow>()->ShowWindow({});
}

// The recommendations

void UIBookEndingWindow::RecommendBook() {
    // While the book still has a next chapter, other books are not offered.
    SetMoreBanner(bookState != EBookState::ChapterEnd);
}

void UIBookEndingWindow::SetMoreBanner(bool visible) {
    recommendBooks = visible ? GetRecomdBooks() : List<RecomandBookData>();
    const bool shows = !recommendBooks.empty();
    panelRecommend->SetActive(shows);
    // Stands in for the recommendations when there are none to show at the end of a book; at a
    // chapter's end both are hidden.
    objTextDesc->SetActive(!shows && visible);
    if (!shows) return;
    // Unless this is the first book finished and the extra has not been recorded yet, the
    // recommendations fly in at once.
    if (!CheckIsFirstEndReading() || UserData().m_iIsTriggerChapterEndExtra) return FlyToTop(false);
    // Parked a screen's height below until the reply to the request arrives; its handler records
    // the extra and calls `FlyToTop`.
    animNode->SetAnchoredPosition({0, -UI::SCREEN_HEIGHT});
    HttpMsgReq::SendOneTimeGift(3);
}

List<UIBookEndingWindow::RecomandBookData> UIBookEndingWindow::GetRecomdBooks() const {
    List<RecomandBookData> books;
    const auto current = BookData().GetBookDataById(UserData().m_iCurBookId);
    // A current book without tags gets no recommendations, and candidates without tags are left
    // out below. The tags are only tested for being there, not compared.
    if (!current || current->m_sTags.empty()) return books;
    for (const int id : BookData().m_listChapterEndBook) {
        const auto book = BookData().GetBookDataById(id, true);
        if (book && !book->m_sTags.empty()) books.push_back({id});
    }
    return books;
}

bool UIBookEndingWindow::CheckIsFirstEndReading() const {
    // The book just finished is already in the list, so a count of 1 still means the first.
    return BookData().m_listFinishReadingBooks.Count() < 2;
}

List<int> UIBookEndingWindow::GetBookIds() const {
    List<int> ids;
    for (const RecomandBookData& book : recommendBooks) ids.push_back(book.bookId);
    return ids;
}

void UIBookEndingWindow::FlyToTop(bool isFirstEndReading) {
    mainScroll->SetVerticalPosition(1);
    for (const Ref<Node>& node : {btnBack->GetNode(), btnReSet->GetNode(), txtMoreStories->GetNode()})
        node->SetActive(!isFirstEndReading);
    Tweens::Fade(titleImage, isFirstEndReading ? 0 : 1, FlyTime);
    Tweens::Fade(statusGroup->Get<Group>(), isFirstEndReading ? 0 : 1, FlyTime);
    // The slide starts from a full screen below, wherever an earlier flight or the wait for the
    // reply left the node.
    animNode->SetAnchoredPosition({0, -UI::SCREEN_HEIGHT});
    txtMoreStories->SetAlpha(0);
    // The heading fades in and the cards start to appear only when the slide has landed, so they
    // are not seen moving with the panel.
    Tweens::SlideY(animNode, 0, FlyTime).Ease(EEase::OutCubic).OnComplete({this, [this, isFirstEndReading] {
                                                                               Tweens::Fade(txtMoreStories, 1, FlyTime);
                                                                               StartRoutine(
                                                                                   ShowBook(isFirstEndReading));
                                                                           }});
}

// Fills the cards one after another, reusing those of an earlier showing before it clones more.
// `i` is the place in the recommendations and `shown` the place among the cards: if the second of
// three books has no data, the third goes into the second card but is still given index 2.
Routine UIBookEndingWindow::ShowBook(bool isFirstEndReading) {
    int shown = 0;
    for (int i = 0; i < recommendBooks.Count(); ++i) {
        const int bookId = recommendBooks[i].bookId;
        if (!BookData().GetBookDataById(bookId, true)) continue;
        if (shown < m_lstGoRecommendBooks.Count()) {
            m_lstGoRecommendBooks[shown]->SetActive(true);
            m_lstGoRecommendBooks[shown]->InitData(this, i, bookId, EBookCoverType::EndRecommend, false);
        } else {
            const auto card = cardTemplate->Clone(content)->Get<UIEndRecommendItem>();
            card->SetActive(true);
            card->InitData(this, i, bookId, EBookCoverType::EndRecommend, isFirstEndReading);
            m_lstGoRecommendBooks.push_back(card);
        }
        // The badge belongs to the first recommendation; if that book is skipped, no other card
        // takes it over.
        if (i == 0) m_lstGoRecommendBooks[shown]->ShowFreeBadge(isFirstEndReading);
        ++shown;
        // The pause makes the cards come in one by one: five of them take half a second.
        co_await Seconds(CardInterval);
    }
    // Cards left from a longer list are hidden: with five cards and three books now, those at 3
    // and 4 go.
    for (int k = shown; k < m_lstGoRecommendBooks.Count(); ++k) m_lstGoRecommendBooks[k]->SetActive(false);
}

} // namespace Zandrel
