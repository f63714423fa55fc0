/*
 * Runs the packer over a small project in a temporary folder and compares the files, versions and
 * messages it gives with the expected ones. A test lays its own sources over the sample ones,
 * packs, reads the output, and often changes something and packs again, so the order of steps
 * within a test matters. The fixture holds the project and the options, and a changed option stays
 * in force for the later packs of the same test. googletest builds a new fixture for each test, so
 * no test sees another's sources. Faults are checked through the messages of the result, not
 * through exceptions.
 */
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Atlas.h"
#include "engine/io/Zip.h"
#include "tools/SampleContent.h"
#include "tools/pack/media/Synth.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The SampleContent constructor has filled the project before a test body starts, so the bodies
// only add files or write over those already there.
class Packer : public testing::Test, public SampleContent {
protected:
    // Packs with the options as they stand and wants an empty message list, so a message of
    // whatever kind fails the test. The check is an EXPECT, so the test goes on and the caller
    // still gets the counts.
    Pack::Result PackWell() {
        const Pack::Result result = Repack();
        EXPECT_THAT(result.messages, ElementsAre());
        return result;
    }
    // Reads the versions file anew on each call, so an older version has to be kept in a variable
    // before the next pack writes over it.
    std::string Version(std::string_view name) { return Json::Parse(Output("service/versions.json"))[name].AsString(); }
};

TEST_F(Packer, RedoesOnlyWhatChangedAndRaisesItsVersion) {
    Put("content/a/files/old.txt", "old");
    PackWell();
    const std::string resources = Version("res_ver"), lobby = Version("lobby_ver");
    // No source was touched since the first pack, so the second must write nothing at all.
    EXPECT_EQ(PackWell().writtenCount, 0);

    // The new texts and the deleted file must raise lobby_ver and leave res_ver alone, and neither
    // may cause a conversion.
    Put("content/a/texts.tsv", "key\ten\n^text_hello\tHello\n");
    Files::Delete(folder / "content/a/files/old.txt");
    EXPECT_EQ(PackWell().convertedCount, 0);
    EXPECT_EQ(Version("res_ver"), resources);
    EXPECT_GT(Version("lobby_ver"), lobby);
    // A source that goes must take its output with it: files/old.txt is packed as
    // builtin/old.text.
    EXPECT_FALSE(Files::Exists(folder / "out/builtin/old.text"));
}

TEST_F(Packer, LaysANewerReleaseOverTheContent) {
    Put("content/a/texts.tsv", "key\ten\n^text_ok\tOK\n^text_no\tNo\n");
    Put("content/a/files/ResourcesDisk/note.txt", "old");
    PackWell();
    const std::string resources = Version("res_ver"), lobby = Version("lobby_ver");

    // The newer release holds ^text_ok alone: its Fine replaces OK, while ^text_no and note.txt,
    // which it lacks, still come from the content.
    Put("newer/texts.tsv", "key\ten\n^text_ok\tFine\n");
    options.updateFolder = folder / "newer";
    EXPECT_TRUE(Repack().succeeded);
    EXPECT_THAT(Output("service/tables/mul_language.txt"),
                AllOf(HasSubstr("^text_ok\tFine"), HasSubstr("^text_no\tNo")));
    EXPECT_GT(Version("lobby_ver"), lobby);
    EXPECT_EQ(Version("res_ver"), resources);
    EXPECT_EQ(Output("server/ResourcesDisk/note.txt"), "old");
}

TEST_F(Packer, EqualSourcesGiveEqualBytes) {
    Put("content/a/files/ding.sound", "voice tick\nC5:0.05");
    PackWell();
    // Both folders are new, so the second pack can reuse neither earlier output nor cached
    // conversions and has to make every file again.
    options.outputFolder = folder / "again";
    options.cacheFolder = folder / "empty";
    PackWell();
    // Output now reads from the new folder, because options.outputFolder has moved, so the first
    // pack's files are read by their full path. The stamps and the versions are not held to equal
    // bytes.
    for (const std::string& path : Files::ListFilesRecursively(options.outputFolder))
        if (path != "stamps.tsv" && path != "service/versions.json") {
            EXPECT_EQ(Output(path), Files::Read(folder / "out/" + path)) << path;
        }
}

