#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookCoverType.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class UIProfileBookPlace;
class UIProfileCover;

/// The profile page's shelf of the player's books: the favourites or the reading history under two tabs, at most
/// five covers of the chosen list, and the way into the whole lists (`UIMyBooksWindow`).
class UIMyBooksPanel : public Component {
public:
    static constexpr int MaxCovers = 5;

    /// Chooses the favourites.
    void InitPanel();
    /// Draws the shelf of the chosen list again.
    void RefreshPanel();
    void OnClickFavorite();
    void OnClickHistory();
    void OnClickMore();

    EBookCoverType GetBookCoverType() const { return bookCoverType; }
    const List<int>& GetBooks() const { return books; }
    const List<Ref<UIProfileCover>>& GetCovers() const { return profileCovers; }

private:
    void OnCreated() override;
    void Choose(EBookCoverType type);

    Ref<ScrollView> cover;
    Ref<Node> CoverContent, imgLineFavorite, imgLineHistory, uiProfileCover;
    Ref<Label> txtFavorite, txtHistory;
    Ref<UIProfileBookPlace> uiProfileBookPlace;
    Ref<Button> btnFavorite, btnHistory, btnMore;
    FIELDS(UIMyBooksPanel, cover, CoverContent, imgLineFavorite, imgLineHistory, uiProfileCover, txtFavorite,
           txtHistory, uiProfileBookPlace, btnFavorite, btnHistory, btnMore)

    EBookCoverType bookCoverType = EBookCoverType::Undefined;
    List<int> books;
    List<Ref<UIProfileCover>> profileCovers;
};

} // namespace Zandrel
