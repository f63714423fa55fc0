/*
 * Pins down the engine's base types by their edge cases: callbacks whose owners die, containers
 * changed while in use, text cut in UTF-16 units, numbers out of range, work handed between
 * threads and records read from JSON. Listeners are tied to an owner object, often a local
 * counter, and stop being called once it is gone. The records list their members with FIELDS, from
 * which reading and writing both take names and order.
 */
#include <array>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Pattern.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Serves both as an owner that callbacks can be tied to and as a tally of how often they ran.
struct Counter : Object {
    void Bump() { ++count; }

    int count = 0;
};

TEST(Callbacks, ADeadHandleIsLoggedWithItsPlaceAndTheNextCallbackRuns) {
    Counter listener;
    List<std::string> logged;
    Log::OnEntry().Add(&listener, [&](const LogEntry& entry) { logged.push_back(entry.text); });
    // The temporary that owns the counter dies at the end of this statement, so the handle is dead
    // from the start.
    const Ref<Counter> dead = std::make_unique<Counter>().get();

    Signal<> signal;
    signal.Add(&listener, [dead] { dead->Bump(); });
    signal.Add(&listener, &Counter::Bump);
    signal();

    // The first callback fails on the dead handle and is logged; the 1 comes from the second,
    // which still runs.
    EXPECT_EQ(listener.count, 1);
    EXPECT_THAT(logged, ElementsAre(AllOf(HasSubstr("dead handle to Counter"), HasSubstr("CoreTest.cpp:"))));
}

TEST(Logging, ProgressAndInformationReachTheFileAndTheListenersButNotTheConsole) {
    const TempFolder folder;
    Counter listener;
    List<std::string> heard;
    Log::OnEntry().Add(&listener, [&](const LogEntry& entry) {
        if (entry.level == ELogLevel::Error) heard.push_back(entry.text);
    });
    Log::SetFile(folder / "run.log");
    Log::SetConsole(true);
    testing::internal::CaptureStderr();
    // Progress goes to the file and the listeners at the level of an error, yet stays off the
    // console.
    Log::Progress("connected to {}", "the push server");
    Log::Info("file list loaded");
    Log::Warning("the cover is missing");
    Log::Error("the push server is gone");
    const std::string console = testing::internal::GetCapturedStderr();
    Log::SetFile("");

    EXPECT_EQ(console, "warning: the cover is missing\nerror: the push server is gone\n");
    EXPECT_EQ(Files::Read(folder / "run.log"),
              "error: connected to the push server\n"
              "file list loaded\n"
              "warning: the cover is missing\n"
              "error: the push server is gone\n");
    EXPECT_THAT(heard, ElementsAre("connected to the push server", "the push server is gone"));
}

TEST(Callbacks, ListenersMayChangeWhileTheyAreCalled) {
    Counter first, removed, added;
    auto doomed = std::make_unique<Counter>();
    // Held by pointer so that one of its own listeners can destroy it in the middle of a call.
    auto signal = std::make_unique<Signal<>>();
    // Runs first and changes the list being walked: it takes out a later listener, adds one at the
    // end and destroys the owner of another.
    signal->Add(&first, [&] {
        signal->Remove({&removed, &Counter::Bump});
        signal->Add(&added, &Counter::Bump);
        doomed.reset();
    });
    signal->Add(&removed, &Counter::Bump);
    signal->Add(doomed.get(), [] { ADD_FAILURE(); });
    signal->Add(&first, [&] { signal.reset(); });
    signal->Add(&first, &Counter::Bump);
    (*signal)();
    // All stay at zero: one was removed before its turn, and the added one and the last Bump stand
    // behind the listener that destroys the signal.
    EXPECT_EQ(first.count + removed.count + added.count, 0);
}

TEST(Containers, KeepOrderAndThrowForWhatIsNotThere) {
    Dict<int, int> dict;
    // Multiples of 1024 share their low ten bits, which would crowd a table that picks its slots
    // by those. They go in from the largest down, so order of insertion and order of size differ.
    for (int key = 1000; key > 0; --key) dict.Add(key * 1024, key);
    // The entry must stay at its address while 998 others are removed and one is added.
    const int* kept = dict.Find(1024);
    dict.RemoveIf([](int, int value) { return value > 2; });
    dict.Set(7, 7);
    EXPECT_THAT(dict.Values(), ElementsAre(2, 1, 7));
    EXPECT_EQ(kept, dict.Find(1024));

    EXPECT_THROW(dict[8], Error);
    EXPECT_THROW(dict.Add(7, 0), Error);
    // Removing during a walk has to throw instead of going on with a stale position.
    EXPECT_THROW(for (const auto& entry : dict) dict.Remove(entry.first), Error);
    EXPECT_THROW(List<int>{1}[-1], Error);
    EXPECT_THROW(List<int>().back(), Error);
    EXPECT_THROW(*Shared<int>(), Error);
}