TEST_F(Packer, MergesTablesByColumnAndTextsByKey) {
    // The second feature has its columns in another order, CRLF line ends and a column of its own.
    // Cells go by column name, so its row 5, 3 becomes id 3, an empty name and cost 5. The remark
    // is dropped, and the short row 2 is filled up with empty cells.
    Put("content/a/tables/prop.tsv", "id\tname\n# a remark\n1\tgem\n2\n");
    Put("content/b/tables/prop.tsv", "cost\tid\r\n5\t3\r\n");
    Put("content/a/texts.tsv", "key\ten\n^text_ok\tOK\n");
    Put("content/b/texts.tsv", "key\ten\tfr\n^text_ok\tOK\tD'accord\n");
    PackWell();
    EXPECT_EQ(Output("service/tables/prop.txt"), "id\tname\tcost\n1\tgem\t\n2\t\t\n3\t\t5\n");
    // Both features give ^text_ok the same English, so one row comes out, with the French of the
    // second. The empty cells are the languages that neither feature gives.
    EXPECT_THAT(Output("service/tables/mul_language.txt"),
                testing::EndsWith("lanId\n^text_ok\tOK\t\tD'accord\t\t\t\t\n"));
    // The zip must hold the same bytes as the loose files of the same names beside it.
    for (const ZipEntry& entry : Zip::Unpack(Output("server/AssetBundle/Android/ResourcesLobby/lobby-config.zip")))
        EXPECT_EQ(entry.bytes, Output("server/AssetBundle/Android/ResourcesLobby/" + entry.name));
}

TEST_F(Packer, ServesEditedTablesAsWrittenInPlaceOfTheirRows) {
    Put("content/a/tables/world_param.tsv", "Key\tValue\nfirst\t1\nsecond\t2\nthird\t3\n");
    // Both edited rows of the key second take the place of its one content row, in their own
    // order, so 20 and 21 stand between first and third. The unknown key new goes to the end. It
    // has a single cell and is served that way, not filled up as a merged row would be.
    Put("edits/world_param.tsv", "Key\tValue\r\n# by hand\nsecond\t20\nnew\nsecond\t21\n");
    options.tablesFolder = folder / "edits";
    PackWell();
    EXPECT_EQ(Output("service/tables/world_param.txt"),
              "Key\tValue\nfirst\t1\nsecond\t20\nsecond\t21\nthird\t3\nnew\n");

    // The same columns in another order count as a different head, and an edited table needs a
    // content table of its name. Both faults come out of one pack, in the order of the file names.
    Put("edits/world_param.tsv", "Value\tKey\n2\tsecond\n");
    Put("edits/nothing.tsv", "id\n1\n");
    EXPECT_THAT(Repack().messages, ElementsAre(HasSubstr("nothing.tsv:1: error: the content has no table"),
                                               HasSubstr("world_param.tsv:1: error: the head differs")));
}

