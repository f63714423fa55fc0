/*
 * Feeds arbitrary bytes to the readers of JSON, Base64, gzip, LZMA, zip and the key-value store.
 * The seeds are literals or the output of the matching writers. Most targets ask only that the
 * call returns, while Base64 and zip also check a property of the result. The store is read from
 * disk, so its rounds share one path and one injected fault.
 */
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/io/Zip.h"
#include "fuzz/Fuzz.h"

using namespace Engine;

namespace {

constexpr std::size_t Limit = 1 << 20;
// The repeated "upon a time" gives the compressors a match to refer back to, besides plain
// literals.
constexpr auto Story = "Once upon a time, upon a time, there was a lighthouse without a keeper.";

struct Chapter {
    int id = 0;
    float price = 0;
    std::optional<std::string> title;
    List<Chapter> parts;
    Dict<int, std::string> choices;
    FIELDS(Chapter, id, price, title, parts, choices)
};

std::string StorePath() {
    return Files::Join(Paths::Data(), "fuzzed.store");
}

std::string SampleStore() {
    Paths::WipeData();
    KeyValueStore store(StorePath());
    store.SetString("script", Story);
    store.SetInt("level", 3);
    // The first flush puts "level" out before it is deleted, so the second has a removal to
    // record.
    store.Flush();
    store.SetFloat("volume", 0.5f);
    store.Delete("level");
    store.Flush();
    return Files::Read(StorePath());
}

} // namespace

FUZZ_TARGET(Json, R"({"id":7,"price":4.99,"title":"\u00e9\ud83d\ude00","parts":[{"id":"8"}],"choices":{"1":"A"}})",
            R"({"title":null,"other":[true,-1e5,{"x":[]}],"id":2147483647})") {
    if (const auto value = Json::TryParse(input)) value->Dump();
    Json::Write(Json::Read<Chapter>(input));
}

FUZZ_TARGET(Base64, "aGVsbG8=", "aGVs\r\nbA==") {
    Fuzz::Require(Base64::Decode(Base64::Encode(input)) == input, "Base64 loses bytes");
    Base64::Decode(input);
}

FUZZ_TARGET(Gzip, Gzip::Compress(Story)) {
    Gzip::Decompress(input, Limit);
}

FUZZ_TARGET(Lzma, Lzma::Compress(Story)) {
    Lzma::Decompress(input, Limit);
}

FUZZ_TARGET(Zip, Zip::Pack({{"a/"}, {"a/story.txt", Story}}), Zip::Pack({{"locked.txt", Story}}, "word")) {
    for (const ZipEntry& entry : Zip::Unpack(input, "word", Limit))
        Fuzz::Require(Files::JoinInside("/root", entry.name).find("/../") == std::string::npos, "a name climbs out");
}

FUZZ_TARGET(KeyValueStore, SampleStore()) {
    Files::Delete(StorePath() + ".damaged-1");
    // The round before left its write fault on this same path; unless it is lifted, the input
    // could not be written.
    Files::InjectFault(Files::EFault::None);
    Files::Write(StorePath(), input, {.sync = false});
    // Spares each round the wait for the disk when the mended store is written back.
    Files::InjectFault(Files::EFault::WriteFails, StorePath());
    const KeyValueStore store(StorePath());
    for (const std::string& key : store.Keys()) store.GetString(key);
}
