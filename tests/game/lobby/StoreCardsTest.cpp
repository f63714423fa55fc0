/*
 * Covers the pictures and cards of the store pages, from how a picture's path is built to how a
 * card loads, reuses and replaces it. The first tests call static functions with tables of cases
 * and need no window. The later ones load real card templates and wait until the texture differs
 * from the template's own picture, since loading runs over several frames. Language matters
 * throughout: a picture is sought in the player's language first and falls back to English. The
 * last tests check the place of the release strip and the fading of the home page behind another
 * page.
 */
#include "engine/canvas/Group.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Texture.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/lobby/banners/BannerKinds.h"
#include "game/lobby/banners/TopBanner.h"
#include "game/lobby/category/UICategoryWindow.h"
#include "game/lobby/charts/UITopChartWindow.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/covers/UIBookTitlePos.h"
#include "game/lobby/home/BaseMoudle.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

using StoreCards = WindowTest;

TEST_F(StoreCards, BookPicturesLieInTheBookFolderByKindAndLanguage) {
    struct Case {
        EBookResUrlType kind;
        ELanguageType language;
        const char* path;
    };
    // Some kinds have art by language and others one file for all. For the former, English lies
    // directly in the cover folder, while another language adds a folder and a suffix:
    // cover/fr/book_x_fr. German is GE in the code but "de" in paths.
    const Case cases[] = {
        {EBookResUrlType::bigCover, ELanguageType::FR, "Books/x/cover/cover_x"},
        {EBookResUrlType::bigCoverSpineBg, ELanguageType::FR, "Books/x/cover/bg_x"},
        {EBookResUrlType::thumbCover, ELanguageType::EN, "Books/x/cover/book_x"},
        {EBookResUrlType::thumbCover, ELanguageType::FR, "Books/x/cover/fr/book_x_fr"},
        {EBookResUrlType::banner, ELanguageType::GE, "Books/x/cover/de/banner_x_de"},
        {EBookResUrlType::title, ELanguageType::IT, "Books/x/cover/title_x"},
        {EBookResUrlType::information, ELanguageType::SP, "Books/x/cover/sp/information_x_sp"},
        {EBookResUrlType::finishCover, ELanguageType::RU, "Books/x/cover/finish_x"},
        {EBookResUrlType::bf, ELanguageType::FR, "Books/x/cover/bf_x"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a path left over from the one before cannot pass
        // the check.
        std::string path;
        EXPECT_TRUE(UIBookIcon::GetImagePath("x", c.kind, c.language, path)) << c.path;
        EXPECT_EQ(path, c.path);
    }
    std::string path;
    // This kind has no picture file, which is reported through the return value.
    EXPECT_FALSE(UIBookIcon::GetImagePath("x", EBookResUrlType::bigCoverSpine, ELanguageType::EN, path));
    // The last argument drops the leading "Books/x/" and gives the path within the book's folder.
    EXPECT_TRUE(UIBookIcon::GetImagePath("x", EBookResUrlType::endCover, ELanguageType::PO, path, true));
    EXPECT_EQ(path, "cover/po/end_x_po");
    // A name from the service may not lead out of the book folder.
    for (const char* name : {"../../secret", "..", "a/../../b", ""})
        EXPECT_FALSE(UIBookIcon::GetImagePath(name, EBookResUrlType::thumbCover, ELanguageType::EN, path)) << name;
}

TEST_F(StoreCards, TitlesSitAtNinePlacesAndAnyOtherAtTheBottom) {
    const Vec2 native{400, 100};
    struct Case {
        int pos;
        bool banner;
        Vec2 anchor, position, box;
    };
    // Places 1 to 9 run row by row from the top left, and anchors have y = 1 at the top: 1 is top
    // left, 5 the middle, 9 bottom right. Offsets push inwards, so x is 20 at the left and -20 at
    // the right. Both 0 and 10 fall outside and give the bottom centre at the picture's native
    // size. At place 8 a banner lifts the title from 70 to 200.
    const Case cases[] = {
        {0, false, {0.5f, 0}, {0, 175}, native},    {10, true, {0.5f, 0}, {0, 175}, native},
        {1, false, {0, 1}, {20, -30}, {600, 320}},  {5, false, {0.5f, 0.5f}, {0, -201}, {720, 576}},
        {8, false, {0.5f, 0}, {0, 70}, {720, 576}}, {8, true, {0.5f, 0}, {0, 200}, {720, 576}},
        {9, true, {1, 0}, {-20, 185}, {600, 320}},  {3, true, {1, 1}, {-20, -30}, {600, 320}},
    };
    for (const Case& c : cases) {
        const UIBookTitlePos::Placement placement = UIBookTitlePos::PlacementOf(c.pos, c.banner, native);
        EXPECT_EQ(placement.anchor, c.anchor) << c.pos;
        EXPECT_EQ(placement.position, c.position) << c.pos;
        EXPECT_EQ(placement.box, c.box) << c.pos;
    }
}

TEST_F(StoreCards, TheBannerCutsLongNamesAndFitsTallScreens) {
    // 34 characters are the most that stay whole. With 35 the name is cut to 31 and three dots are
    // added, which makes 34 again.
    const std::string name34(34, 'a'), name35(35, 'b');
    EXPECT_EQ(TopBanner::ShortName(name34), name34);
    EXPECT_EQ(TopBanner::ShortName(name35), std::string(31, 'b') + "...");
    // A surrogate pair at the cut is not split.
    const std::string emoji = std::string(30, 'c') + "\xF0\x9F\x93\x96" + "ddddd";
    // The emoji is four bytes here but two units when counted as UTF-16, so the name has 30 + 2 +
    // 5 = 37 and is too long. A cut after 31 would fall inside the pair, so it moves back to 30.
    EXPECT_EQ(TopBanner::ShortName(emoji), std::string(30, 'c') + "...");
    EXPECT_FLOAT_EQ(TopBanner::HeightFor({1080, 2340}), 958);
    // The squarer screen, 4 to 3, gets a banner at 0.8 of the height used on the tall one.
    EXPECT_FLOAT_EQ(TopBanner::HeightFor({1536, 2048}), 958 * 0.8f);
}

struct StoreCardsWithBooks : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
    }
    // Registers a book under the given id, with globalName as the folder its pictures come from.
    // The big book id is kept apart from the edition's by adding 1000, so mixing the two up would
    // show.
    static Shared<DataOfficialBook> Book(int id, const std::string& globalName) {
        OfficialBookRes edition;
        edition.BookId = id;
        edition.bookKey = Concat(id);
        edition.bookBase = MakeShared<BookBase>();
        edition.bookBase->BigBookId = id + 1000;
        edition.bookBase->BookResource = globalName;
        return BookData().ParseOfficialBook(edition);
    }
    // The card's picture is looked up anew on each call, so the tests see the texture it holds at
    // that moment.
    static Ref<RawImage> Picture(const Ref<Node>& card) { return card->FindDescendant("bannerImg")->Get<RawImage>(); }
};