TEST_F(Packer, SheetsIncludesAndLinksReuseDrawings) {
    // The symbol _dot is drawn only through dot, and the atlas must list dot alone.
    Put("content/a/sprites/kit/all.sheet.svg",
        R"svg(<svg><linearGradient id="g"><stop stop-color="#00f"/></linearGradient>
        <symbol id="_dot" viewBox="0 0 1 1"><rect width="1" height="1" fill="url(#g)"/></symbol>
        <symbol id="dot" viewBox="0 0 6 4" border="2 1"><use href="#_dot" width="6" height="4"/></symbol></svg>)svg");
    Put("content/books/art/half.svg", Drawing(10, "#f00"));
    // The red square fills only the right half of the flag; the left half stays empty.
    Put("content/books/art/flag.svg",
        R"(<svg width="20" height="10"><include href="half.svg" x="10" width="10" height="10"/></svg>)");
    // The crop takes the right half of the flag, 10 pixels wide from x = 10, and shrinks it to
    // 4x4. Red becomes the name INK here, and the including file turns INK into green. {folder}
    // becomes the_lost_key, the folder of the including file.
    Put("content/books/art/links.txt", "item/{folder}.svg <- /books/art/flag.svg #f00=>INK crop=10,0,10,10 size=4x4");
    Put("content/books/the_lost_key/links.txt", "include ../art/links.txt INK=>#0f0");
    PackWell();

    const Shared<Atlas> kit = Atlas::Decode(Output("builtin/atlas/kit.atlas"));
    ASSERT_THAT(kit->Sprites().Keys(), ElementsAre("dot"));
    const Shared<Sprite> dot = kit->GetSprite("dot");
    // The two border numbers 2 and 1 are repeated for the other two sides.
    EXPECT_EQ(dot->border, (SpriteBorder{2, 1, 2, 1}));
    // Pixel 3, 2 lies inside the 6x4 sprite. It is blue only if the gradient, defined outside both
    // symbols, is still found through the nested use.
    EXPECT_EQ(dot->texture->ReadPixels().Cropped(dot->rect).GetPixel(3, 2), Color(0, 0, 1));
    const Bitmap item = Bitmap::Decode(Output("server/ResourcesDisk/Books/the_lost_key/item/the_lost_key.png"));
    EXPECT_EQ(item.Width(), 4);
    // A crop of the wrong half would leave this corner empty, and a missed replacement would leave
    // it red.
    EXPECT_EQ(item.GetPixel(0, 0), Color(0, 1, 0));
}

TEST_F(Packer, GivesEachFeatureAndEachLargeSpritePagesOfTheirOwn) {
    // Features a and b both draw into the atlas kit, two small icons each.
    for (const char* icon : {"a/sprites/kit/bell", "a/sprites/kit/key", "b/sprites/kit/coin", "b/sprites/kit/gem"})
        Put(Concat("content/", icon, ".svg"), Drawing(16));
    Put("content/b/sprites/kit/room.svg", Drawing(600));
    PackWell();

    const Shared<Atlas> kit = Atlas::Decode(Output("builtin/atlas/kit.atlas"));
    // Gives the address of the sprite's texture, so equal results mean the very same page, not
    // just pages that look alike.
    const auto page = [&](std::string_view name) { return kit->GetSprite(name)->texture.Get(); };
    EXPECT_EQ(page("bell"), page("key"));
    EXPECT_EQ(page("coin"), page("gem"));
    EXPECT_NE(page("bell"), page("coin"));
    // The large sprite's page is four pixels wider than its drawing, which leaves no room for
    // another icon beside it.
    EXPECT_EQ(page("room")->Width(), 600 + 4);
    for (const char* icon : {"bell", "coin"}) EXPECT_NE(page(icon), page("room"));
}

TEST_F(Packer, MakesSoundsAndVideosThatPlay) {
    // The tune covers a chord, a rest, a repeat, a remark, a second voice and a sliding noise in
    // one score.
    const std::string tune = "tempo 120\nloop\nvoice harp\nA4+C#5:1/2 - x2 # twice\nvoice noise\n400>3000:1";
    Put("content/a/files/tune.sound", tune);
    Put("content/books/common/video/pan.video.svg",
        Drawing(64, "red", R"(seconds="0.2" frame="32x32" to="8 8 32 32")"));
    PackWell();
    // The buffer holds twice SampleRate values, yet the decoded clip below must last one second,
    // within a millisecond.
    EXPECT_EQ(Pack::Synth::Render(Pack::Score::Parse(tune)).size(), 2 * Pack::Synth::SampleRate);
    EXPECT_NEAR(Assets::Decode<AudioClip>("tune", Output("builtin/tune.sound"))->Length(), 1, 0.001);
    // RIFF is the mark that an AVI file begins with.
    EXPECT_THAT(Output("server/ResourcesDisk/Books/common/video/pan.avi"), testing::StartsWith("RIFF"));
}

