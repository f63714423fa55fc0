/*
 * Feeds saved data to the code that loads it: reading states, book records, encoded chapter files,
 * the story index, old story records, the account mirror and chapter progress. Some targets let
 * the load refuse bad input with an Error, while those that wrap it in Guarded demand that it does
 * not throw at all.
 */
#include "fuzz/Fuzz.h"
#include "game/playerdata/books/EgretMap.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/playerdata/saves/LocalStore.h"
#include "game/playerdata/saves/OldSaveInfoLoigc.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"

using namespace Zandrel;

FUZZ_TARGET(ReadingState,
            R"({"0":5,"2":"manor","4":7,"15":0.5,"16":["rain"],"18":[2,"Miss"],"17":{"0":[{"0":"ada",)"
            R"("5":[{"0":"hair","1":2}],"8":[[9,-1,0]],"9":[["trust",-2]]}],"1":{"hat":[1]},"2":{"Journal":["a"]}}})") {
    // Parse stands outside Guarded, so malformed text may be refused; once it parses, FromJson
    // must cope with wrong types and missing fields.
    const Json json = Json::Parse(input);
    StoryDataMgr state;
    Fuzz::Require(Guarded([&] { state.FromJson(json); }), "any JSON reads as a reading state");
    Fuzz::Require(Json::TryParse(state.ToJson().Dump()).has_value(), "what was read can be saved again");
}

FUZZ_TARGET(BookRecord, R"({"0":5,"1":2,"3":{"0":[{"0":"ada"}]},"4":{"1201_2":{"0":5,"4":3}},"5":9})") {
    const Json json = Json::Parse(input);
    DataStoryBookRecord record;
    Fuzz::Require(Guarded([&] { record.FromJson(json); }), "any JSON reads as a book record");
}

// The files as they lie on the device, through every layer of their coding.
FUZZ_TARGET(ChapterFile, DataLocalRecord::GetSaveContent(
                             Json::Parse(R"({"0":5,"4":7,"17":{"0":[{"0":"ada","9":[["trust",-2]]}]}})"))) {
    // Mutations hit the encoded form, so the decoded text may be no JSON or no object; both are
    // passed over.
    const std::string text = DataLocalRecord::DecodeSaveFile(input);
    if (const auto json = Json::TryParse(text); json && json->IsObject()) StoryDataMgr().FromJson(*json);
}

FUZZ_TARGET(StoryIndex, R"({"0":5,"1":{"12":{"0":5,"1":2,"4":{"1201_2":{"0":5,"4":3}}}},"2":"{}"})",
            R"({"version":5})") {
    const auto index = DataLocalRecord::DecodeIndex(input);
    // Records are read only from an index of the current version.
    if (!index || StoryDataMgr::VersionOf(*index) != StoryDataMgr::CurrentVersion) return;
    if (const Json* records = index->Find("1"); records && records->IsObject())
        for (const auto& [bigBookId, json] : records->AsObject())
            if (json.IsObject()) DataStoryBookRecord().FromJson(json);
    // In the seed "2" holds JSON inside a string, so its text is parsed once more.
    if (const Json* old = index->Find("2")) Json::Read<DataLocalRecord::OldRecords>(old->ToText());
}

FUZZ_TARGET(OldStoryRecords, R"({"12":{"saves":{"1201_1":{"part":"a","zcamera":">>",)"
                             R"("storage":{"roles":{"ada":{"settings":{"hair":"x"}}}}}}}})") {
    DataStoryBookRecord record;
    for (const auto& old : Json::Read<DataLocalRecord::OldRecords>(input).Values())
        OldSaveInfoLoigc::FromOldStoryInfo(old, record);
}

FUZZ_TARGET(AccountMirror, R"({"guestUserName":"guest","loginType":"5"})") {
    // Nothing is parsed beforehand here, so even text that is not JSON must load without throwing.
    Fuzz::Require(Guarded([&] { LocalStore::LoadSaveData(std::string(input)); }), "no mirror stops the start");
}

FUZZ_TARGET(ChapterProgress, R"({"map":[["1201",0.35],[1202,1]]})") {
    EgretMap::Read(input);
}
