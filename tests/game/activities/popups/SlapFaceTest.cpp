/*
 * Checks which entries the slap-face logic offers and which picture paths it forms. The tests hand
 * a key and a list to the one shared instance with SetSlapFaceData and read back what passes its
 * filters for kind, period, day and jump. The clock is set to Now before each test, as the
 * entries' periods are laid around it. The last test sends bad picture names through both windows
 * as well.
 */
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/activities/popups/UISlapFaceBigWindow.h"
#include "game/activities/popups/UISlapFaceWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

constexpr int Now = 1'800'000'000;

// The period reaches 100 seconds to either side of Now, so an entry is current unless a test moves
// one end. Type 2 is a card, type 1 a large one.
SlapFaceData Entry(int id, int type, int order, std::string jump = "0") {
    return {.slapFaceId = id,
            .startTime = Now - 100,
            .endTime = Now + 100,
            .slapFaceType = type,
            .jump = std::move(jump),
            .showOrder = order,
            .bgImg = "spring_en"};
}

class SlapFaceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Widened before the multiplication: Now in milliseconds is 1.8 trillion, far beyond an
        // int.
        UtilTime::JuageServerTimeOffset(int64_t{Now} * 1000);
    }
    static SlapFaceLogic& Logic() { return *SlapFaceLogic::GetInstance(); }
    static List<int> Ids(int type) {
        List<int> ids;
        for (const auto& entry : Logic().GetSlapFaceListByType(type)) ids.push_back(entry.slapFaceId);
        return ids;
    }
};

// `early` and `late` miss the period by one second each. Their order of 0 would put them ahead of
// entries 2 and 1, so a failed filter shows at once.
TEST_F(SlapFaceTest, ShowsEntriesOfAKindWithinTheirPeriodByOrder) {
    SlapFaceData early = Entry(4, 2, 0), late = Entry(5, 2, 0);
    early.startTime = Now + 1;
    late.endTime = Now - 1;
    Logic().SetSlapFaceData("k1", {Entry(1, 2, 5), Entry(2, 2, 1), Entry(3, 1, 0), early, late});
    EXPECT_EQ(Ids(2), (List<int>{2, 1}));
    EXPECT_EQ(Ids(1), (List<int>{3}));
}

TEST_F(SlapFaceTest, TheTickPutsTheCardsAwayForTheDayButNotTheLargeOnes) {
    Logic().SetSlapFaceData("k1", {Entry(1, 2, 0), Entry(2, 1, 0)});
    EXPECT_TRUE(Logic().HasSlapFace());
    Logic().SetSlapFaceTodayShow(SlapFaceLogic::TodayText());
    EXPECT_FALSE(Logic().HasSlapFace());
    EXPECT_TRUE(Logic().HasBigSlapFace());
    Logic().SetSlapFaceTodayShow("0");
    EXPECT_TRUE(Logic().HasSlapFace());
}

TEST_F(SlapFaceTest, AReplyWithoutAKeyKeepsTheStoredList) {
    Logic().SetSlapFaceData("k1", {Entry(1, 2, 0)});
    Logic().SetSlapFaceData("", {});
    EXPECT_EQ(Ids(2), (List<int>{1}));
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::SlapFaceKey, true), "k1");
    // A new key replaces the whole list; entry 1 is not merged with 7.
    Logic().SetSlapFaceData("k2", {Entry(7, 2, 0)});
    Logic().SetSlapFaceData("", {});
    EXPECT_EQ(Ids(2), (List<int>{7}));
    // A stored list that no longer reads counts as none.
    ISavedPrefs::SetString(ISavedPrefs::SlapFaceData, "[{", true);
    // The list is read from the stored text again here, so the broken text gives an empty list and
    // not the entry 7 held before.
    Logic().SetSlapFaceData("", {});
    EXPECT_TRUE(Logic().GetSlapFaceList().empty());
}

TEST_F(SlapFaceTest, AJumpWhoseRowAsksForItShowsOnlyToAReturningPlayer) {
    SetTable("jump",
             {"id\tsign\tuiName\tcondition", "1\tInvite\tUIInviteWindow\t1", "2\tBattlePass\tUIBattlePassWindow\t0"});
    // Signs match whatever their case: "ui,invite" finds the row Invite, whose condition of 1
    // holds entry 1 back. Entry 3 names no sign and entry 4 one without a row; neither is held
    // back.
    Logic().SetSlapFaceData("k1", {Entry(1, 2, 0, "ui,invite"), Entry(2, 2, 1, "UI,BattlePass"), Entry(3, 2, 2, "ui"),
                                   Entry(4, 2, 3, "ui,Unknown")});
    EXPECT_EQ(Ids(2), (List<int>{2, 3, 4}));
    // An empty record is enough; its mere presence makes the player a returning one.
    User().m_DataUserCallBack = MakeShared<UserCallBack>();
    EXPECT_EQ(Ids(2), (List<int>{1, 2, 3, 4}));
}

// Folder and ending change separately: GE has the folder "ge" but the ending "_de", EN has no
// folder, and ID has a folder but keeps "_en".
TEST_F(SlapFaceTest, PicturesComeFromTheLanguagesFolder) {
    const std::pair<ELanguageType, std::string> cases[] = {
        {ELanguageType::GE, "lobby/slapface/ge/spring_de"},
        {ELanguageType::EN, "lobby/slapface/spring_en"},
        {ELanguageType::ID, "lobby/slapface/id/spring_en"},
    };
    for (const auto& [language, path] : cases) {
        User().m_curLanguage.SetDirect(language);
        EXPECT_EQ(SlapFaceLogic::GetMulLanImageName("spring_en"), path);
    }
}

/// The service names the pictures; one that climbs out of the lobby's files is refused and shows nothing.
class SlapFacePictureTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        UtilTime::JuageServerTimeOffset(int64_t{Now} * 1000);
    }
    // Looks for part of the logged message, so rewording that message means changing this text
    // too.
    static bool Refused(const List<std::string>& errors) {
        return errors.Any([](const std::string& error) { return Strings::Contains(error, "leads out of its folder"); });
    }
};

TEST_F(SlapFacePictureTest, ANameThatClimbsOutOfItsFolderIsRefused) {
    for (const char* name : {"../secret_en", "a/../../b_en", "..\\x_en", "x/y_en"})
        EXPECT_EQ(SlapFaceLogic::GetMulLanImageName(name), "") << name;
    // Drops the errors logged so far, so that the checks below see only what the windows report.
    TakeErrors();
    constexpr auto climbing = "../../../../../../../../etc/passwd_en";
    SlapFaceData card = Entry(1, 2, 0), big = Entry(2, 1, 0);
    card.bgImg = big.bgImg = climbing;
    card.uiExit = big.uiExit = 1;
    SlapFaceLogic::GetInstance()->SetSlapFaceData("k", {card, big});
    UI::Get()->GetWindow<UISlapFaceWindow>()->Init({});
    Settle();
    EXPECT_TRUE(Refused(TakeErrors()));
    UI::Get()->GetWindow<UISlapFaceBigWindow>()->Init({});
    Settle();
    EXPECT_TRUE(Refused(TakeErrors()));
}

} // namespace
} // namespace Zandrel
