/*
 * Checks account-wide player data through the singletons that the fixture has filled by signing
 * in: saved preferences and their mirror, version and language lookups, the pause rule of the
 * heartbeat, balances with daily counters, and dated props. Time is moved by hand with Time::Skip,
 * so limits are tested to the second. Steps within a test build on each other, since balances,
 * counts and prop stacks carry over from one expectation to the next.
 */
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "game/kernel/LevelStartor.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/PlayerDataTest.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/saves/LocalStore.h"

namespace Zandrel {
namespace {

using AccountTest = PlayerDataTest;

TEST_F(AccountTest, APasswordIsSealedAndComesBackFromTheMirror) {
    constexpr auto Password = "hunter-two";
    ISavedPrefs::SetString(ISavedPrefs::GuestUserPwd, Password, false);
    // The mirror takes the password in its stored form and adds a login type that was never set
    // locally, so finding 5 later proves that the mirror was read.
    const std::string mirror =
        Json::Object({{"guestPwd", *LocalStore::loadData("guestPwd")}, {"loginType", "5"}}).Dump();
    KeyValueStore::Main().Flush();
    // Flushing first puts pending values on disk. Appending the mirror to the content of the files
    // lets one search cover both.
    for (const std::string& name : Files::ListFilesRecursively(Paths::Home()))
        EXPECT_FALSE(Strings::Contains(Files::Read(Files::Join(Paths::Home(), name)) + mirror, Password)) << name;

    // The store is closed before its data is wiped, and the restart drops what memory held, which
    // leaves the mirror as the sole source of the password.
    KeyValueStore::CloseMain();
    Paths::WipeData();
    Restart();
    LocalStore::LoadSaveData(mirror);
    // This text has no closing brace and an unquoted value, so it fails to parse. It must leave
    // the values just loaded alone, and the warning it causes must not quote the password.
    LocalStore::LoadSaveData(Concat("{\"guestPwd\":", Password));
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::GuestUserPwd, false), Password);
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::LoginType, 0, false), 5);
    // The last argument selects a separate entry: the mirrored 5 is found with false, while true
    // still gives the default 0.
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::LoginType, 0, true), 0);
    ISavedPrefs::RemoveItem(ISavedPrefs::GuestUserPwd, false);
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::GuestUserPwd, false), "");
    for (const LogEntry& entry : Logged()) EXPECT_FALSE(Strings::Contains(entry.text, Password));
    EXPECT_TRUE(Logged().Any([](const LogEntry& entry) {
        return entry.level == ELogLevel::Warning && Strings::Contains(entry.text, "data.txt失败:not JSON");
    }));
}

TEST_F(AccountTest, VersionsGiveTheirMainNumberAndLanguagesTheirNames) {
    for (const auto& [version, number] : List<std::pair<const char*, int>>{
             {"V3.1.2.0", 312}, {"V3.10.1.0", 3101}, {"3.1.2.0", 312}, {"V3.1.2", 31}, {"Vx", 0}}) {
        DataCenter::Get()->SetSystemVersion(version);
        EXPECT_EQ(DataCenter::Get()->m_intMainVersion, number) << version;
        EXPECT_EQ(DataCenter::Get()->m_sSystemVersion, version);
    }
    using enum ELanguageType;
    // For Indonesian the flag decides between the English suffix and none; Spanish gets its own
    // suffix even without the flag.
    EXPECT_EQ(DataCenter::GetLanguage2LastName(ID, true), "_en");
    EXPECT_EQ(DataCenter::GetLanguage2LastName(ID, false), "");
    EXPECT_EQ(DataCenter::GetLanguage2LastName(SP, false), "_sp");
    EXPECT_EQ(DataCenter::GetLanguageFolderName(IT, true), "");
    EXPECT_EQ(DataCenter::GetLanguageFolderName(RU, true), "ru/");
    EXPECT_EQ(DataCenter::GetLanguageCode(IT), "ita");
    EXPECT_EQ(DataCenter::GetLanguageCode(CN), "eng");
    EXPECT_EQ(DataCenter::GetLanguage(GE), "DE");
    EXPECT_EQ(DataCenter::GetLanguage(IT), "EN");
    EXPECT_EQ(DataCenter::GetLanguageShortName(CN), "");
    // The settings name the language as it names itself: Russian not by its country, Indonesian not in English.
    const List<std::pair<ELanguageType, const char*>> ownNames = {
        {EN, "English"},   {SP, "Español"}, {FR, "Français"},        {GE, "Deutsch"},
        {PO, "Português"}, {RU, "Русский"}, {ID, "Bahasa Indonesia"}};
    for (const auto& [language, name] : ownNames) EXPECT_EQ(DataCenter::GetLanguageName(language), name);
}

