/*
 * Checks how the resource roots fetch their file lists, download what is asked for, serve it to
 * ResLoader and forget it again. Most tests boot the roots, load files by name without ending, and
 * then look at two things: what the loader returns, and which requests reached the local server.
 * TakeRequests empties that log, so it is called before the step that is to be counted. Repack
 * followed by another Boot stands for a newer edition on the server, and Restart for the next run
 * of the game on the same data.
 */
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Texture.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/BlueprintCache.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourcesTest.h"
#include "game/resources/RoleAtlasMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/resources/bookcache/BookCacheLogic.h"
#include "game/resources/streams/BaseStream.h"
#include "game/support/InstalledContent.h"

namespace Zandrel {
namespace {

using enum EResDownloadDir;
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::SizeIs, testing::StartsWith;
using ResourceRoots = ResourcesTest;

const std::string Hall = "Books/the_lost_key/bg/hall", Yard = "Books/the_lost_key/bg/yard/yard";
const std::string Role = "Books/the_lost_key/config/role", Cover = "Books/the_lost_key/cover/book_the_lost_key";

TEST(FileLists, ReadByColumnNameAndClassifyByPath) {
    FileList list;
    // Columns are found by name, in whatever order and despite the blank after Size. Row B stays
    // although its size is no number. Row C has four cells for three columns and row H leads out
    // of the folder, so both are dropped.
    list.Load("",
              "Md5\tFile\tSize \n"
              "A\tBooks/Abc/Cover/Thumb_A.png\t7\nB\tbooks-abc-bg-x.ab\tx\nC\ttoo\t1\tmany\n"
              "D\tlobby-config.zip\t1\nE\tlobby-config-prop.assetbundle\t1\nF\tbooks-common-shader.ab\t1\n"
              "G\tStoryEditor/outfits/abc_ada/a.png\t1\nH\t../../x\t1\nI\tbooks/abc/new/x.png\t1\n");
    // Lookup ignores case and ending. Bundle names turn into paths at their hyphens, as
    // lobby-config-prop becomes lobby/config/prop.
    const auto cover = list.FindInfo("BOOKS/ABC/COVER/THUMB_A");
    EXPECT_TRUE(cover->IsCover() && cover->size == 7);
    EXPECT_THAT(cover->bookInfo->fileNameTokens, ElementsAre("Thumb", "A"));
    EXPECT_TRUE(list.FindInfo("lobby/config")->IsConfigZip());
    EXPECT_TRUE(list.FindInfo("lobby/config/prop")->IsConfig());
    EXPECT_FALSE(list.FindInfo("books/abc/new/x")->IsBook());

    FileInfoList files;
    list.CollectBookRes(" ABC", "bg", files);
    list.CollectDependRes(ResourcesAsset, files);
    list.CollectEditorRoleOutfitRes("ada", files);
    list.CollectAllFile(files);
    std::string digests;
    for (const auto& file : files) digests += file->md5;
    // The collectors append to the same list: the book's bg gives B, the shared files F, the
    // outfit G, and then all seven remaining rows follow in order. B, F and G therefore appear
    // twice; nothing is filtered out as a duplicate.
    EXPECT_EQ(digests,
              "BFG"
              "ABDEFGI");
}

TEST_F(ResourceRoots, FetchTheirListsOnceAndLoadFromEveryRoot) {
    Boot();
    // Six archives, one per list. The pictures below have four different widths, so a file taken
    // from the wrong root would be noticed.
    EXPECT_THAT(TakeRequests(), AllOf(SizeIs(6), Each("FileSystem.zip")));
    const std::tuple<EResDownloadDir, std::string, int> pictures[] = {{ResourcesLobby, "lobby/banner/sale", 11},
                                                                      {ResourcesWardrobe, "hat/icon_hat", 12},
                                                                      {ResourcesDisk, Hall, 13},
                                                                      {ResourcesDiskAB, Cover, 14}};
    for (const auto& [root, name, width] : pictures) {
        EXPECT_FALSE(ResLoader::LoadTexture(name));
        // The wardrobe is asked for the whole bundle hat, while the picture is then found in it as
        // hat/icon_hat.
        Load(root, root == ResourcesWardrobe ? "hat" : name);
        EXPECT_EQ(ResLoader::LoadSprite(name)->rect.width, width);
    }
    TakeRequests();

    Restart();
    Boot();
    for (const auto& [root, name, width] : pictures) Load(root, name);
    // Neither lists nor files are fetched again in the second run, because their versions have not
    // changed.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(Roots().wardrobeFileSystem()->GetDicZipInfo_Net().Keys(), ElementsAre("basics"));
}

TEST_F(ResourceRoots, KeepTheOldListUntilTheNewOneArrives) {
    const auto table = [&] {
        Load(ResourcesLobby, "lobby/config/world_param");
        return Roots().GetText("lobby/config/world_param")->text;
    };
    Boot();
    EXPECT_THAT(table(), HasSubstr("speed\t1"));
    m_content.Put("content/a/tables/world_param.tsv", "Key\tValue\nspeed\t2\n");
    Repack();

    // This part matches both the archive and the text form of the lobby's list, so neither arrives
    // and the earlier one has to serve.
    Fault("ResourcesLobby/FileSystem", 500);
    Restart();
    Boot();
    EXPECT_THAT(table(), HasSubstr("speed\t1"));

    // An archive that does not unzip brings no list either.
    LiftFaults();
    Fault("FileSystem.zip", 200, "not an archive");
    Fault("ResourcesLobby/FileSystem.txt", 500);
    Restart();
    Boot();
    EXPECT_THAT(table(), HasSubstr("speed\t1"));

    // Set for the same part, this answer takes the place of the 500. The archive's fault remains,
    // so the new list can arrive just as text, and the table changes to speed 2.
    Fault("ResourcesLobby/FileSystem.txt", 200,
          Files::Read(m_content.options.outputFolder + "/server/AssetBundle/Android/ResourcesLobby/FileSystem.txt"));
    Restart();
    Boot();
    EXPECT_THAT(TakeRequests(), Contains("FileSystem.txt"));
    EXPECT_THAT(table(), HasSubstr("speed\t2"));
}

TEST_F(ResourceRoots, BecomeReadyOverAListThatCannotBeRead) {
    Boot();
    Files::Delete(DataFile("ResourcesDisk/FileSystem.txt"));
    // A folder under the list's name makes reading it fail. The root must become ready all the
    // same, knowing no files, and its recorded version drops to v0.0.0.
    Files::CreateFolder(DataFile("ResourcesDisk/FileSystem.txt"));
    Boot();
    EXPECT_FALSE(Roots().diskFileSystem()->FindFileInfo(Hall));
    EXPECT_EQ(ISavedPrefs::GetString("FileSystem_ResourcesDisk2", false), "v0.0.0");
}

TEST_F(ResourceRoots, DoNotCountAFailedDownloadAsPresent) {
    Boot();
    const auto attempts = [&] {
        TakeRequests();
        Load(ResourcesDiskAB, Cover);
        return TakeRequests().Count();
    };
    Fault("cover", 404);
    // A 404, an empty body and a failed write are each tried five times. A body with the wrong
    // digest is given up after one request, with an error in the log. Once a download has
    // succeeded, the next load makes no request at all, which shows that none of the failures was
    // counted as present.
    EXPECT_EQ(attempts(), 5);
    Fault("cover", 200, "");
    EXPECT_EQ(attempts(), 5);
    Fault("cover", 200, "corrupt");
    EXPECT_EQ(attempts(), 1);
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("download file md5 error:")));
    LiftFaults();
    Files::InjectFault(Files::EFault::WriteFails, "cover");
    EXPECT_EQ(attempts(), 5);
    Files::InjectFault(Files::EFault::None);
    EXPECT_EQ(attempts(), 1);
    EXPECT_EQ(attempts(), 0);
}