TEST_F(StoreCardsWithBooks, AReusedCardShowsItsTemplatePictureUntilTheNewCoverComes) {
    const Ref<Node> card = BaseMoudle::LoadBanner(MoudleType::Cover, UI::Get()->GetNode());
    ASSERT_TRUE(card);
    const Ref<NormalCover> cover = card->Get<NormalCover>();
    // Taken before any book is set, so this is the template's own picture, the mark against which
    // loading is judged.
    const Shared<Texture> placeholder = Picture(card)->GetTexture();
    ASSERT_TRUE(placeholder);

    // The card keeps its place within this list: the ids are the row's books in order.
    const auto ids = MakeShared<List<int>>(List<int>{11, 12});
    cover->SetBookInfo(Book(11, "en_last_tram"), MoudleType::Cover, MoudleName::Custom, ids);
    ASSERT_TRUE(RunUntil([&] { return Picture(card)->GetTexture() != placeholder; }));
    EXPECT_EQ(cover->GetResPath(), "Books/en_last_tram/cover/book_en_last_tram");

    // The next book has no pictures: the card must not keep the last one's.
    cover->SetBookInfo(Book(12, "no_such_book"), MoudleType::Cover, MoudleName::Custom, ids);
    // A fixed wait, because there is no change to wait for: the expected outcome is that the
    // template picture is still there.
    RunSeconds(1);
    EXPECT_EQ(Picture(card)->GetTexture(), placeholder);
    int bookId = 0, bigBookId = 0;
    // The function looks a book up by its place in ids: 1 is the second entry, book 12, and 2 lies
    // past the end and gives nothing.
    EXPECT_EQ(cover->GetBookInfo()(1, bookId, bigBookId)->m_iId, 12);
    EXPECT_FALSE(cover->GetBookInfo()(2, bookId, bigBookId));
}

