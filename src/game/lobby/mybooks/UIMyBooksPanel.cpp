/*
 * Draws a short shelf from one of two book lists held in the player's book data. A tab click
 * stores the chosen type and redraws; the redraw copies the list, cuts it to the limit and fills a
 * pool of cover cards cloned from one hidden template. Cards are never destroyed here, only
 * switched off when the list is shorter. An empty list brings up a placeholder instead.
 */
#include "game/lobby/mybooks/UIMyBooksPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/lobby/mybooks/UIMyBooksWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/profile/UIProfileBookPlace.h"
#include "game/profile/UIProfileCover.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto ChosenColor = "#ffffff", OtherColor = "#876987";

Color ColorOf(std::string_view hex) {
    Color color;
    ParseValue(hex, color);
    return color;
}

// Takes the width from the title's present text, so it must run after that text is set.
void FitLine(const Ref<Node>& line, const Ref<Label>& title) {
    line->SetSize({title->PreferredWidth(), line->Size().y});
}

} // namespace

REGISTER_COMPONENT(UIMyBooksPanel)

void UIMyBooksPanel::OnCreated() {
    uiProfileCover->SetActive(false);
    btnFavorite->onClick.Add(this, &UIMyBooksPanel::OnClickFavorite);
    btnHistory->onClick.Add(this, &UIMyBooksPanel::OnClickHistory);
    btnMore->onClick.Add(this, &UIMyBooksPanel::OnClickMore);
}

void UIMyBooksPanel::InitPanel() {
    OnClickFavorite();
}

void UIMyBooksPanel::OnClickFavorite() {
    Choose(EBookCoverType::Favorite);
}

void UIMyBooksPanel::OnClickHistory() {
    Choose(EBookCoverType::ContinueReading);
}

void UIMyBooksPanel::Choose(EBookCoverType type) {
    // Choosing the current tab again does nothing, neither scrolling back nor redrawing; new data
    // for the same tab needs a direct call of RefreshPanel.
    if (bookCoverType == type) return;
    bookCoverType = type;
    // Brings the row back to its sideways start and keeps its height.
    CoverContent->SetLocalPosition({0, CoverContent->LocalPosition().y, 0});
    RefreshPanel();
}

void UIMyBooksPanel::RefreshPanel() {
    const DataCenterBook& data = BookData();
    // The titles count the whole lists, before the cut: twelve favourites show "(12)" above five
    // covers.
    txtFavorite->SetLiteralText(Text("^text_favorite_books") + Format("({0})", data.m_listFavoriteBooks.Count()));
    txtHistory->SetLiteralText(Text("^text_history") + Format("({0})", data.m_listContinueReadingBooks.Count()));
    FitLine(imgLineFavorite, txtFavorite);
    FitLine(imgLineHistory, txtHistory);

    const bool history = bookCoverType == EBookCoverType::ContinueReading;
    const bool favourites = bookCoverType == EBookCoverType::Favorite;
    if (history) {
        // The history keeps the latest book last.
        books = List<int>(data.m_listContinueReadingBooks.rbegin(), data.m_listContinueReadingBooks.rend());
    } else if (favourites) {
        books = data.m_listFavoriteBooks;
    }
    // Before a tab is chosen the type is neither of the two, so the lines and colours stay as they
    // are and the book list stays empty.
    if (history || favourites) {
        imgLineHistory->SetActive(history);
        imgLineFavorite->SetActive(favourites);
        txtFavorite->SetColor(ColorOf(favourites ? ChosenColor : OtherColor));
        txtHistory->SetColor(ColorOf(history ? ChosenColor : OtherColor));
        // Must follow the reversal: of seven books in the history this keeps the five latest,
        // while cutting first would keep the five oldest.
        if (books.Count() > MaxCovers) books.resize(MaxCovers);
    }

    for (int i = 0; i < books.Count(); ++i) {
        if (i < profileCovers.Count()) {
            // Off and on again, so that the card plays its appearance once more.
            profileCovers[i]->GetNode()->SetActive(false);
            profileCovers[i]->GetNode()->SetActive(true);
        } else {
            const Ref<Node> made = uiProfileCover->Clone(CoverContent);
            made->SetActive(true);
            // The loop climbs by one and adds a card only when the pool ends at i, so the new card
            // lands at index i and the access below is valid. The pool never outgrows MaxCovers.
            profileCovers.push_back(made->Get<UIProfileCover>());
        }
        profileCovers[i]->RefreshShow(i, books, bookCoverType);
    }
    // Cards left from a longer list are hidden and wait for reuse: going from five books to two
    // switches off indices 2 to 4.
    for (int i = books.Count(); i < profileCovers.Count(); ++i) profileCovers[i]->GetNode()->SetActive(false);

    uiProfileBookPlace->GetNode()->SetActive(books.empty());
    if (books.empty()) {
        uiProfileBookPlace->m_eBookCoverType = bookCoverType;
        uiProfileBookPlace->RefreshTextContent();
    }
}

void UIMyBooksPanel::OnClickMore() {
    UI::Get()->GetWindow<UIMyBooksWindow>()->ShowWindow(bookCoverType);
}

} // namespace Zandrel