TEST(Text, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(Strings::Length16("aЖ🙂"), 4);
    // Two units from the second one would be Ж and half of the emoji; the half is left out.
    EXPECT_EQ(Strings::Substring16("aЖ🙂b", 1, 2), "Ж");
    EXPECT_EQ(Strings::Substring16("aЖ🙂b", 2), "🙂b");
    EXPECT_EQ(Strings::ToUpper("élan жук"), "ÉLAN ЖУК");
    EXPECT_EQ(Strings::Trim("\u3000 a b\u00A0\n"), "a b");
    // A byte that is not valid UTF-8 becomes the replacement character.
    EXPECT_EQ(Strings::FromUtf16(Strings::ToUtf16("a\xFF")), "a\uFFFD");
}

TEST(Text, FormatLeavesWhatItCannotFill) {
    // There are two arguments, so {2} and {x} stay as written, as does the lone brace at the end,
    // while doubled braces become single ones.
    EXPECT_EQ(Format("{1} {0:02} {2} {x} {{}} {", 7, 4.99f), "4.99 07 {2} {x} {} {");
    EXPECT_EQ(Format("{:999999999}", 1), "{:999999999}");
}

TEST(Text, PatternsMatchWholeTextsFindGroupsAndSplitBetweenMatches) {
    const Pattern address(R"(^[\w-]+@[\w-]+\.\w+([-.]\w+)*$)");
    EXPECT_TRUE(address.Matches("reader@example.org"));
    EXPECT_FALSE(address.Matches("reader@example.org "));
    EXPECT_FALSE(address.Matches(""));

    // The whole match first, then each group, an empty one for a group that took no part.
    EXPECT_EQ(Pattern(R"(\(([^)]*)\)(x)?)").Search("* optionFB * a (1,2) : text"),
              (List<std::string>{"(1,2)", "1,2", ""}));
    // No match gives no value at all, unlike a match with empty groups.
    EXPECT_FALSE(Pattern("<color=[^<]*>").Search("no tag").has_value());

    // A run of separators cuts once, and one at the very end leaves an empty last piece.
    EXPECT_THAT(Pattern("#+").Split("a,b##c#"), ElementsAre("a,b", "c", ""));
    EXPECT_THAT(Pattern("#+").Split("abc"), ElementsAre("abc"));
    EXPECT_THROW(Pattern("(unclosed"), std::exception);
}