TEST_F(StoreCardsWithBooks, ACardShowsThePlayersLanguageFromTheBooksArtInItOrElseItsEnglishArt) {
    // Set before the card gets a book, since the path is built from the language at that time.
    User().m_curLanguage.SetValue(ELanguageType::FR);
    const Ref<Node> card = BaseMoudle::LoadBanner(MoudleType::Cover, UI::Get()->GetNode());
    ASSERT_TRUE(card);
    const Ref<NormalCover> cover = card->Get<NormalCover>();
    const Shared<Texture> placeholder = Picture(card)->GetTexture();
    const auto ids = MakeShared<List<int>>(List<int>{11, 12});
    const struct {
        int id;
        const char* book;
        const char* shown;
    } cases[] = {
        {11, "en_salt_letter", "Books/en_salt_letter/cover/fr/book_en_salt_letter_fr"},
        // Without French art of its own the book's French card shows its English picture, which matches the
        // English name it shows.
        {12, "en_midnight_court", "Books/en_midnight_court/cover/fr/book_en_midnight_court_fr"},
    };
    for (const auto& c : cases) {
        cover->SetBookInfo(Book(c.id, c.book), MoudleType::Cover, MoudleName::Custom, ids);
        // This is the path that was asked for. For the second book it still names the French file,
        // although the picture on show is the English one.
        EXPECT_EQ(cover->GetResPath(), c.shown);
        EXPECT_TRUE(RunUntil([&] { return Picture(card)->GetTexture() != placeholder; })) << c.book;
    }
}

TEST_F(StoreCardsWithBooks, APaintedRowPictureSpeaksThePlayersLanguageWhereItsArtHasOne) {
    const Ref<Node> card = BaseMoudle::LoadBanner(MoudleType::MiniBanner, UI::Get()->GetNode());
    ASSERT_TRUE(card);
    const Ref<BaseBanner> banner = card->Get<BaseBanner>();
    const Shared<Texture> placeholder = Picture(card)->GetTexture();
    const struct {
        ELanguageType language;
        const char* shown;
    } cases[] = {
        {ELanguageType::EN, "lobby/banner/shortcut_update_en"},
        {ELanguageType::SP, "lobby/banner/sp/shortcut_update_sp"},
        {ELanguageType::FR, "lobby/banner/fr/shortcut_update_fr"},
        {ELanguageType::GE, "lobby/banner/de/shortcut_update_de"},
        {ELanguageType::PO, "lobby/banner/po/shortcut_update_po"},
        {ELanguageType::RU, "lobby/banner/ru/shortcut_update_ru"},
        // Indonesian has no art of its own: it is only asked to show a picture.
        {ELanguageType::ID, nullptr},
    };
    for (const auto& c : cases) {
        User().m_curLanguage.SetValue(c.language);
        // A painted picture belongs to no book, so there is no list of ids to pass.
        banner->SetPorperty("shortcut_update_en", MoudleType::MiniBanner, MoudleName::Custom, nullptr);
        if (c.shown) {
            EXPECT_EQ(banner->GetResPath(), c.shown);
        }
        // The wait applies to every language, including the one whose path is left unchecked, so a
        // blank card fails in any of them.
        EXPECT_TRUE(RunUntil([&] { return Picture(card)->GetTexture() != placeholder; })) << banner->GetResPath();
    }
}

