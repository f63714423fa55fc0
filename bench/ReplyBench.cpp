/*
 * Times the decoding of a large reply. The body is encoded once, ahead of the loop; each pass then
 * decrypts and decompresses it, measures its length and parses the same text twice, first for the
 * head alone and then in full.
 */
#include <benchmark/benchmark.h>

#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/transport/MessageBody.h"

namespace Zandrel {
namespace {

OfficialBookRes SampleBook(int id) {
    // Book 7 has the ids 7 and 10,007; with ids up to 500 the two ranges do not meet.
    BookBase base{.BookName = Concat("The Lantern of Harbour Street ", id),
                  .BookResource = Concat("book_", id),
                  .BigBookId = id,
                  .olBookId = {id, id + 10'000},
                  .OpenLanguages = {2, 3},
                  .olChapterCount = {20, 12},
                  .olFinishState = {1, 0},
                  .BookTags = "3#7#12"};
    // Random words keep the summaries from being copies of each other, which would compress far
    // better.
    for (int word = 0; word < 50; ++word) base.BookSummary += Concat("word", Random::Range(0, 500), " ");
    return {.BookSource = 1,
            .BookId = id,
            .BookReading = id * 37,
            .bookKey = Concat("key", id),
            .bookBase = MakeShared<BookBase>(base)};
}

/// All that a reply costs before its handler sees it. The budget is 10 ms.
void DecodeReplyOf500Books(benchmark::State& state) {
    UserInfoResDef reply;
    for (int id = 1; id <= 500; ++id) reply.bookList.push_back(SampleBook(id));
    const std::string body = MessageBody::Encode(Json::Write(reply));

    for (auto _ : state) {
        // A step that yields no value throws at value(), so a failed decode cannot pass for a fast
        // one.
        const std::string json = MessageBody::Decompress(MessageBody::Decrypt(body).value()).value();
        benchmark::DoNotOptimize(Strings::Length16(json));
        benchmark::DoNotOptimize(Json::Read<ResHeadDef>(json));
        benchmark::DoNotOptimize(Json::Read<UserInfoResDef>(json));
    }
}
BENCHMARK(DecodeReplyOf500Books)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Zandrel