TEST_F(Packer, NamesTheFileAndLineOfEachFault) {
    const struct {
        std::string path, bytes, fault;
    } cases[] = {
        {"content/a/files/x.txt", "", ":1: error: the file is empty"},
        {"content/a/files/x.svg", "<svg>\n<g>\n</svg>", ":3: error: malformed XML"},
        {"content/a/files/x.sound", "voice bell\nC4 H2", ":2: error: \"H2\" is not a number"},
        {"content/a/files/x.skeleton", "bone root\nslot star\nanimation in\n  scale star 0: 1",
         ":1: error: x.skeleton:4: there is no bone \"star\""},
        {"content/a/files/lobby/a-b.txt", "x", ":1: error: \"lobby/a-b\" must hold neither"},
        {"content/a/tables/x.tsv", "id\n1\n2\t3", ":3: error: the row has 2 cells"},
        {"content/a/texts.tsv", "key\ten\tfr\n^text_x\t\tOui", ":2: error: ^text_x has no English"},
        {"content/a/links.txt", "\nfiles/x.svg <- nowhere.svg", ":2: error: there is no file"},
        {"content/b/sprites/ui_hall/star.svg", Drawing(2), ":1: error: the sprite star is drawn at"},
        {"content/books/the_lost_key/bg/hall.txt", "x", ":1: error: the game cannot tell"},
        {"content/books/the_lost_key/role/ada.xml", "<Node/>", ":1: error: give it a folder"},
        {"content/books/quillmere_vow_remake/item/role.txt", "x", ":1: error: the shipped book has another"},
        {"content/books/the_lost_key/scripts/en/2.txt", "Ada : Hm.\n* optionFB * normal (Ada) : She smiles.",
         ":2: error: chapter 2 (en) of the_lost_key: the feedback's attributes \"Ada\" are not five"},
        {"content/books/the_lost_key/scripts/en/1.txt", "* optionFB * icon (0, 9,0,0,3) : Yes.",
         ":1: error: chapter 1 (en) of the_lost_key: the feedback names row 9 of option_feed_back"},
        {"src/game/W.cpp", "const char* x = \"lobby_new_img_label_none\";\nF(Concat(\"lobby_img_rank\", n));",
         ":1: error: no atlas holds the sprite lobby_new_img_label_none"},
        {"src/game/W.xml", "<Node>\n<Label text=\"^text_none\"/></Node>", ":2: error: there is no text"},
        {"src/game/W.xml", "<Image sprite=\"ui_hall/moon\"/>", ":1: error: sprite=\"ui_hall/moon\" names nothing"},
        {"src/game/W.cpp", "F(\"^text_day_\", \"^text_n\" + n);\nF(\"^text_none\");",
         ":2: error: there is no text ^text_none"},
        {"src/game/W.cpp", "auto Root = \"^text_medal\"; // a root: the medal's number ends it\nF(\"^text_none\");",
         ":2: error: there is no text ^text_none"},
    };
    options.strict = true;
    for (const auto& [path, bytes, fault] : cases) {
        Put(path, bytes);
        // ElementsAre with one matcher also demands that the fault is told once and brings no
        // other message along.
        EXPECT_THAT(Repack().messages, ElementsAre(testing::StartsWith(path + fault)));
        // No pack has succeeded in this test, so the folder can exist only if a refused pack left
        // something behind.
        EXPECT_FALSE(Files::IsFolder(options.outputFolder));
        // The bad file must go before the next case, or its message would be counted there too.
        Files::Delete(folder / path);
    }
}