TEST_F(AccountTest, OnlyAShortPauseResumesTheHeartBeat) {
    Node::Create("Level")->Add<LevelStartor>()->domain = EDomain::Lobby;
    // One second on either side of the 1800-second limit. The flag is cleared in each round so
    // that the first result can't pass for the second.
    for (const int seconds : {1799, 1801}) {
        DataCenter::Get()->m_bSendHeartBeat = false;
        Loop::SetPaused(true);
        EXPECT_EQ(Time::Scale(), 0);
        Time::Skip(seconds);
        Loop::SetPaused(false);
        EXPECT_EQ(DataCenter::Get()->m_bSendHeartBeat, seconds < 1800);
    }
}

TEST_F(AccountTest, BalancesStayInRangeAndPeriodsTurn) {
    User().SetDiamond(30);
    // 30 - 50 would be -20; the balance stops at 0.
    User().AddDiamond(-50);
    EXPECT_EQ(User().GetDiamond(), 0);
    // Entries are an id and a count. The first fills the balance to INT32_MAX, the second would
    // overflow and is held there, and {1} has no count and adds nothing.
    User().AddProp(List<List<int>>{{1, INT32_MAX}, {1, 5}, {1}});
    EXPECT_EQ(User().GetDiamond(), INT32_MAX);

    // Item 7 has a row in the table and item 8 has none, so after a day the count of 7 is back to
    // 0 and that of 8 is still 2.
    SetTable("rmoney_shop_config", {"id\titemId\tlimitStr", "1\t7\t2,5"});
    for (const int item : {7, 8}) User().AddRExchangeCount(item, 2);
    User().AddVideoGetCount();
    // A second short of a full day the count still stands; the next second clears it.
    Time::Skip(UtilTime::DAY_SECOND - 1);
    EXPECT_EQ(User().GetRealVideoGetCount(), 1);
    Time::Skip(1);
    EXPECT_EQ(User().GetRealVideoGetCount(), 0);
    EXPECT_EQ(User().GetRExchagneCount(7), 0);
    EXPECT_EQ(User().GetRExchagneCount(8), 2);
}

TEST_F(AccountTest, PropsAreSpentSoonestFirstButNeverWhenDue) {
    DataCenterProp& props = PropData();
    props.InitInfo({{.propId = 103, .propNum = 2, .expireTime = 100},
                    {.propId = 103, .propNum = 5},
                    {.propId = 987654, .propNum = 1}});
    // Two grants of 24 hours made at the same moment share one stack. With the overdue and the
    // undated stack of 103 that makes three, as the unknown id 987654 is not kept.
    props.AddProp(List<List<int>>{{103, 1, 24}, {103, 1, 24}});
    EXPECT_EQ(props.m_lstProps.Count(), 3);
    EXPECT_EQ(props.FindProp(103)->expireTime, Now() + UtilTime::DAY_SECOND);
    props.DecrProp(103, 0);
    // 5 undated and 2 due in a day make 7, less the one just taken. The 2 that expired at time 100
    // are not counted.
    EXPECT_EQ(props.GetPropCount(103), 6);
    // The dated stack is used up before the undated one, so the 3 left have no limit. The overdue
    // stack is passed over and keeps its 2.
    props.DecrPropCount(103, 3);
    EXPECT_EQ(props.GetPropCount(103), 3);
    EXPECT_EQ(props.FindProp(103, 100)->propNum, 2);
    EXPECT_FALSE(props.FindProp(103)->IsLimit());
}

} // namespace

} // namespace Zandrel