TEST(Numbers, ParseStrictlyAndConvertWithoutOverflow) {
    // 2147483648 is one more than an int holds, and must be refused, not wrapped.
    for (const char* bad : {"", "1x", "+-1", "2147483648", "1.5", "0x10"}) EXPECT_FALSE(Numbers::ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(Numbers::ParseFloat(bad)) << bad;
    EXPECT_EQ(Numbers::ParseInt(" +12 "), 12);
    EXPECT_EQ(Numbers::ToString(100000.f), "100000");
    EXPECT_EQ(Numbers::Truncate(1e30), INT32_MAX);
    // The half goes to 2 here, where std::round would give 3.
    EXPECT_EQ(Numbers::Round(2.5), 2);
}

TEST(Workers, HandResultsToTheMainThreadUnlessTheOwnerIsGone) {
    Counter owner;
    auto gone = std::make_unique<Counter>();
    // The 5 can come only from another thread, so the check at the end proves where the work ran,
    // and the -1 below would betray a result delivered off the main thread.
    const auto work = [] { return Workers::IsMainThread() ? 0 : 5; };
    Workers::Compute<int>(work, {&owner, [&](int result) { owner.count = Workers::IsMainThread() ? result : -1; }});
    Workers::Compute<int>(work, {gone.get(), [] { ADD_FAILURE(); }});
    // The owner goes before Drain hands over the results, so its callback must be dropped.
    gone.reset();
    ASSERT_TRUE(Workers::Drain());
    EXPECT_EQ(owner.count, 5);
}

struct Head {
    int64_t stamp = 0;
    FIELDS(Head, stamp)
};
// Lists no fields of its own; Reply must still reach the stamp of Head through it.
struct Plain : Head {};
struct Reply : Plain {
    std::string name = "kept";
    std::optional<List<int>> ids;
    Dict<int, float> prices;
    Shared<Reply> inner;
    Json any;
    // Since new is a keyword, the member has an underscore, which its name in JSON goes without.
    bool new_ = false;
    FIELDS(Reply, name, ids, prices, inner, any, new_)
};

TEST(JsonRecords, RoundTripInDeclarationOrderWithBaseFieldsLast) {
    // The stamp is 2^53 + 1, which a double cannot hold, so it must be read as an integer. The
    // price keyed 9 stands before 2 to show that order is kept, not sorted.
    const std::string text =
        R"({"name":"\u00E9\uD83D\uDE42\u007F\n","ids":[],"prices":{"9":0.42,"2":5},"inner":null,"any":["a",1.5,{}],)"
        R"("new":true,"stamp":9007199254740993})";
    EXPECT_EQ(Json::Write(Json::Read<Reply>(text)), text);
    EXPECT_EQ(Json::Parse(text).Dump(), text);

    // Null leaves the default, an unknown name is passed over, and "12", 1 and 3 turn into the
    // number, flag and string their fields need. The ids are not named, so they have no value,
    // unlike the empty list above.
    const auto lenient = Json::Read<Reply>(R"({"name":null,"other":[1],"stamp":"12","new":1,"inner":{"name":3}})");
    EXPECT_EQ(Concat(lenient.name, lenient.stamp, lenient.new_, lenient.inner->name), "kept12true3");
    EXPECT_FALSE(lenient.ids);
}

TEST(JsonRecords, BadInputIsAnErrorThatNamesTheField) {
    // The 100000 open brackets must end in an error, not exhaust the stack. 4294967296 is 2^32,
    // too large for an int, and x cannot be an int key. A fault at the root has no path, so the
    // type is named.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name":"a)", "malformed"},       {std::string(100000, '['), "malformed"},
        {R"({"ids":[4294967296]})", "/ids"},  {R"({"inner":{"stamp":1.5}})", "/inner/stamp"},
        {R"({"prices":{"x":1}})", "/prices"}, {"[]", "Reply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { Json::Read<Reply>(text); }, testing::ThrowsMessage<JsonError>(HasSubstr(message)));
}

struct Row {
    int id = 0;
    std::string name;
    FIELDS(Row, id, name)
};
struct Table {
    List<Row> rows;
    List<List<int>> cells;
    FIELDS(Table, rows, cells)
};

TEST(JsonRecords, ListsAreReadWholeOverWhatTheyHeld) {
    Table table;
    table.rows = {{7, "old"}, {8, "older"}, {9, "oldest"}};
    table.cells = {{5}};
    // The second row has no name, and must come out with an empty one, not with the "older" held
    // in its place.
    Json::ReadInto(R"({"rows":[{"id":1,"name":"a"},{"id":2}],"cells":[[1,2],[],[3]]})", &table, CodecOf<Table>());
    EXPECT_EQ(Json::Write(table), R"({"rows":[{"id":1,"name":"a"},{"id":2,"name":""}],"cells":[[1,2],[],[3]]})");
    // An empty list empties the rows, while the cells, not named, stay as they were.
    Json::ReadInto(R"({"rows":[]})", &table, CodecOf<Table>());
    EXPECT_EQ(Json::Write(table), R"({"rows":[],"cells":[[1,2],[],[3]]})");
}

// Used by this one test alone, so that its description has not been made before the threads ask
// for it.
struct Raced {
    int first = 0;
    int second = 0;
    FIELDS(Raced, first, second)
};

TEST(JsonRecords, AClassIsDescribedOnceWhenThreadsAskTogether) {
    std::array<const TypeInfo*, 4> seen{};
    std::vector<std::thread> threads;
    // Each thread writes a slot of its own; equal addresses then mean that all got the same
    // description.
    for (const TypeInfo*& info : seen) threads.emplace_back([&info] { info = &TypeOf(Raced()); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_THAT(seen, testing::Each(seen[0]));
    EXPECT_EQ(seen[0]->fields.Count(), 2);
}

} // namespace
} // namespace Engine