TEST_F(StoreCardsWithBooks, AFrenchPictureFallsBackToEnglishOnce) {
    User().m_curLanguage.SetValue(ELanguageType::FR);
    const Ref<Node> node = Node::Create("icon", UI::Get()->GetNode());
    // The picture component is added before the icon, so the icon finds it on its node.
    node->Add<RawImage>();
    const Ref<UIBookIcon> icon = node->Add<UIBookIcon>();
    List<bool> results;
    // Notes one entry per report, so the length of results shows how often the icon called back
    // and not just how it ended.
    const auto record = [&](Ref<UIBookIcon>, bool loaded) { results.push_back(loaded); };

    icon->SetPropertyCurLanguage("en_salt_letter", EBookResUrlType::thumbCover, {this, record});
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The book has French art, so the icon stays with the French path.
    EXPECT_EQ(icon->GetResPath(), "Books/en_salt_letter/cover/fr/book_en_salt_letter_fr");

    // The chapter end's picture is French only where the book has French art.
    icon->SetPropertyCurLanguage("en_last_tram", EBookResUrlType::endCover, {this, record});
    ASSERT_TRUE(RunUntil([&] { return results.Count() == 2; }));
    // After this fallback both the path and the language are the English ones.
    EXPECT_EQ(icon->GetResPath(), "Books/en_last_tram/cover/end_en_last_tram");
    EXPECT_EQ(icon->GetLanguage(), ELanguageType::EN);

    icon->SetPropertyCurLanguage("no_such_book", EBookResUrlType::thumbCover, {this, record});
    ASSERT_TRUE(RunUntil([&] { return results.Count() == 3; }));
    // Both the French and the English picture are missing here. The extra second gives a second
    // report time to arrive, and the exact comparison below would then fail.
    RunSeconds(1);
    EXPECT_EQ(results, (List<bool>{true, true, false}));
    TakeErrors();
}

TEST_F(StoreCards, ReleaseDaysStayClearOfTheTitlePaintedAtTheFootOfTheCover) {
    const Ref<Node> card = BaseMoudle::LoadBanner(MoudleType::Cover, UI::Get()->GetNode());
    ASSERT_TRUE(card);
    // The card and its strip are switched on by hand, with no book set, because the check concerns
    // the template's layout alone.
    card->SetActive(true);
    const Ref<Node> days = card->FindDescendant("dayGO");
    ASSERT_TRUE(days);
    days->SetActive(true);
    // The layout gets time to place the strip before the rectangles are read.
    RunSeconds(0.1f);
    const Rect picture = card->FindDescendant("bannerImg")->WorldRect();
    const Rect strip = days->WorldRect();
    // y grows upwards: the whole strip lies in the upper half of the picture.
    EXPECT_GT(strip.min.y, (picture.min.y + picture.max.y) / 2);
    // Together with the check before it, this pins the strip between the middle and the top edge,
    // so it may not stick out above the picture either.
    EXPECT_LE(strip.max.y, picture.max.y);
}

TEST_F(StoreCards, ClosingAPageDuringItsSlideInLeavesTheHomePageShown) {
    const Ref<UINewLobbyWindow> home = Show<UINewLobbyWindow>();
    // Read through a function because the value changes between the checks; the home page is
    // hidden by its alpha, not by being closed.
    const auto alpha = [&] { return home->canvasGroup->Alpha(); };
    const Ref<UITopChartWindow> charts = UI::Get()->GetWindow<UITopChartWindow>();
    charts->ShowWindow("Top charts");
    // A tenth of a second is short of the full slide, so Hide interrupts it midway.
    RunSeconds(0.1f);
    charts->Hide();
    RunSeconds(1);
    // Whatever the interrupted slide had planned for its end must not hide the home page after the
    // other page has gone.
    EXPECT_EQ(alpha(), 1);
    EXPECT_FALSE(charts->IsVisible());

    // Shown to its end, the page hides the home page; closed, it shows it again.
    charts->ShowWindow("Top charts");
    RunSeconds(1);
    EXPECT_EQ(alpha(), 0);
    charts->Hide();
    RunSeconds(1);
    EXPECT_EQ(alpha(), 1);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
