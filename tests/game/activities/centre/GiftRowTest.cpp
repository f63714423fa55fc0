/*
 * Checks how a gift banner places and sizes its reward area for one to four rewards. The fixture
 * builds a real banner from its blueprint and feeds it a reward text; the test then compares the
 * area's pivot, position and width with values based on the count label's own preferred width, so
 * the expected width follows the font in use.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Template.h"
#include "game/activities/centre/UIActivityGeneralGiftBanner.h"
#include "game/shop/entries/UIShopOfferItems.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

class GiftRow : public WindowTest {
protected:
    static Ref<UIActivityGeneralGiftBanner> Bind(const std::string& reward) {
        const auto row =
            Assets::LoadBuiltIn<Template>("Blueprint/UI/UIActivityGeneralGiftBanner/UIActivityGeneralGiftBanner")
                ->Instantiate<UIActivityGeneralGiftBanner>(UI::Get()->GetNode());
        auto gift = MakeShared<DataGeneralGift>();
        gift->giftId = 1;
        gift->title = "Parcel";
        gift->reward = reward;
        row->InitBanner(gift);
        row->RefreshShow();
        return row;
    }
    static float CountWidth(const Ref<UIActivityGeneralGiftBanner>& row, int slot) {
        return row->items[slot]->txtCount->PreferredWidth();
    }
};

// The reward area hugs what it holds: one entry centred, more from the left to past the widest right-hand count,
// which with four entries may be the second line's.
TEST_F(GiftRow, TheRewardAreaFollowsTheWidestRightHandCount) {
    // Entries are split by a bar, and widestSlot is the index of the item whose count sets the
    // width. Index 0 occurs only with a single entry, which is how the loop tells the centred
    // layout from the other.
    const struct {
        const char* reward;
        int widestSlot;
    } cases[] = {
        {"1,5", 0}, {"1,5|2,3", 1}, {"1,5|2,123456|3,7", 1}, {"1,5|2,3|3,7|4,123456", 3}, {"1,5|2,123456|3,7|4,3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        const auto row = Bind(c.reward);
        const Ref<Node> area = row->imgBottom;
        const bool one = c.widestSlot == 0;
        EXPECT_FLOAT_EQ(area->Pivot().x, one ? 0.5f : 0.f);
        EXPECT_FLOAT_EQ(area->AnchoredPosition().x, one ? -30.f : -275.f);
        // The margin around the count is fixed per layout: a count 50 wide makes the area 210 wide
        // for one entry and 464 for several.
        EXPECT_FLOAT_EQ(area->Size().x, CountWidth(row, c.widestSlot) + (one ? 160 : 414));
        // Slots 1 and 3 are the right-hand ones. This checks the table itself: the slot it names
        // must really hold the widest count on that side.
        for (int other = 1; other < 4; other += 2) {
            if (!one && row->items[other]->GetNode()->IsActiveSelf()) {
                EXPECT_GE(CountWidth(row, c.widestSlot), CountWidth(row, other));
            }
        }
    }
}

} // namespace
} // namespace Zandrel