TEST_F(ResourceRoots, NeverLeaveTheirFolder) {
    Boot();
    // The file lies one level above the roots, within reach of a name with two dots. Loading,
    // removing and downloading must each refuse such a name.
    Files::Write(DataFile("secret.txt"), "secret");
    EXPECT_FALSE(ResLoader::LoadText("../secret"));
    Roots().diskFileSystem()->stream().Remove("../secret.txt");
    EXPECT_TRUE(Files::Exists(DataFile("secret.txt")));
    const auto download =
        ResDownloadMgr::Get()->StartLoad("ResourcesDisk/../../x", "http://127.0.0.1/", "", "", {}, "", "");
    RunFrames();
    EXPECT_EQ(download->status, EResDownloadStatus::Failed);
}

TEST_F(ResourceRoots, FollowANewerManifestOnceItHasArrived) {
    const auto effect = [&](const std::string& name, const std::string& uses) {
        m_content.Put(Format("content/books/common/effect/{0}/{0}.xml", name),
                      uses.empty() ? "<Node/>" : Format(R"(<Include from="Books/common/effect/{0}/{0}"/>)", uses));
    };
    const std::string first = "Books/common/effect/a/a", second = "Books/common/effect/b/b";
    effect("a", "");
    effect("b", "");
    Repack();
    Boot();
    for (const std::string& name : {std::string("ResourcesAssetRoot"), first}) Load(ResourcesAsset, name);
    ASSERT_TRUE(ResLoader::LoadBlueprint(first));

    // The first effect now includes the second, which just the new manifest tells. UnloadAll drops
    // what is loaded from the earlier edition, and loading the first effect must then open the
    // bundle of the second as well.
    effect("a", "b");
    Repack();
    Boot();
    for (const std::string& name : {std::string("ResourcesAssetRoot"), first, second}) Load(ResourcesAsset, name);
    Roots().UnloadAll(false);
    ASSERT_TRUE(ResLoader::LoadBlueprint(first));
    EXPECT_TRUE(Roots().assetFileSystem()->stream().FindStream("books-common-effect-b"));
}

