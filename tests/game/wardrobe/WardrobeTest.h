#pragma once

#include "game/support/GameTest.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

class Character;
class Item;
class WardrobeComponent;

/// A small wardrobe: a body, clothes in three menus, underwear, a hat under a first-level menu, a gender menu and a
/// background; image descriptions come from `m_images`, by resource name.
class WardrobeTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static WardrobeMgr& Manager() { return *WardrobeMgr::Get(); }
    static Character& Avatar();
    static Item& ItemOf(int id);
    /// Puts the item on as the player does.
    static void Wear(int id);
    /// The ids on the avatar, sorted.
    static List<int> Worn();
    /// Builds the catalogue again after a table changed.
    static void Rebuild();
    /// Adds rows to one of the three item tables, after those of the small wardrobe; `Rebuild` takes them in.
    static void AddItems(std::string_view table, std::initializer_list<std::string_view> rows);
    /// An item's image description: one picture a layer, each at its place.
    static std::string Images(std::initializer_list<std::pair<std::string_view, int>> pictures);
    /// Sets one wardrobe parameter, keeping the others; `Rebuild` takes it in.
    static void SetParam(std::string_view key, std::string_view value);

    Dict<std::string, std::string> m_images;

private:
    static void SetItems(std::string_view table, std::initializer_list<std::string_view> lines);
};

} // namespace Zandrel