TEST_F(Packer, RefusesAWardrobeItemThatShowsBesideAnotherOfTheSameName) {
    // The last two cells of each row below are notShownMenu and deprecated, in that order.
    const std::string head = "id\tmenu\tname\tnotShownMenu\tdeprecated\n";
    // Two keys share the English Tone 1, so a check that compared keys instead of the shown text
    // would miss the clash.
    Put("content/a/texts.tsv", "key\ten\n^text_tone_f1\tTone 1\n^text_tone_m1\tTone 1\n^text_tone_m2\tTone 2\n");
    Put("content/a/tables/wardrobe_item_female.tsv", head + "100201\tskin\t^text_tone_f1\t0\t0\n");
    // The female and the male item are both Tone 1 in the menu skin and still pass, as they stand
    // in the tables of different players.
    Put("content/a/tables/wardrobe_item_male.tsv", head + "200211\tskin\t^text_tone_m1\t0\t0\n");
    // Kept apart: another menu, another name, a retired row, a row kept out of the menus.
    Put("content/a/tables/wardrobe_item_common.tsv",
        head + "300001\that\t^text_tone_f1\t0\t0\n" + "300002\tskin\t^text_tone_m2\t0\t0\n" +
            "300003\tskin\t^text_tone_f1\t0\t1\n" + "300004\tskin\t^text_tone_m1\t1\t0\n");
    PackWell();

    // The same English under another key shows the same; her own item shows after the common ones.
    Put("content/a/tables/wardrobe_item_common.tsv", head + "300211\tskin\t^text_tone_m1\t0\t0\n");
    // One common row clashes with her item and with his, so two messages come. Each stands at the
    // player's own item, and hers also names the line of the common row.
    EXPECT_THAT(Repack().messages,
                ElementsAre(AllOf(testing::StartsWith("content/a/tables/wardrobe_item_female.tsv:2: error: the female "
                                                      "item 100201 shows to a female player in the menu skin as "
                                                      "\"Tone 1\", as the common item 300211 does at "),
                                  HasSubstr("wardrobe_item_common.tsv:2")),
                            AllOf(HasSubstr("the male item 200211"), HasSubstr("the common item 300211"))));

    // Two common items of one name show to both, and are told once.
    Put("content/a/tables/wardrobe_item_male.tsv", head);
    Put("content/a/tables/wardrobe_item_female.tsv", head);
    Put("content/a/tables/wardrobe_item_common.tsv",
        head + "300201\tskin\t^text_tone_f1\t0\t0\n300211\tskin\t^text_tone_m1\t0\t0\n");
    EXPECT_THAT(Repack().messages, ElementsAre(testing::StartsWith("content/a/tables/wardrobe_item_common.tsv:3: "
                                                                   "error: the common item 300211 shows to a female")));
}

TEST_F(Packer, WantsEveryLanguageForTheTextsOfTheLobbyBootSettingsAndReader) {
    // The row fills all seven languages: en, sp, fr, ge, po, ru and id.
    const std::string full = "^text_both\tYes\tSí\tOui\tJa\tSim\tДа\tYa\n";
    Put("content/a/texts.tsv", "key\ten\tfr\n^text_other\tOther\tAutre\n");
    Put("content/lobby/texts.tsv", "key\ten\tsp\tfr\tge\tpo\tru\tid\n" + full);
    // The shop may use a text that has only English and French, so this pack brings no message.
    Put("src/game/shop/S.xml", "<Label text=\"^text_other\"/>");
    PackWell();

    // The same label is refused as soon as a lobby window uses it. The message stands at the use
    // and also points to the row of the text.
    Put("src/game/lobby/home/W.xml", "<Node>\n<Label text=\"^text_other\"/></Node>");
    EXPECT_THAT(
        Repack().messages,
        ElementsAre(AllOf(testing::StartsWith("src/game/lobby/home/W.xml:2: error: ^text_other lacks sp ge po ru "
                                              "id"),
                          HasSubstr("content/a/texts.tsv:2"))));
    // Each use is deleted before the next is tried, so that every pack has a single fault.
    Files::Delete(folder / "src/game/lobby/home/W.xml");

    Put("content/lobby/tables/shelf.tsv", "id\ttitle\n1\t^text_both\n2\t^text_other\n");
    EXPECT_THAT(Repack().messages,
                ElementsAre(testing::StartsWith("content/lobby/tables/shelf.tsv:3: error: ^text_other lacks")));
    Files::Delete(folder / "content/lobby/tables/shelf.tsv");

    // Here the text's own row is at fault, although nothing in the project uses ^text_half.
    Put("content/settings/texts.tsv", "key\ten\tsp\tfr\tge\tpo\tru\tid\n^text_half\tHalf\tMedio\n");
    EXPECT_THAT(
        Repack().messages,
        ElementsAre(testing::StartsWith("content/settings/texts.tsv:2: error: ^text_half lacks fr ge po ru id")));
}