TEST_F(ResourceRoots, QueueByPriorityThenNewestAndDropOtherTags) {
    Boot();
    TakeRequests();
    const Ref<ResDownloadMgr> queue = ResDownloadMgr::Get();
    queue->isFullLoader = false;
    int ended = 0;
    const auto ask = [&](const std::string& name, int priority) {
        Roots().TestDownloadFile(name, {this, [&] { ++ended; }}, true, priority);
        // The clock moves on between requests, so that those of equal priority can be ordered by
        // age.
        Time::Skip(0.01);
    };
    queue->ChangeDownloadTagAndClear("BookReader");
    ask(Cover, 0);
    queue->ChangeDownloadTagAndClear("Lobby");
    ask("lobby/banner/sale", 1);
    ask(Hall, 255);
    ask(Role, 255);
    ask(Hall, 0);
    // Five requests give four callbacks, as the cover's was dropped with its tag. The banner comes
    // first, then role before hall, since role is the newer of the two asked for at 255. Asking
    // for hall again at 0 neither moves it nor fetches it twice, but its callback still counts.
    ASSERT_TRUE(RunUntil([&] { return ended == 4; }));
    EXPECT_THAT(TakeRequests(), ElementsAre("lobby-banner-sale.assetbundle", "role.txt", "hall.jpg"));
}

TEST_F(ResourceRoots, FetchAPictureFromAnyAddressAndGiveUpAfterFiveTries) {
    Boot();
    TakeRequests();
    Dict<std::string, Shared<Texture>> pictures;
    // The callback copies the path, because the loop's own string is gone by the time the picture
    // arrives.
    for (const std::string path : {"ResourcesDisk/Books/the_lost_key/bg/hall.jpg", "nowhere.png"})
        ResDownloadMgr::Get()->LoadImageFromNet(
            DataGameParam::GetCDNUrl() + path, {},
            {this, [&, path](Shared<Texture> picture, const std::string&) { pictures.Set(path, picture); }});
    ASSERT_TRUE(RunUntil([&] { return pictures.Count() == 2; }));
    EXPECT_EQ(pictures["ResourcesDisk/Books/the_lost_key/bg/hall.jpg"]->Width(), 13);
    EXPECT_FALSE(pictures["nowhere.png"]);
    EXPECT_EQ(TakeRequests().Filter([](const std::string& name) { return name == "nowhere.png"; }).Count(), 5);
}

