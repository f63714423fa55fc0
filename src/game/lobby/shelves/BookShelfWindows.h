#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
}

namespace Zandrel {

class BaseBookBanner;
enum class MoudleName;
enum class MoudleType;
struct ConfigLobbyMoudle;

/// A home page module's whole list of books, as a page of cards that slides up over the home page. The two layouts
/// differ in how the cards are laid out and placed.
class BookShelfWindow : public UIWindow {
public:
    /// The caller has shown the window. `openSource` is the module's id, recorded on every card.
    void ShowWindow(const std::string& title, const List<int>& books, const std::string& openSource,
                    MoudleName moudleName);
    void Hide() override;
    void HandleEscape() override;
    void ResetAllCover();
    int ShownCards() const;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

    /// The card at `index`, made from the template when it is the next one.
    virtual Ref<BaseBookBanner> CardAt(int index, MoudleType& kind) = 0;
    virtual Ref<Node> SlidNode() const = 0;

    Ref<Node> selfRect;
    Ref<Label> titleText;
    FIELDS(BookShelfWindow, selfRect, titleText)

    List<Ref<BaseBookBanner>> m_cards;

private:
    void AnimContent();
    void OnSlidIn();
    /// Where `selfRect` rests.
    Vec2 SelfRest() const;

    /// Where the sliding node rests; every slide goes to or from it.
    Vec2 m_rest;
    bool m_restKnown = false;
};

/// A grid of covers.
class UINormalBookShelfWindowA : public BookShelfWindow {
public:
    Ref<BaseBookBanner> CreateBookCover(int index);

protected:
    Ref<BaseBookBanner> CardAt(int index, MoudleType& kind) override;
    Ref<Node> SlidNode() const override { return selfRect; }

private:
    Ref<Node> coverTrans, coverBlueprint, animContent;
    FIELDS(UINormalBookShelfWindowA, coverTrans, coverBlueprint, animContent)
};

/// A banner first, two large covers, then a grid of covers.
class UINormalBookShelfWindowB : public BookShelfWindow {
public:
    Ref<BaseBookBanner> CreateBookBlueprint(int index, MoudleType& kind);

protected:
    Ref<BaseBookBanner> CardAt(int index, MoudleType& kind) override { return CreateBookBlueprint(index, kind); }
    Ref<Node> SlidNode() const override { return animContent; }

private:
    Ref<Node> normalCover, bannerCover, megaCover, normalBookTrans, animContent;
    FIELDS(UINormalBookShelfWindowB, normalCover, bannerCover, megaCover, normalBookTrans, animContent)
};

/// A list of books that nothing opens; it has no behaviour of its own.
class UIOverviewBooksWindow : public UIWindow {};

/// Opens the shelf of a module's layout: `subPageModel` 2 is layout B.
void ShowBookShelf(const ConfigLobbyMoudle& moudle, const List<int>& books);

} // namespace Zandrel
