/*
 * Gives every custom activity logic that the manager holds a running activity without a picture,
 * and builds a real list row for each from the built-in blueprint. The row must then show either
 * the banner that the logic names or the default card with the activity's title. Errors gathered
 * over the whole loop become test failures at the end, so a kind that looks right but logged an
 * error on the way still fails.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Template.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {
namespace {

using BannerPicture = WindowTest;

// A service activity set up without a picture still tells the player which event it is: its kind's banner, or, for a
// kind that has none, the default card with the activity's name on it; and nothing asks for a file that is not there.
TEST_F(BannerPicture, AnEntryWithoutAPictureWearsItsKindsBannerOrItsName) {
    InstallPackedContent();
    LogicMgr::Get()->InitCustomActivityLogicDic();
    const int now = UtilTime::GetServerTime();
    for (const auto& [type, logic] : LogicMgr::Get()->customActivityLogicDic) {
        SCOPED_TRACE(EnumName(type));
        // Adding the kind's number keeps the ids apart: kind 7 gets id 507. Name and title differ,
        // so the text check below also settles which of the two the card shows.
        logic->Init(MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 500 + int(type),
                                                                      .name = "An event",
                                                                      .actiType = int(type),
                                                                      .showTime = now - 100,
                                                                      .startTime = now - 100,
                                                                      .endTime = now + 86400,
                                                                      .hideTime = now + 86400,
                                                                      .title = "The harvest fair"}),
                    nullptr, nullptr, false);
        const auto row = Assets::LoadBuiltIn<Template>("Blueprint/UI/UIActivityItem/UIActivityItem")
                             ->Instantiate<UIActivityItem>(UI::Get()->GetNode());
        row->Init({}, logic);
        // A named banner arrives by loading, so its check waits with a limit; the default card
        // needs no file and is checked at once.
        const bool named = !logic->GetBannerImage().empty();
        if (named) {
            EXPECT_TRUE(RunUntil([&] { return row->imgBanner->GetNode()->IsActiveSelf(); }, 5))
                << logic->GetBannerImage() << " did not load";
        } else {
            // An ASSERT, because the next lines go through this reference; a failure here also
            // ends the loop for the remaining kinds.
            ASSERT_TRUE(row->txtDefaultName);
            EXPECT_TRUE(row->txtDefaultName->GetNode()->IsActiveSelf());
            EXPECT_EQ(row->txtDefaultName->Text(), "The harvest fair");
        }
        // Each row goes before the next kind's is built, since they all share the same parent
        // node.
        row->GetNode()->Destroy();
    }
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << error;
}

} // namespace
} // namespace Zandrel
