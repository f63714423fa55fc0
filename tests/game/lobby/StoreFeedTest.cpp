#include "game/lobby/bookcase/YouMayAlsoLike.h"
#include "game/resources/ResLoader.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using StoreFeed = ServiceTest;

TEST_F(StoreFeed, AFailedPageIsAskedForAgainOnceTheRestIsOver) {
    const Ref<YouMayAlsoLike> feed = ResLoader::LoadInstance<YouMayAlsoLike>(
        ResLoader::LoadBlueprint("Blueprint/UI/YouMayAlsoLike/YouMayAlsoLike"), Node::Create("page"));
    ASSERT_TRUE(feed);
    ASSERT_TRUE(feed->CanRequestNextPage());
    int successes = 0;
    Control("fault 76 code 1 times 2");
    feed->RequestNextPage({this, [&] { ++successes; }});
    EXPECT_FALSE(feed->CanRequestNextPage());
    ASSERT_TRUE(RunUntil([&] { return feed->CanRequestNextPage(); }, 5));
    EXPECT_EQ(feed->NextPage(), 1);

    feed->RequestNextPage({this, [&] { ++successes; }});
    Control("expect sent 76 page=1 count=6 times=1");
    ASSERT_TRUE(RunUntil([&] { return feed->CanRequestNextPage(); }, 5));
    EXPECT_EQ(feed->NextPage(), 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(feed->Books()->empty());
    TakeErrors();
}

} // namespace
} // namespace Zandrel