// A row that names a window or a check that the game lacks would be passed over without a word when it matters.
TEST_F(Packer, RefusesTableRowsThatNameAClassTheGameLacks) {
    // The packer takes the names from the game's sources: the activity number 2 becomes Login, and
    // the check's class name is built from it.
    Put("src/game/Kinds.h", "enum class EActivityType {\n    SignIn = 1,\n    Login = 2,\n};");
    Put("src/game/Checks.cpp",
        "class PopUpLogic_SystemActivity_Login : public PopUpLogic {};\nclass PopUpLogic_GeneralGift;");
    Put("src/game/shop/UIShopWindow.xml", "<Node/>");
    // In the second table, function 2 of type 1 finds its Login class and the row of type 3 passes
    // too, but function 1 asks for a SignIn class that Checks.cpp lacks. Number 9 has no name in
    // the enum, so the number itself ends the class name.
    const struct {
        std::string table, rows, fault;
    } cases[] = {
        {"jump", "id\tsign\tuiName\n1\tShop\tUIShopWindow\n2\tVip\tUIVipWindow",
         ":3: error: no window is named UIVipWindow"},
        {"popup_function", "id\tfunctionId\tfunctionType\n1\t2\t1\n2\t12\t3\n3\t1\t1",
         ":4: error: no check is named PopUpLogic_SystemActivity_SignIn"},
        {"popup_function", "id\tfunctionId\tfunctionType\n1\t9\t1",
         ":2: error: no check is named PopUpLogic_SystemActivity_9"},
    };
    for (const auto& [table, rows, fault] : cases) {
        const std::string path = "content/a/tables/" + table + ".tsv";
        Put(path, rows);
        EXPECT_THAT(Repack().messages, ElementsAre(testing::StartsWith(path + fault)));
        Files::Delete(folder / path);
    }
    // With the bad tables gone the same sources pack without a message, so the faults came from
    // the rows alone.
    PackWell();
}

TEST_F(Packer, ListsDependenciesAndRefusesCycles) {
    // Writes an effect that includes the one named by uses, or a plain node when uses is empty. A
    // second call with the same name replaces the effect.
    const auto effect = [&](const std::string& name, const std::string& uses) {
        Put(Format("content/books/common/effect/{0}/{0}.xml", name),
            uses.empty() ? "<Node/>" : Format(R"(<Include from="Books/common/effect/{0}/{0}"/>)", uses));
    };
    effect("a", "b");
    effect("b", "c");
    effect("c", "");
    PackWell();
    Bundle manifest("", Output("server/AssetBundle/Android/ResourcesAsset/ResourcesAssetRoot.assetbundle"));
    // a includes only b, yet c must be listed as well, because b includes it.
    EXPECT_THAT(BundleManifest::From(manifest)->GetAllDependencies("books-common-effect-a.assetbundle"),
                ElementsAre("books-common-effect-b.assetbundle", "books-common-effect-c.assetbundle"));
    // This closes the ring a, b, c, a. Other messages may come along, so the test only looks for
    // one that tells of the cycle.
    effect("c", "a");
    EXPECT_THAT(Repack().messages, testing::Contains(HasSubstr("depends on itself")));
}

} // namespace
