/*
 * Checks how clothing packs are fetched: first the rule that picks between a whole pack and just
 * its missing part, then a run of the pack step itself. The fixture hands a made-up service answer
 * to the wardrobe manager and waits until the step calls back. Requests and errors pile up until a
 * test takes them, so a take marks where the next check begins.
 */
#include "engine/io/Paths.h"
#include "game/net/records/social/WardrobeRecords.h"
#include "game/resources/ResourcesTest.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/downloads/WardrobeDownloadZip.h"

namespace Zandrel {
namespace {

using testing::Contains, testing::HasSubstr;

TEST(WardrobeDownloadZip, TakesTheCheaperWayToAPack) {
    struct Case {
        int total, totalSize, missing, missingSize;
        bool whole;
    };
    // The count of missing files decides here, not their size: 6 of 10 takes the whole pack even
    // for 6000 of 900000, while 2 of 10 does not even for 500000 of 600000.
    const Case cases[] = {
        {10, 500000, 6, 300000, true},  {10, 500000, 2, 100000, false}, {10, 900000, 6, 6000, true},
        {10, 600000, 2, 500000, false}, {10, 500000, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WardrobeDownloadZip::PrefersWholePack(c.total, c.totalSize, c.missing, c.missingSize), c.whole)
            << c.missing << " of " << c.total;
}

class WardrobePacks : public ResourcesTest {
protected:
    /// Runs the pack step over the packs the service named, until it calls back.
    void Download(List<WardrobeZipInfo> packs) {
        GetUserWardrobeInfoRes info;
        info.zipDownloadList = std::move(packs);
        if (!WardrobeMgr::Get()->IsInit()) WardrobeMgr::Get()->InitDisplayBase();
        WardrobeMgr::Get()->ParseInfo(info);
        bool finished = false;
        const Ref<WardrobeDownloadZip> step = Node::Create("Packs")->Add<WardrobeDownloadZip>();
        step->StartDownload({this, [&] { finished = true; }});
        ASSERT_TRUE(RunUntil([&] { return finished; }));
    }
};

TEST_F(WardrobePacks, FetchAMissingPackOnceAndSkipANameThatLeadsOutOfTheFolder) {
    Boot();
    TakeRequests();
    TakeErrors();
    Download({{"../../outside", 1}, {"basics", 1}});
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("../../outside")));
    EXPECT_THAT(TakeRequests(), Contains("basics.zip"));
    EXPECT_FALSE(Files::Exists(Files::Join(Paths::Data(), "outside.zip")));
    EXPECT_TRUE(Roots().wardrobeFileSystem()->FindLocalFileInfo("basics.zip"));

    // The same name and number come again, so the file from the first run serves and no request
    // goes out.
    Download({{"basics", 1}});
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

} // namespace
} // namespace Zandrel
