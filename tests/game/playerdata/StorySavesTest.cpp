/*
 * Checks how reading progress is saved, chosen between the local file and the service's copy,
 * carried into the next chapter, and converted from older formats. SaveAt writes a chapter through
 * LocalRecord, and ResumedLine loads it into a fresh state, so what it returns comes from saved
 * data and not from the state that was saved. Several tests compare exact JSON, which fixes the
 * short numeric keys and the order of the output.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/config/story/ConfigBookAvatar.h"
#include "game/playerdata/PlayerDataTest.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/playerdata/saves/OldSaveInfoLoigc.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {
namespace {

class StorySavesTest : public PlayerDataTest {
protected:
    // The path is made of user 100, story 12, edition 1201 and chapter 1, so it fits only the
    // default sign-in while chapter 1 is current.
    static std::string ChapterFile() { return Paths::Data() + "/Save/100/12/1201_1.save"; }
    static void SaveAt(int line) {
        StoryDataMgr state;
        state.cmdIndex = line;
        state.GetRole("Ada")->SetProp("trust", -2);
        LocalRecord().SaveChapterRecord(Book(), state);
    }
    static int ResumedLine() {
        StoryDataMgr state;
        EXPECT_TRUE(state.Load("book") && state.Reload());
        return state.cmdIndex;
    }
};

TEST_F(StorySavesTest, TheLaterCopyWinsAndNoOtherAccountSeesIt) {
    SaveAt(7);
    const int saved = Now();
    Restart();
    SignIn(200);
    EXPECT_EQ(ResumedLine(), 0);
    SignIn(100);
    Record().UpdateProgressInter(English, 0.5f);
    const auto serviceCopy = [](int version, int time) {
        // Key 0 is the format version, 4 the line and 21 the time of saving.
        return Json::Object({{"0", version}, {"4", 3}, {"21", time}}).Dump();
    };
    // An empty or broken copy loses to the file. Version 4 loses even when it is a second newer.
    // Version 5 wins when the times are equal and loses when it is a second older.
    const List<std::pair<std::string, int>> cases{{"", 7},
                                                  {"{junk", 7},
                                                  {serviceCopy(4, saved + 1), 7},
                                                  {serviceCopy(5, saved), 3},
                                                  {serviceCopy(5, saved - 1), 7}};
    for (const auto& [copy, line] : cases) {
        Record().m_sLocalSave = copy;
        EXPECT_EQ(ResumedLine(), line) << copy;
    }
    Files::Write(ChapterFile(), "junk");
    // The service copy left from the last case is older than the file was, but with the file
    // unreadable it is used after all.
    EXPECT_EQ(ResumedLine(), 3);
}

TEST_F(StorySavesTest, OnlyARestartThatSucceedsRemovesSaves) {
    // Puts a second kind of save beside the chapter file, so that the restart has both to remove.
    LocalRecord().GetBookRecord(Story)->SetChapterRecord(English, 2, MakeShared<StoryDataMgr>());
    LocalRecord().SaveVersion5Data();
    SaveAt(7);
    for (const int code : {1, 0}) {
        Exchange(code, [] { BookData().RestartBook(Book(), nullptr); });
        EXPECT_EQ(Files::Exists(ChapterFile()), code != 0);
        // Reads the records back from disk, which shows that the removal was written and not just
        // done in memory: one record after the refusal, none after the success.
        LocalRecord().LoadLocalData();
        EXPECT_EQ(LocalRecord().bookRecords.Count(), code != 0);
    }
    SaveAt(2);
    Restart();
    SignIn();
    EXPECT_EQ(ResumedLine(), 2);
}

TEST_F(StorySavesTest, TheStorageIsCarriedIntoTheNextChapter) {
    StoryDataMgr state;
    state.GetRole("Ada")->SetProp("trust", -2);
    // An item count of 0 is left out of the JSON below, while the avatar index -1 and the negative
    // trust are kept. The role's name is stored in lower case.
    state.GetRole("Ada")->SetItem("key", 0);
    state.GetRole("Ada")->SetAvatar(EAvatar::hat, -1);
    state.SaveCollect(ECollectType::Journal, "day one");
    LocalRecord().SaveBookRecordToMemory(Book(), state);
    Record().m_sLocalSave = LocalRecord().GetBookRecord(Story)->ToJson().Dump();
    EXPECT_EQ(
        Record().m_sLocalSave,
        R"({"0":5,"1":1,"3":{"0":[{"0":"ada","8":[[9,-1,0]],"9":[["trust",-2]]}],"2":{"Journal":["day one"]}},"5":0})");
    // Chapter 2 has no save of its own, so its state starts from the storage that chapter 1 left
    // in the book record.
    Record().m_iCurChapterId = Record().m_iCurChapterOrderNum = 2;
    ASSERT_TRUE(state.Load("book") && state.Reload());
    // Role and property names are found whatever their case.
    EXPECT_EQ(state.FindRole("ADA")->GetProp("Trust"), -2);
}

TEST_F(StorySavesTest, ProgressGoesToTheServiceInItsShortForm) {
    StoryDataMgr state;
    state.cmdIndex = 1;
    state.totalCmdCount = 8;
    Record().UpdateProgressInter(Spanish, 1.3f);
    Exchange(0, [&] { state.Save(false); });
    EXPECT_EQ(m_service.Calls()[0].Record()["progressPercentInter"].AsString(),
              R"({"map":[["1202",1.0],["1201",0.13]]})");
}

TEST_F(StorySavesTest, OldRecordsShrinkAsChaptersAreSavedAnew) {
    OldSaveInfoLoigc::LoadOldLocalData(
        0, {}, R"({"storyRecords":{"12":{"saves":{"1201_1":{},"1201_2":{"cameraPos":"Middle"}}}}})", LocalRecord());
    // Saving chapter 1 in the new format removes its old record. Chapter 2 keeps its own, in which
    // "Middle" reads as position 3.
    SaveAt(1);
    LocalRecord().LoadLocalData();
    const auto& saves = LocalRecord().oldStoryRecords["12"]->saves;
    EXPECT_EQ(saves.Keys(), List<std::string>{"1201_2"});
    EXPECT_EQ(saves["1201_2"]->GetChapterRecord().scenePos, 3);
}

TEST_F(StorySavesTest, OldServiceCopiesAreConverted) {
    Record().UpdateProgressInter(English, 0.5f);
    StoryDataMgr state;
    Record().m_sLocalSave =
        R"({"cmdIndex":4,"effectArr":["rain","rain"],"storageInfo":{"roleList":[{"roleName":"ada","avatarList":[{"avatarType":"hair","index":2}]}]}})";
    // With 0 as first argument nothing is converted and the line stays 0; with 4 the same text is
    // taken over. The repeated "rain" is then stored once.
    OldSaveInfoLoigc::HandleOldNetRecord(0, Record(), Book(), state);
    EXPECT_EQ(state.cmdIndex, 0);
    OldSaveInfoLoigc::HandleOldNetRecord(4, Record(), Book(), state);
    EXPECT_EQ(state.ToJson().Dump(), R"({"0":5,"4":4,"16":["rain"],"17":{"0":[{"0":"ada","8":[[3,2,0]]}]}})");

    // This layout names roles by key and keeps lists by name. The empty list "x" is dropped in the
    // conversion.
    Record().m_sLocalSave =
        R"({"sceneName":"manor","storage":{"roles":{"bo":{"settings":{"name":"Bo"}}},"customList":{"Journal":["one"],"x":[]}}})";
    OldSaveInfoLoigc::HandleOldNetRecord(3, Record(), Book(), state);
    EXPECT_EQ(state.sceneName, "manor");
    EXPECT_EQ(state.storageInfo->ToJson().Dump(), R"({"0":[{"0":"bo","1":"Bo"}],"2":{"Journal":["one"]}})");
}

} // namespace

} // namespace Zandrel
