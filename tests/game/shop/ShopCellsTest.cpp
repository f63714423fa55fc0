#include <gtest/gtest.h>

#include "engine/canvas/text/Label.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/shop/UIShopWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

using ShopCells = WindowTest;

// The video cell holds a note that the paid cells lack. In French it ran over the count, and the claim button ran
// over the note and off the cell's bottom.
TEST_F(ShopCells, TheVideoCellHoldsItsCountNoteAndButtonApartInsideItInFrench) {
    InstallPackedContent();
    User().m_curLanguage.SetValue(ELanguageType::FR);
    const auto shop = Show<UIShopWindow>();
    Node& cell = *shop->GetNode()->FindDescendant("shopItem");
    cell.SetActive(true);
    cell.FindDescendant("imgFree")->SetActive(true);
    cell.FindDescendant("btnFree")->SetActive(true);
    cell.FindDescendant("btnBuy")->SetActive(false);
    Settle();
    const Rect box = cell.WorldRect(), count = cell.FindDescendant("txtCount")->WorldRect();
    const Rect note = cell.FindDescendant("imgFree")->WorldRect(), button = cell.FindDescendant("btnFree")->WorldRect();
    EXPECT_FALSE(cell.FindDescendant("imgFree")->Get<Label>()->Overflows());
    // Up is positive: the count, the note and the button stand in that order down the cell.
    EXPECT_LE(count.max.y, box.max.y);
    EXPECT_GE(count.min.y, note.max.y - 1);
    EXPECT_GE(note.min.y, button.max.y - 1);
    EXPECT_GE(button.min.y, box.min.y);
}

} // namespace
} // namespace Zandrel
