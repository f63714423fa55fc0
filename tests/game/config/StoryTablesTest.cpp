/*
 * Loads small tables from text held in memory and checks how a story looks up its resources,
 * props, avatars and clothes. SetUp loads the role and music tables that the tests share. The
 * cloth test also passes these resources to FindCloth, so a role's name can lead to clothes listed
 * under its file name.
 */
#include "engine/assets/Assets.h"
#include "game/config/story/ConfigAdaptiveRead.h"
#include "game/config/story/ConfigBookAvatar.h"
#include "game/config/story/ConfigStoryCloth.h"
#include "game/config/story/ConfigStoryItems.h"
#include "game/config/story/ConfigStoryRes.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class StoryTables : public GameTest {
protected:
    static void AddFile(std::string_view book, std::string_view name, std::initializer_list<std::string_view> lines) {
        Assets::Add(EAssetKind::Text, Concat("Books/", book, "/config/", name), Table(lines));
    }
    void SetUp() override {
        GameTest::SetUp();
        // "Mara" is the name of the first row and the file name of the second, so a lookup by name
        // has to win over one by file name.
        AddFile("test", "role", {"name\tresName\tbook", "Mara\tHeroine\ttest", "Heroine2\tMara\ttest"});
        AddFile("common", "music", {"name\tresName\tbook\tsubDir", "Tide\ttide_loop\tcommon\tbg"});
        resources.LoadBook("test");
    }

    ConfigStoryResList resources;
};

TEST_F(StoryTables, ResourcesAreFoundByNameBeforeFileName) {
    EXPECT_THAT(resources.FindAllRoleName(), testing::ElementsAre("mara", "heroine2"));
    EXPECT_EQ(resources.FindRes(EResSubDir::role, " MARA ")->resName, "Heroine");
    EXPECT_EQ(resources.FindRes(EResSubDir::role, "heroine")->LocalPathBlueprint(), "Books/test/role/Heroine/Heroine");
    EXPECT_EQ(resources.FindRes(EResSubDir::music, "tide")->LocalPath(), "Books/common/music/tide_loop");
    // The music row has "bg" as its subDir, yet it is found only as music, and its path has
    // "music" too.
    EXPECT_FALSE(resources.FindRes(EResSubDir::bg, "tide"));
}

TEST_F(StoryTables, OnlyPropsNeedTheirExactName) {
    AddFile("test", "item_prop", {"name", "Key"});
    AddFile("test", "avatar", {"name\tpartId\tavatarNo\tavatarName", "Mara\t3\t1\tbraid", "Mara\t2\t1\tGown"});
    ConfigStoryItemPropList props;
    ConfigBookAvatarList avatars;
    LoadStoryTable(props, "test", "item_prop");
    LoadStoryTable(avatars, "test", "avatar");
    EXPECT_TRUE(props.FindProp("Key") && !props.FindProp("key"));
    // Both rows have number 1, so the part decides: the gown has partId 2, the braid 3.
    EXPECT_EQ(avatars.FindAvatar("mara", EAvatar::outfit, 1)->avatarName, "Gown");
    EXPECT_EQ(avatars.FindAvatar("mara", "gown")->partId, 2);
}

TEST_F(StoryTables, BadClothLinesArePassedOverButANestedSectionEndsTheFile) {
    ConfigStoryClothList clothes;
    // One heading gives two names the same clothes. The row with three cells is passed over, row 2
    // stands after "[end]", and "[late]" opens inside "[heroine]", so row 3 is never taken.
    clothes.LoadContent(Table({"# outfits", "[Aunt,Heroine]\r", "1\t2\t3", "", "1\t2\t0\t0\t0\t0\t0\t8", "[end]",
                               "2\t0\t0\t0\t0\t0\t0\t0", "[heroine]", "[late]", "3\t0\t0\t0\t0\t0\t0\t0"}));
    EXPECT_EQ(TakeErrors().Count(), 3);
    EXPECT_EQ(clothes.FindCloth(resources, "Mara", 1)->acc_glasses, 8);
    EXPECT_TRUE(clothes.FindCloth(resources, "aunt", 1));
    EXPECT_FALSE(clothes.FindCloth(resources, "Mara", 2) || clothes.FindCloth(resources, "Mara", 3));
}

TEST_F(StoryTables, RatiosAreWrittenAsTheTableHasThem) {
    EXPECT_EQ(ConfigAdaptiveReadList::RatioOf(1080, 1920), "1.778");
    EXPECT_EQ(ConfigAdaptiveReadList::RatioOf(1080, 2160), "2");
    EXPECT_EQ(ConfigAdaptiveReadList::RatioOf(1080, 2340), "2.167");
    // 17 / 16 is exactly 1.0625, and the half is rounded up.
    EXPECT_EQ(ConfigAdaptiveReadList::RatioOf(16, 17), "1.063");
}

} // namespace
} // namespace Zandrel
