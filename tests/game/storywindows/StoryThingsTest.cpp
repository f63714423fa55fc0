/*
 * Drives the story windows by calling their handlers directly, then checks what reached the story
 * data, the screen and the script. Every test starts with OpenBook, which keeps the current
 * BookScriptCmdMgr in m_cmds; its continue flag is the state that windows and tests share. A
 * window's closing or tap may set that flag, and TookTap reads and clears it, so the order of
 * looks matters. Commands are run by calling Begin themselves, with no chapter behind them. Tests
 * that measure the screen run frames and flush the layout first.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/story/ConfigStoryItems.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/talk/LetterCmds.h"
#include "game/interpreter/things/ItemCmds.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/support/StageTest.h"
#include "game/script/BookContext.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/collections/UIBookCollectionWindow.h"
#include "game/storywindows/collections/UIStoryJournalWindow.h"
#include "game/storywindows/collections/UIStoryMagicBookWindow.h"
#include "game/storywindows/collections/UIStoryVademecumWindow.h"
#include "game/storywindows/letters/UIBookLetterWindow.h"
#include "game/storywindows/letters/UIBookRoleNameWindow.h"
#include "game/storywindows/things/UIStoryItemWindows.h"
#include "game/storywindows/things/UIStoryPopWindow.h"
#include "game/storywindows/things/UIStoryPropsWindow.h"
#include "game/storywindows/things/UIStoryVideoWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// A book open on its stage, with the story windows at hand and no chapter running, so that every tap the windows
/// give stays pending where the test can see it.
class StoryThingsTest : public StageTest {
protected:
    void OpenBook(EBook book) {
        Open(book);
        // A UI that already exists is kept, and only a newly created one gets ignoreDomain set.
        if (!UI::Get()) UI::CreateForScene(EDomain::BookReader)->ignoreDomain = true;
        RunFrames(2);
        m_cmds = BookScriptCmdMgr::Current();
        ASSERT_TRUE(m_cmds);
        // Uses up whatever continuing happened while the book opened, so the first TookTap reports
        // on the test's own actions alone.
        m_cmds->UseContinue();
    }

    /// Whether the windows continued the story since the last look, and forgets it.
    bool TookTap() {
        // Read before UseContinue clears it. The flag tells whether the story was continued, not
        // how often, so two taps between two looks count as one.
        const bool continued = m_cmds->IsContinued();
        m_cmds->UseContinue();
        return continued;
    }

    StoryDataMgr& Story() { return *m_reader->storyData; }

    template <class T>
    Ref<T> Window() {
        // Fetching builds the window if there is none yet, which the counter test below relies on.
        // To ask whether a window is still there, the tests use FindWindow instead.
        return UI::Get()->GetWindow<T>();
    }

    Ref<BookScriptCmdMgr> m_cmds;
};

// Naming

TEST_F(StoryThingsTest, NamingStoresTheNameOnceAndKeepsTheDefaultCountry) {
    OpenBook(EBook::Skeletal);
    const std::string hero = m_reader->GetMainPlayer();
    const auto window = Window<UIBookRoleNameWindow>();
    window->SetProperty(hero, "Your name?", "Mara", false);
    window->Show();
    window->GetNode()->FindDescendant("inputName")->Get<Input>()->SetText("Zoë");
    window->OnOK();
    window->OnOK();
    EXPECT_EQ(Story().GetRole(hero)->nickName, "Zoë");
    // This look covers both OKs above and cannot tell one continue from two. It also clears the
    // flag, so that the single OK that follows is judged on its own.
    EXPECT_TRUE(TookTap());
    // A second OK during the fade would skip the next line.
    window->OnOK();
    EXPECT_FALSE(TookTap());
    // Nor once the fade-in that the first OK cut short has ended.
    RunFrames(60);
    window->OnOK();
    EXPECT_FALSE(TookTap());

    // Shown again for the last name, left empty: the default, and the first name stays.
    window->Hide();
    // The last argument picks the field that OK writes: false above filled nickName, true here
    // fills lastName.
    window->SetProperty(hero, "And your family's?", "Wren", true);
    window->Show();
    RunFrames(2);
    window->OnOK();
    EXPECT_EQ(Story().GetRole(hero)->lastName, "Wren");
    EXPECT_EQ(Story().GetRole(hero)->nickName, "Zoë");

    // An emptied country field stands for the default country.
    window->Hide();
    // No role is passed here, and the answer is looked for in the main player's record.
    window->SetCountryProperty("Where from?", "Avalane");
    window->Show();
    RunFrames(2);
    window->GetNode()->FindDescendant("inputName")->Get<Input>()->SetText("");
    window->OnOK();
    EXPECT_EQ(Story().GetRole(hero)->countryName, "Avalane");
}

TEST_F(StoryThingsTest, NamingARoleOffStageCreatesItsRecord) {
    OpenBook(EBook::Skeletal);
    const auto window = Window<UIBookRoleNameWindow>();
    window->SetProperty("stranger", "Who is she?", "Nell", false);
    window->Show();
    // The input is left as it came up, so OK takes the offered name.
    window->OnOK();
    // An ASSERT, because the next line dereferences the record and must not run without one.
    ASSERT_TRUE(Story().FindRole("stranger"));
    EXPECT_EQ(Story().FindRole("stranger")->nickName, "Nell");
}

// Windows that a command opens and the player closes

TEST_F(StoryThingsTest, ClosingContinuesOnlyWhatACommandOpened) {
    OpenBook(EBook::Skeletal);
    const auto collection = Window<UIBookCollectionWindow>();
    const auto journal = Window<UIStoryJournalWindow>();
    Story().SaveCollect(ECollectType::Collect, "glass_blue");
    Story().SaveCollect(ECollectType::Journal, "the_wreck");

    collection->SetProperty("glass_blue");
    // This call marks the opening as a command's. Hide uses the mark up, so the second round,
    // which leaves the call out, must close without continuing the story.
    collection->SetPropertyFromCmd();
    collection->Hide();
    EXPECT_TRUE(TookTap());
    collection->ShowCollect();
    collection->Hide();
    EXPECT_FALSE(TookTap()) << "opened from the reading screen";

    journal->SetProperty("the_wreck");
    journal->SetPropertyFromCmd();
    journal->Show();
    journal->OnCloseBtnClick();
    EXPECT_TRUE(TookTap());
    // Shown again without SetPropertyFromCmd. Were the mark of the first opening still set, this
    // close would skip a line that nobody had read.
    journal->Show();
    journal->OnCloseBtnClick();
    EXPECT_FALSE(TookTap());
}

TEST_F(StoryThingsTest, ACollectionWithoutItsPictureClosesOnATap) {
    OpenBook(EBook::OldStyle);
    const auto window = Window<UIBookCollectionWindow>();
    // Marked as a command's opening but given no item. The story waits on this window, so it must
    // be possible to close it even with nothing to look at.
    window->SetPropertyFromCmd();
    window->ShowCollect();
    // No frame has run since the window was fetched, whereas the next test has to run frames until
    // HasPicture holds.
    ASSERT_FALSE(window->HasPicture());
    ASSERT_TRUE(window->IsVisible());
    // Goes through the button's onClick rather than calling Hide, so the wiring of the button is
    // tested too.
    window->GetNode()->FindDescendant("btnEmptyClose")->Get<Button>()->onClick();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_TRUE(TookTap());
}

TEST_F(StoryThingsTest, ANewFindPopsInAfterASecondAndAnEarlyCloseStopsIt) {
    OpenBook(EBook::Skeletal);
    const auto window = Window<UIBookCollectionWindow>();
    // The picture is waited for first, so that the popping checked below depends on the find and
    // not on loading.
    ASSERT_TRUE(RunUntil([&] { return window->HasPicture(); }));
    Story().SaveCollect(ECollectType::Collect, "glass_red");
    window->SetProperty("glass_red");
    EXPECT_TRUE(window->IsPopping());
    // Half a second is 30 frames, well inside the one second before the find pops in, so Hide
    // meets a pop that is still pending.
    RunSeconds(0.5f);
    window->Hide();
    EXPECT_FALSE(window->IsPopping());
    window->ShowCollect();
    EXPECT_FALSE(window->IsPopping()) << "an earlier find shows at once";
    // The find was saved once, and neither setting it nor opening the window a second time may add
    // it again.
    ASSERT_EQ(window->GetCollectedItemList().Count(), 1);
}

TEST_F(StoryThingsTest, AJournalDayReadsOneLineATap) {
    OpenBook(EBook::Skeletal);
    const auto journal = Window<UIStoryJournalWindow>();
    journal->Show();
    RunFrames(2);
    journal->StartReadJournal({"^text_journal_the_wreck", "^text_journal_the_light", "A third line."});
    // StartReadJournal shows the first line itself; each later line costs one tap.
    EXPECT_EQ(journal->ShownLines(), 1);
    journal->OnLetterClick();
    EXPECT_EQ(journal->ShownLines(), 1) << "a tap while a line types is ignored";
    for (int line = 2; line <= 3; ++line) {
        // A tap counts only after the current line has finished typing, so every tap has to be
        // preceded by this wait. The loop goes from one line to two, then to three.
        ASSERT_TRUE(RunUntil([&] { return !journal->IsTyping(); }));
        journal->OnLetterClick();
        EXPECT_EQ(journal->ShownLines(), line);
    }
    ASSERT_TRUE(RunUntil([&] { return !journal->IsTyping(); }));
    // All three lines are out, so this tap has none to add and ends the reading instead.
    journal->OnLetterClick();
    EXPECT_FALSE(journal->IsReading());

    // Hidden while a line types, it takes taps again when it comes back.
    journal->StartReadJournal({"Another day."});
    // No frame runs after the start above, so the line is still typing when the window hides. A
    // typing state left over from it would block the next reading.
    journal->Hide();
    journal->Show();
    journal->StartReadJournal({"And another."});
    EXPECT_TRUE(journal->IsReading());
}

TEST_F(StoryThingsTest, AJournalPageKeepsItsSizeAndArrowsWhenTheLastPageHoldsFewerDays) {
    OpenBook(EBook::Skeletal);
    ConfigStoryItemJournalList& days = BookContext::Current().configItemJournalList;
    // Eight days at six to a page give a full page and a last one of two. Rows that the book
    // brings along are kept, and the new ones are numbered by the count, so their keys differ.
    while (days.values().Count() < 8) {
        ConfigStoryItemJournal& day = days.AddEmptyRow();
        day.key = Format("day_{}", days.values().Count());
        day.title = Format("Day {}", days.values().Count());
    }
    const auto journal = Window<UIStoryJournalWindow>();
    journal->Show();
    RunFrames(30);
    ASSERT_EQ(journal->PageCount(), 2);
    const Ref<Node> sheet = journal->GetNode()->FindDescendant("openCoverNode");
    const Ref<Node> right = journal->GetNode()->FindDescendant("rightBtn");
    // The flush applies pending layout, without which the rectangles could still be those of an
    // earlier state.
    Layout::Flush();
    // Both rectangles are copies, so they keep the first page's numbers after the page has turned
    // and the nodes have moved.
    const Rect fullPage = Canvas::ScreenRect(*sheet);
    const Rect rightArrow = Canvas::ScreenRect(*right);

    journal->OnRightBtnClick();
    RunFrames(2);
    Layout::Flush();
    ASSERT_EQ(journal->PageIndex(), 1);
    ASSERT_EQ(journal->Entries().Count(), 2);
    const Rect lastPage = Canvas::ScreenRect(*sheet);
    EXPECT_FLOAT_EQ(lastPage.Height(), fullPage.Height()) << "the sheet is as tall on a page of two days";
    // The left arrow on the last page is held against the right arrow on the first, so the two
    // must share one height as well as keep it.
    const Rect leftArrow = Canvas::ScreenRect(*journal->GetNode()->FindDescendant("leftBtn"));
    EXPECT_FLOAT_EQ(leftArrow.Center().y, rightArrow.Center().y) << "the arrows stay where the thumb left them";
}

TEST_F(StoryThingsTest, TheSpellBookShowsLearntSpellsFirstAndSkipsUnknownOnes) {
    OpenBook(EBook::OldStyle);
    Story().SaveCollect(ECollectType::MagicBook, "Unbinding");
    // Saved between two known spells, so a gap would show. The slots become Unbinding, Kindling, a
    // placeholder for the third spell in the table, and a fourth that is switched off.
    Story().SaveCollect(ECollectType::MagicBook, "a spell the book does not know");
    Story().SaveCollect(ECollectType::MagicBook, "Kindling");
    const auto book = Window<UIStoryMagicBookWindow>();
    book->Show();
    ASSERT_EQ(book->PageCount(), 1);
    const auto& slots = book->Slots();
    EXPECT_EQ(slots[0]->Data()->title, "Unbinding");
    EXPECT_EQ(slots[1]->Data()->title, "Kindling");
    EXPECT_FALSE(slots[2]->Data()) << "a placeholder";
    EXPECT_FALSE(slots[3]->GetNode()->IsActiveSelf()) << "the table has three spells";
    EXPECT_TRUE(book->Info().empty()) << "no spell is chosen until one is tapped";
    EXPECT_FALSE(book->InfoBoxShown()) << "nor does an empty box stand for its words";

    book->OnChooseItem(1);
    EXPECT_TRUE(slots[1]->IsChosen());
    // The row's info is passed through TryText before comparing, since Info gives the text as
    // looked up and not the raw value of the row.
    EXPECT_EQ(book->Info(), TryText(slots[1]->Data()->info));
    EXPECT_TRUE(book->InfoBoxShown());
    book->OnChooseItem(0);
    EXPECT_FALSE(slots[1]->IsChosen());
    EXPECT_TRUE(slots[0]->IsChosen());
    // Tapping a placeholder is not ignored: it takes back the choice of slot 0, leaving -1 for
    // none, and the info box goes with it.
    slots[2]->OnClickItem();
    EXPECT_EQ(book->Chosen(), -1);
    EXPECT_FALSE(book->InfoBoxShown());
    EXPECT_FALSE(slots[0]->IsChosen());
}

TEST_F(StoryThingsTest, TheHandbookOpensOnTheNewEntryAndItsPlaceholderStandsIn) {
    OpenBook(EBook::OldStyle);
    const std::string head = "id\tname\tresName\ttype\tshowName\tshowMessage\tshowPhoto\n";
    const std::string placeholder = "9\txxx\tnone\tPlaceHolder\tunknown\tunknown\tnone\n";
    const auto handbook = Window<UIStoryVademecumWindow>();
    m_reader->configItemVademecumList.LoadContent("item_vademecum", head + placeholder);
    // The grid is worked out in InitData, so it has to be called again after the rows are
    // replaced.
    handbook->InitData();
    EXPECT_TRUE(handbook->Grid().empty()) << "before any entry it stands in for nothing";
    m_reader->configItemVademecumList.LoadContent(
        "item_vademecum",
        head + "1\ta\ta\tCollect\tA\tA\ta\n2\tb\tb\tCollect\tB\tB\tb\n" + placeholder + "3\tc\tc\tCollect\tC\tC\tc\n");
    handbook->InitData();
    // Four rows give three cells. The first keeps its own name, b and c both appear as xxx, and
    // the placeholder row gets no cell of its own although it lies between them.
    EXPECT_EQ(handbook->Grid(), (List<std::string>{"a", "xxx", "xxx"}));

    std::string rows = "id\tname\tresName\ttype\tshowName\tshowMessage\tshowPhoto\n";
    for (int i = 1; i <= 12; ++i) rows += Format("{0}\te{0}\te{0}\tCollect\tE{0}\tE{0}\te{0}\n", i);
    m_reader->configItemVademecumList.LoadContent("item_vademecum", rows);
    // Only the ninth of twelve entries is saved. Its index is 8, and at six to a page 8 / 6 gives
    // page 1, the second. Twelve entries fill exactly two pages, hence a left arrow and no right
    // one.
    Story().SaveCollect(ECollectType::Vademecum, "e9");
    // InitData is not called this time. The grid above had three cells, so reaching page 1 shows
    // that opening the window takes up the new rows by itself.
    handbook->SetPropertyFromCmd("e9");
    handbook->Show();
    EXPECT_EQ(handbook->PageIndex(), 1);
    EXPECT_TRUE(handbook->LeftArrowShown());
    EXPECT_FALSE(handbook->RightArrowShown());
    EXPECT_TRUE(handbook->IsDetailShown());
    EXPECT_TRUE(handbook->PlayedTracks().Contains(std::string("fanshupi")));
    EXPECT_FALSE(handbook->PlayedTracks().Contains(std::string("kaichang"))) << "the book lies open at once";
    handbook->OnItemCloseClick();
    // The detail takes frames to go away, so its end is waited for before the book itself is
    // closed.
    ASSERT_TRUE(RunUntil([&] { return !handbook->IsDetailShown(); }));

    handbook->OnCloseBtnClick();
    // Closing also takes frames, after which the window is gone altogether and not just hidden.
    // The story is asked about only then.
    ASSERT_TRUE(RunUntil([&] { return !UI::Get()->FindWindow<UIStoryVademecumWindow>(); }));
    EXPECT_TRUE(TookTap());
}

TEST_F(StoryThingsTest, AHandbookPageOfFewerEntriesStartsWhereAFullOneDoes) {
    OpenBook(EBook::OldStyle);
    std::string rows = "id\tname\tresName\ttype\tshowName\tshowMessage\tshowPhoto\n";
    // Eight entries make a page of six and a page of two, the case in which centring the rows
    // would move the first one down.
    for (int i = 1; i <= 8; ++i) rows += Format("{0}\te{0}\te{0}\tCollect\tE{0}\tE{0}\te{0}\n", i);
    m_reader->configItemVademecumList.LoadContent("item_vademecum", rows);
    const auto handbook = Window<UIStoryVademecumWindow>();
    handbook->Show();
    RunFrames(30);
    const Ref<Node> grid = handbook->GetNode()->FindDescendant("itemParent");
    // The first child is looked up anew at every call, since turning the page changes the
    // children. With y growing upwards, max.y is the top edge.
    const auto firstTop = [&] {
        Layout::Flush();
        return Canvas::ScreenRect(*grid->Children().front()).max.y;
    };
    // Checked before measuring, because front() needs at least one child.
    ASSERT_EQ(grid->Children().Count(), 6);
    const float fullPage = firstTop();

    handbook->OnRightBtnClick();
    RunFrames(2);
    ASSERT_EQ(grid->Children().Count(), 2);
    EXPECT_FLOAT_EQ(firstTop(), fullPage) << "the last page's entries begin under the title, not in the middle";
    // Equal tops on both pages could still both be wrong, so the first entry is also held against
    // the top of the grid itself.
    EXPECT_FLOAT_EQ(fullPage, Canvas::ScreenRect(*grid).max.y);
}

// Letters

TEST_F(StoryThingsTest, LetterLinesGoToTheSheetAloneAndTheFoldingLetterTakesItsHand) {
    OpenBook(EBook::Skeletal);
    // Runs the command as the script would, but without the manager, so the lines can follow one
    // another without a tap between them.
    const auto read = [](const std::string& line) {
        BookScriptCmd_LetterContent cmd;
        cmd.letterContent = line;
        cmd.Begin();
    };
    const auto letter = Window<UIStoryLetterBookWindow>();
    letter->Show();
    letter->Open();
    const Ref<Node> sheet = Window<UIBookLetterWindow>()->GetNode()->FindDescendant("Content");
    // The sheet may hold children of its own, so the count is taken beforehand and only the
    // difference of two is checked.
    const int before = sheet->ChildCount();
    read("To be read aloud.");
    read("I have a name to say.");
    EXPECT_EQ(sheet->ChildCount(), before + 2);
    EXPECT_EQ(letter->Text(), "") << "the paper under the sheet would repeat it";
    BookScriptCmd_LetterFont font;
    font.fontName = "hand";
    font.Begin();
    EXPECT_EQ(letter->GetNode()->FindDescendant("textMsg")->Get<Label>()->FontName(), "hand");
    // The next letter comes out blank.
    letter->Open();
    EXPECT_EQ(letter->Text(), "");
}

// Items and props

TEST_F(StoryThingsTest, AnItemWaitsWithItsSpinnerAndALineLiftsIt) {
    OpenBook(EBook::Skeletal);
    const auto window = Window<UIStoryTakeItemWindow>();
    // No picture goes by this name, so the loading cannot finish and the spinner is still there
    // after three frames.
    window->SetProperty("She pockets it.", "nothing_by_this_name");
    window->Show();
    RunFrames(3);
    EXPECT_TRUE(window->IsLoading());
    const Ref<Node> holder = window->GetNode()->FindDescendant("storySelectItem");
    EXPECT_EQ(holder->LocalPosition().y, UIStoryTakeItemWindow::TextLift);
    EXPECT_TRUE(window->GetNode()->FindDescendant("optionItem")->IsActiveSelf());
    // The same window, still open, gets an empty line: both the lift and the text box must be
    // taken back, not just left out when first shown.
    window->SetProperty("", "nothing_by_this_name");
    EXPECT_EQ(holder->LocalPosition().y, 0);
    EXPECT_FALSE(window->GetNode()->FindDescendant("optionItem")->IsActiveSelf());
    // The tap continues the story while the picture is still missing, so a picture that fails to
    // load cannot hold the reader up.
    window->OnClickBtn();
    EXPECT_TRUE(TookTap());
}

TEST_F(StoryThingsTest, ThePropStripAddsToTheStoredCount) {
    OpenBook(EBook::OldStyle);
    const std::string hero = m_reader->GetMainPlayer();
    Story().GetRole(hero);
    // Stored before the strip is fetched, so the strip starts from 10.
    m_reader->SetItem("", "MAGIC", 10);
    const auto strip = Window<UIStoryPropsWindow>();
    ASSERT_EQ(strip->Items().Count(), 1) << "only the rows of type Prop";
    // The number is a change and not a new count: 10 - 3 = 7, both on the label and in the store.
    strip->SetPropLabel("MAGIC", -3);
    EXPECT_EQ(strip->Items()[0]->Text(), "7");
    EXPECT_EQ(m_reader->ItemCount("MAGIC"), 7);

    RunFrames(2);
    // The arguments are the window's name, whether it shows or hides, and whether its diamond
    // counter shows. Only a showing with the counter moves the strip, to -120, and only the hiding
    // of the choice window brings it back to 0 here.
    strip->OnWindowNotice("UIBookOptionWindow", true, false);
    EXPECT_EQ(strip->Offset(), 0) << "no diamond counter, no move";
    strip->OnWindowNotice("UIBookOptionWindow", true, true);
    EXPECT_EQ(strip->Offset(), -120);
    strip->OnWindowNotice("UIBookEndingWindow", false, true);
    EXPECT_EQ(strip->Offset(), -120) << "the ending has no hiding notice";
    strip->OnWindowNotice("UIBookOptionWindow", false, true);
    EXPECT_EQ(strip->Offset(), 0);

    // The choice window's own notices move it, while its counter of a priced option shows.
    auto block = MakeShared<BookScriptCmd_SwitchModule>();
    auto option = MakeShared<BookScriptCmd_SelectBranchOption>();
    option->option = "a";
    option->headMsg = "Pay the ferryman";
    option->propertyList = MakeShared<BookScriptCmdPropertyList>();
    option->propertyList->costType = ECostType::Diamond;
    option->propertyList->costCount = 12;
    block->AddButtonCmd(nullptr, option);
    // The cost is counted over the options the block holds, so this comes after AddButtonCmd and
    // before GetHighCost is read. With a single option it rests on that option's 12 diamonds.
    block->CountHighCost();
    const auto choice = UI::Get()->GetWindow<UIBookOptionWindow>();
    choice->AddItem(option, block->GetHighCost());
    choice->Show();
    // No frame runs between Show and this check, so the notice has to reach the strip within the
    // call itself.
    EXPECT_EQ(strip->Offset(), -120);
    choice->Hide();
    EXPECT_EQ(strip->Offset(), 0);
}

TEST_F(StoryThingsTest, AStoryCounterChangesWhetherOrNotTheStripShows) {
    OpenBook(EBook::OldStyle);
    Story().GetRole(m_reader->GetMainPlayer());
    const auto change = [](std::string op, int value) {
        BookScriptCmd_ChangeItem cmd;
        cmd.itemName = "MAGIC";
        cmd.op = std::move(op);
        cmd.value = value;
        cmd.Begin();
    };
    // Before the strip is built the gain is kept, and the strip shows it once built.
    change("+", 9);
    EXPECT_EQ(m_reader->ItemCount("MAGIC"), 9);
    const auto strip = Window<UIStoryPropsWindow>();
    EXPECT_EQ(strip->Items()[0]->Text(), "9");
    // Hidden, it still counts.
    strip->Hide();
    change("-", 2);
    EXPECT_EQ(m_reader->ItemCount("MAGIC"), 7);
    // Only what the label says once the strip is back is checked, not when it was brought up to
    // date.
    strip->Show();
    EXPECT_EQ(strip->Items()[0]->Text(), "7");
    change("+", 1);
    EXPECT_EQ(strip->Items()[0]->Text(), "8");
    EXPECT_EQ(m_reader->ItemCount("MAGIC"), 8);
}

TEST_F(StoryThingsTest, ABadgeIsRedForALossAndAbsentForAnUnknownProperty) {
    OpenBook(EBook::OldStyle);
    const auto pop = Window<UIStoryPopWindow>();
    // The sign of the amount decides the colour, and the badge's text is the name with the amount
    // straight after it.
    pop->ShowWindow("Elias", "Love", "-1");
    EXPECT_TRUE(pop->IsVisible());
    EXPECT_EQ(pop->Text(), "Elias-1");
    // Bounds rather than exact values: a loss has more than 0.8 of red, the gain further down less
    // than 0.2, so the shades may be tuned.
    EXPECT_GT(pop->OutlineColor().r, 0.8f);
    // The outline is drawn round the words themselves, which a light prop colour would otherwise swallow.
    const auto labels = pop->GetNode()->GetAllInChildren<Label>();
    const auto words = std::ranges::find_if(labels, [](const Ref<Label>& l) { return l->Text() == "Elias-1"; });
    // The badge's labels are searched by their text, and without a match the iterator must not be
    // dereferenced below.
    ASSERT_NE(words, labels.end());
    EXPECT_GT((*words)->OutlineWidth(), 0);
    EXPECT_EQ((*words)->OutlineColor(), pop->OutlineColor());
    pop->ShowWindow("Elias", "trust", "+2");
    EXPECT_LT(pop->OutlineColor().r, 0.2f);
    // The badge of the gain must have gone by itself first, or the last check would see that one
    // and not the one refused.
    ASSERT_TRUE(RunUntil([&] { return !pop->IsVisible(); }));
    pop->ShowWindow("Elias", "no such property", "+2");
    EXPECT_FALSE(pop->IsVisible());
}

// Letters and videos

TEST_F(StoryThingsTest, LetterLinesShareOneSheetUntilItHides) {
    OpenBook(EBook::Skeletal);
    const auto sheet = Window<UIBookLetterWindow>();
    // Lines are added before the sheet shows and have to be kept until then.
    for (const char* line : {"Dear Mara,", "the tide is early.", "Come alone."}) sheet->AddContent(line, "");
    sheet->Show();
    EXPECT_EQ(sheet->ParagraphCount(), 3);
    sheet->OnClickClose();
    EXPECT_FALSE(TookTap()) << "the story is not waiting";
    sheet->Hide();
    // The paragraphs are counted a frame after Hide, so their removal may wait until then.
    RunFrames(1);
    EXPECT_EQ(sheet->ParagraphCount(), 0);
}

TEST_F(StoryThingsTest, AVideoThatNeverGetsReadyClosesAfterTheTimeOut) {
    OpenBook(EBook::OldStyle);
    bool closed = false;
    const auto video = Window<UIStoryVideoWindow>();
    video->SetProperty("", {Owner::None(), [&] { closed = true; }});
    video->Show();
    // The window must outlast 2.5 seconds and be gone within about 1.5 more, which puts the
    // time-out between 2.5 and 4 seconds. RunUntil gets its own limit because its default of 30
    // would let a much later close pass.
    RunSeconds(2.5f);
    EXPECT_TRUE(video->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return !UI::Get()->FindWindow<UIStoryVideoWindow>(); }, 1.5f));
    // The callback has to run on a time-out too, since whoever opened the video waits for it.
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace Zandrel
