/*
 * Drives the row of buttons for one book and keeps its like count, heart and flag up to date.
 * SetProperty supplies the book, and the click handlers do nothing until there is one. A favourite
 * tap changes the book at once, while m_pendingBook and a named delay hold back the confirmation.
 * ConfirmFavorite ends that wait from the timer, a change of book or the panel's destruction.
 * Favourite events from elsewhere redraw the count and heart.
 */
#include "game/lobby/details/LobbyBookBtnFuncPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/details/UIChapterResetWindow.h"
#include "game/lobby/details/UILanguageBookInnerSetWindow.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto ConfirmName = "ConfirmFavorite";

} // namespace

REGISTER_COMPONENT(LobbyBookBtnFuncPanel)

void LobbyBookBtnFuncPanel::OnCreated() {
    btnFavorites->onClick.Add(this, &LobbyBookBtnFuncPanel::OnFavoritesBtnClick);
    btnComment->onClick.Add(this, &LobbyBookBtnFuncPanel::OnClickComment);
    btnReset->onClick.Add(this, &LobbyBookBtnFuncPanel::OnResetClick);
    btnLanguage->onClick.Add(this, &LobbyBookBtnFuncPanel::OnClickLanguage);
    EventComponent::Get()->Subscribe(BookFavoriteEventArgs::EventId, {this, &LobbyBookBtnFuncPanel::BookFavoriteEvent});
}

void LobbyBookBtnFuncPanel::OnDestroyed() {
    // The delay belongs to this panel, so a tap still waiting is confirmed here instead of being
    // left to the timer.
    ConfirmFavorite();
    // The event component can be gone before the panel, and then there is nothing to unsubscribe
    // from.
    if (const auto events = EventComponent::Get())
        events->Unsubscribe(BookFavoriteEventArgs::EventId, {this, &LobbyBookBtnFuncPanel::BookFavoriteEvent});
}

void LobbyBookBtnFuncPanel::SetProperty(Shared<DataOfficialBook> bookInfo, Action<> restartCall, bool isDetailPanel) {
    // Showing the same book object again leaves its timer running, so a plain refresh does not
    // split a run of taps into two confirmations.
    if (m_pendingBook && m_pendingBook != bookInfo) ConfirmFavorite();
    m_bookInfo = std::move(bookInfo);
    m_restartCall = std::move(restartCall);
    btnReset->SetActive(isDetailPanel);
    RefreshFlag();
    RefreshFavorite();
}

void LobbyBookBtnFuncPanel::RefreshFlag() {
    // The flag names the edition on show, not the game's language: both differ once a book is read in another.
    if (!m_bookInfo) return;
    // The language's number is part of the sprite name: a value of 3 asks for cover_btn_country3.
    const auto name = Concat("cover_btn_country", int(m_bookInfo->m_language));
    imgNationalFlag->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::Lobby));
}

void LobbyBookBtnFuncPanel::RefreshFavorite() {
    if (!m_bookInfo) return;
    labLikeCount->SetLiteralText(UtilString::GetSimpleNumber(m_bookInfo->m_iBookLike));
    const auto sprite = m_bookInfo->IsLike() ? "cover_btn_cover_favorites02" : "cover_btn_cover_favorites01";
    imgFavorites->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::Lobby));
}

void LobbyBookBtnFuncPanel::OnFavoritesBtnClick() {
    if (!m_bookInfo) return;
    if (m_pendingBook && m_pendingBook != m_bookInfo) ConfirmFavorite();
    m_bookInfo->OnClickFavoritesAsync(FavouriteChannel::cover);
    m_pendingBook = m_bookInfo;
    // Each tap restarts the wait: taps at 0, 0.6 and 1.2 seconds lead to one confirmation at 2.2
    // seconds.
    Delay::Cancel(this, ConfirmName);
    Delay::After(FavoriteSettle, {this, &LobbyBookBtnFuncPanel::ConfirmFavorite}, ConfirmName);
}

void LobbyBookBtnFuncPanel::ConfirmFavorite() {
    // When called early, this stops the timer from firing again later.
    Delay::Cancel(this, ConfirmName);
    // The field is emptied before the call, so a second call finds no book and does nothing.
    if (const auto book = std::exchange(m_pendingBook, nullptr)) book->ConfirmFavoritesAsync();
}

void LobbyBookBtnFuncPanel::BookFavoriteEvent(Ref<Object>, const GameEventArgs& args) {
    const auto& favorite = args.As<BookFavoriteEventArgs>();
    // Compared by m_iBigBookId, so an event that carries another object with the same id also
    // counts. The figures shown still come from m_bookInfo, not from the event.
    if (m_bookInfo && favorite.bookInfo && favorite.bookInfo->m_iBigBookId == m_bookInfo->m_iBigBookId)
        RefreshFavorite();
}

void LobbyBookBtnFuncPanel::OnClickComment() {
    if (!m_bookInfo) return;
    UI::Get()->GetWindow<UICommentBookWindow>()->ShowWindow(m_bookInfo->m_iId, ECommentFromType::BookDetails, 0, {});
    TATools::SendGotoComment(m_bookInfo->m_sName, m_bookInfo->m_iId);
}

void LobbyBookBtnFuncPanel::OnResetClick() {
    if (!m_bookInfo) return;
    // The restart action is handed on here, and the reset window runs it once a reset has gone
    // through.
    UI::Get()->GetWindow<UIChapterResetWindow>()->ShowWindow(m_bookInfo->m_iId, m_restartCall);
    TATools::SendResetBtn(m_bookInfo->m_sName, m_bookInfo->m_iId);
}

void LobbyBookBtnFuncPanel::OnClickLanguage() {
    if (!m_bookInfo) return;
    UI::Get()->GetWindow<UILanguageBookInnerSetWindow>()->ShowWindow(m_bookInfo,
                                                                     {this, &LobbyBookBtnFuncPanel::OnLanguageChanged});
}

void LobbyBookBtnFuncPanel::OnLanguageChanged() {
    // Runs when the player has confirmed another language. Only in the lobby is the book's id left
    // with the lobby logic.
    if (m_bookInfo && LevelStartor::Get()->domain == EDomain::Lobby)
        LogicMgr::Get()->m_LobbyBookInfoLogic->bannerEnterBook = m_bookInfo->m_iBigBookId;
}

} // namespace Zandrel
