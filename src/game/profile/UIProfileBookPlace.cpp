/*
 * Picks the placeholder text by the shelf's kind, once at the start and again on each call of
 * RefreshTextContent, so code that changes m_eBookCoverType later must call it for the text to
 * follow.
 */
#include "game/profile/UIProfileBookPlace.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(UIProfileBookPlace)

void UIProfileBookPlace::OnStarted() {
    RefreshTextContent();
}

void UIProfileBookPlace::RefreshTextContent() {
    switch (m_eBookCoverType) {
        case EBookCoverType::MyBooks:
        case EBookCoverType::ContinueReading: return texContent->SetText("^text_books_read");
        case EBookCoverType::Favorite: return texContent->SetText("^text_books_like");
        case EBookCoverType::FinishReading: return texContent->SetText("^text_books_complete");
        default: return;
    }
}

} // namespace Zandrel