TEST_F(ResourceRoots, CallBackEveryRequestForAFileThatKeepsFailing) {
    Boot();
    Fault("hall", 404);
    int ended = 0;
    // One request per frame, so later ones can meet a download that is running or has already
    // failed. Each of the twelve must still get its callback.
    for (int i = 0; i < 12; ++i, RunFrames()) Roots().LoadFileFromDisk(Hall, {this, [&] { ++ended; }});
    EXPECT_TRUE(RunUntil([&] { return ended == 12; }));
}

TEST_F(ResourceRoots, FinishABatchOnceWhateverItsNames) {
    m_content.Put("content/a/files/ResourcesDisk/lobby/banner/sale.txt", "in two roots");
    Repack();
    Boot();
    Fault("role", 404);
    int finished = 0;
    List<EResDownloadStatus> statuses;
    auto batch = MakeShared<ResDownloadList>();
    // The batch mixes a file named twice, with and without its ending, a name that two roots know
    // and one that none lists. It must still finish once, and the failing role reports its own
    // status.
    for (const std::string& name : {Hall, Hall + ".jpg", std::string("lobby/banner/sale"), std::string("unlisted")})
        batch->AddFile(name);
    batch->AddFile(Role, {this, [&](EResDownloadStatus status, const std::string&) { statuses.push_back(status); }});
    batch->DownloadStart({this, [&] { ++finished; }});
    EXPECT_EQ(batch->GetProgress(), 0);
    // The test gives up its handle while the downloads run. The batch has to live until its last
    // callback and be released afterwards, which the wait below watches through the weak pointer.
    const std::weak_ptr<ResDownloadList> watched = std::exchange(batch, {}).Pointer();

    ASSERT_TRUE(RunUntil([&] { return watched.expired(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(statuses, ElementsAre(EResDownloadStatus::Failed));
    EXPECT_TRUE(Roots().lobbyFileSystem()->IsFileExists("lobby/banner/sale"));
}

TEST_F(ResourceRoots, ClearABookButKeepItsCover) {
    // Directly in the book's folder, beside its sub-folders.
    const std::string notes = "Books/the_lost_key/notes";
    m_content.Put("content/a/files/ResourcesDisk/Books/the_lost_key/notes.txt", "a file of the book itself");
    Repack();
    Boot();
    for (const auto& name : {Hall, Role, notes}) Load(ResourcesDisk, name);
    ASSERT_TRUE(Roots().diskFileSystem()->IsFileExists(notes));
    Load(ResourcesAsset, Yard);
    Load(ResourcesDiskAB, Cover);
    RunSeconds(2);
    const auto books = LogicMgr::Get()->m_BookCacheLogic->GetAllCacheList();
    // Files from three roots belong to this book, yet they add up to one entry, whose name shows
    // blanks for the underscores.
    ASSERT_THAT(books, SizeIs(1));
    EXPECT_EQ(books[0]->m_sBookName, "the lost key");
    EXPECT_EQ(DataBookCache::MegabytesText(books[0]->m_lSize), "0.02");

    Roots().RemoveBookRes("the_lost_key");
    // The removal must hold at once and also after a restart, when the lists are read from disk
    // again.
    EXPECT_FALSE(Roots().diskFileSystem()->IsFileExists(notes));
    Restart();
    Boot();
    EXPECT_THAT(LogicMgr::Get()->m_BookCacheLogic->GetAllCacheList(), IsEmpty());
    EXPECT_FALSE(Roots().diskFileSystem()->IsFileExists(Hall) || Roots().diskFileSystem()->IsFileExists(notes) ||
                 ResLoader::LoadTexture(Hall) || ResLoader::LoadBlueprint(Yard));
    EXPECT_TRUE(ResLoader::LoadTexture(Cover));
}

TEST_F(ResourceRoots, WriteListsLateButNeverAnOlderOne) {
    Boot();
    const std::string path = DataFile("list.txt");
    // A new text starts the wait afresh. The texts come 0.9 seconds apart: 2.7 seconds after the
    // first and 0.9 after the last nothing is written yet, while 1.5 seconds after the last the
    // file holds c, and neither a nor b was written in between.
    for (const char* text : {"a", "b", "c"}) {
        Roots().DelaySaveTxt(path, text);
        RunSeconds(0.9f);
    }
    EXPECT_FALSE(Files::Exists(path));
    RunSeconds(0.6f);
    EXPECT_EQ(Files::Read(path), "c");
    // A write that fails is reported once and given up, not tried again on every frame.
    Files::InjectFault(Files::EFault::WriteFails, "list.txt");
    Roots().DelaySaveTxt(path, "d");
    RunSeconds(2);
    // Writing works again from here, so a second try during the next 4 seconds would leave d in
    // the file.
    Files::InjectFault(Files::EFault::None);
    RunSeconds(4);
    EXPECT_EQ(Files::Read(path), "c");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("list.txt")));

    Load(ResourcesDisk, Hall);
    Roots().diskFileSystem()->RemoveAllRes();
    RunSeconds(4);
    EXPECT_EQ(Files::Read(DataFile("ResourcesDisk/LocalFileSystem.txt")), "File\tSize\tMd5\tLastWriteTime\tZipName\n");
}

TEST_F(ResourceRoots, SweepWhatIsNotUsedOnceTheServiceSaysSo) {
    InstallPackedContent();
    FileSystemMgr::FILE_CACHE_TIME = 3;
    FileSystemMgr::FILE_CACHE_CHECK_TIME = 1;
    const std::weak_ptr<Texture> unused = ResLoader::LoadTexture(Cover).Pointer();
    const Shared<Texture> held = ResLoader::LoadTexture("lobby/banner/sale");
    RunSeconds(5);
    // Sweeping starts with this flag, and idle time counts from here, not from the load: after the
    // 5 seconds before it and 2.5 more the picture is still there, and at 3.5 it is gone. The held
    // picture outlives the sweep because something still refers to it.
    Roots().mClearCacheRes = 1;
    RunSeconds(2.5f);
    EXPECT_FALSE(unused.expired());
    RunSeconds(1);
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(held->ReadPixels().Width(), 11);
}

TEST_F(ResourceRoots, ServeAtlasesInThePlayersLanguageOrElseEnglish) {
    InstallPackedContent();
    User().m_curLanguage.SetValue(ELanguageType::FR);
    const auto name = [](const char* sprite) {
        return UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::MulLanguage)->name;
    };
    // The ending of the asked name is replaced by the player's language. Where that sprite does
    // not exist, as for no, the English one is served, and a name without a language ending stays
    // as it is.
    EXPECT_EQ(name("ok_en"), "ok_fr");
    EXPECT_EQ(name("no_ru"), "no_en");
    EXPECT_EQ(name("star"), "star");
    EXPECT_EQ(Sprite::Find("ui_hall/star")->border, (SpriteBorder{.left = 1, .bottom = 4, .right = 3, .top = 2}));
    EXPECT_EQ(Sprite::Find("System/Texture/Picture/sky")->rect.width, 10);

    bool hasAtlas = false;
    // The flag tells whether the role has an atlas and is written by the call, so it is read after
    // it on the right of the operator.
    EXPECT_TRUE(RoleAtlasMgr::Get()->LoadSprite("101200001", "body", hasAtlas) && hasAtlas);
    EXPECT_FALSE(RoleAtlasMgr::Get()->LoadSprite("7", "body", hasAtlas) || hasAtlas);
}

TEST(PictureEditions, FollowTheLanguagesFolderAndEnding) {
    // Each case names the editions to look for, in order. The language adds a folder and an
    // ending, so GE makes sale_en into de/sale_de, with the ending replaced, and then
    // de/sale_en_de, with it added. A name already in the folder en has that folder swapped. An
    // empty list means that the name is used as it stands.
    const std::tuple<std::string_view, ELanguageType, List<std::string>> cases[] = {
        {"Books/b/cover/banner_b", ELanguageType::FR, {"Books/b/cover/fr/banner_b_fr"}},
        {"lobby/banner/sale_en", ELanguageType::GE, {"lobby/banner/de/sale_de", "lobby/banner/de/sale_en_de"}},
        {"System/Texture/MulLanguage/en/title_en", ELanguageType::RU, {"System/Texture/MulLanguage/ru/title_ru"}},
        {"sky", ELanguageType::SP, {"sp/sky_sp"}},
        // Indonesian shows the English pictures; another language's picture has no English edition to replace.
        {"Books/b/cover/banner_b", ELanguageType::ID, {}},
        {"Books/b/cover/banner_b", ELanguageType::EN, {}},
        {"Books/b/cover/fr/banner_b_fr", ELanguageType::FR, {}},
        {"lobby/banner/sale_ru", ELanguageType::FR, {}},
    };
    for (const auto& [name, language, editions] : cases)
        EXPECT_EQ(ResLoader::LanguageEditionsOf(name, language), editions) << name << " " << EnumName(language);
}

TEST_F(ResourceRoots, TellOfAPictureThatIsNowhereAndOfTheEnglishOneWhereTheLanguageHasItsOwn) {
    m_content.Put("content/a/files/lobby/banner/fr/sale_fr.svg", SampleContent::Drawing(11));
    Repack();
    Boot();
    // Just the English picture is downloaded. The French one is known from the list but is not on
    // the device, which is the case the message below tells of.
    Load(ResourcesLobby, "lobby/banner/sale");
    const auto loggedSince = [&](int from) {
        List<std::string> texts;
        for (int i = from; i < Logged().Count(); ++i) texts.push_back(Logged()[i].text);
        return texts;
    };
    int from = Logged().Count();
    EXPECT_TRUE(ResLoader::LoadTexture("lobby/banner/sale"));
    EXPECT_FALSE(ResLoader::FindTexture("lobby/banner/nowhere") || ResLoader::FindSprite("lobby/banner/nowhere"));
    EXPECT_THAT(loggedSince(from), IsEmpty());

    User().m_curLanguage.SetValue(ELanguageType::FR);
    // Counting starts again after the language has changed, so that anything logged by the change
    // is left out.
    from = Logged().Count();
    EXPECT_TRUE(ResLoader::FindTexture("lobby/banner/sale"));
    // LoadSprite reports a missing picture, whereas the Find calls above stay silent about one.
    EXPECT_FALSE(ResLoader::LoadSprite("lobby/banner/nowhere"));
    EXPECT_THAT(loggedSince(from), ElementsAre(HasSubstr("The English edition of a picture shows where Français has "
                                                         "its own: lobby/banner/sale for lobby/banner/fr/sale_fr"),
                                               "#ERR#Picture not found: lobby/banner/nowhere"));
}

TEST_F(ResourceRoots, HandOutParkedInstancesAgain) {
    InstallPackedContent();
    const Ref<Node> slot = Node::Create("slot"), stranger = ResLoader::LoadFromAll(Yard, slot);
    slot->Add<BlueprintCache>();
    const Ref<Node> first = ResLoader::LoadFromAll(Yard, slot);
    // Giving the first node back twice must park it once: the next load returns it, active again,
    // and the load after that makes another node. The stranger was made before the slot had its
    // cache, so it is not parked.
    for (const auto& node : {first, first, stranger}) ResLoader::DestroyObjectImmediatly(node);
    EXPECT_TRUE(!first->IsActive() && stranger->IsActive());
    EXPECT_TRUE(ResLoader::LoadFromAll(Yard, slot) == first && first->IsActive());
    EXPECT_FALSE(ResLoader::LoadFromAll(Yard, slot) == first);
}

} // namespace
} // namespace Zandrel
