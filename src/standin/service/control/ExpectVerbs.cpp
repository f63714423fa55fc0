/*
 * Checks and prints what the service has recorded, and checks its present state. `Expect` picks
 * one of three ways by its first words: the order of requests, the entries of one journal, or
 * conditions on the state. A check that does not hold throws `NotSo` with what was found instead,
 * while a control that is worded wrongly throws `Error`. The journals keep filling until `forget`
 * empties them, so a count covers everything since then.
 */
#include "standin/service/control/Verb.h"

namespace Zandrel::Service {
namespace {

constexpr int EntriesInReport = 5;
constexpr int LongestReportedEntry = 600;

/// The journal that the next word names, if it names one.
Journal* TakeJournal(LocalService& service, Arguments& arguments) {
    // A word is used up only if it names a journal. On null the arguments are as they were, and
    // `Expect` goes on to read them as conditions.
    Journals& journals = service.GetJournals();
    if (arguments.Take("sent")) return &journals.requests;
    if (arguments.Take("download")) return &journals.downloads;
    return arguments.Take("frame") ? &journals.frames : nullptr;
}

/// `target` is a message's id or type, a part of a download's path, or "*".
List<Json> EntriesAbout(const Journal& journal, const std::string& target) {
    // An entry with a `msgType` is compared by that alone and in full, so "12" does not find 120;
    // a path need only contain the target.
    return journal.Entries([&](const Json& entry) {
        if (target == "*") return true;
        if (const Json* type = entry.Find("msgType")) return type->ToText() == target;
        return entry.Contains("path") && Strings::Contains(entry["path"].ToText(), target);
    });
}

std::string LastOf(const List<Json>& entries) {
    std::string lines;
    // Keeps the end of the list: of 8 entries, those at 3 to 7 are shown.
    for (int i = std::max(0, entries.Count() - EntriesInReport); i < entries.Count(); ++i)
        lines += Concat("\n  ", Strings::Substring16(entries[i].Dump({.asciiOnly = false}), 0, LongestReportedEntry));
    return lines;
}

void ExpectEntries(const Journal& journal, Arguments& arguments, std::optional<int> count, int now) {
    const List<Json> entries = EntriesAbout(journal, arguments.Word());
    const List<Term> terms = arguments.Terms(now);
    const List<Json> matches = entries.Filter(
        [&](const Json& entry) { return !terms.Any([&](const Term& term) { return !term.HoldsIn(entry); }); });
    // Without a count one match is enough; `no` arrives here as a count of 0. If nothing matched,
    // the report shows the entries about the target, so that the reader sees which condition
    // failed.
    if (count ? matches.Count() != *count : matches.empty())
        throw NotSo(Format("{} of {} such entries match{}\n", matches.Count(), entries.Count(),
                           LastOf(matches.empty() ? entries : matches)));
}

void ExpectOrder(const Journal& journal, Arguments& arguments) {
    List<std::string> sent;
    for (const Json& entry : EntriesAbout(journal, "*"))
        if (const Json* type = entry.Find("msgType")) sent.push_back(type->ToText());
    // Each search starts behind the last find, and other messages may lie between. If 1 2 3 2 were
    // sent, `order 2 2` holds and `order 3 1` does not.
    for (auto next = sent.begin(); !arguments.IsEmpty(); ++next) {
        next = std::find(next, sent.end(), arguments.Word());
        if (next == sent.end()) throw NotSo(Format("the order was {}\n", Strings::Join(sent, " ")));
    }
}

void ExpectState(World& world, Arguments& arguments) {
    for (const Term& term : arguments.Terms(world.clock.Seconds())) {
        const Json state = StateFor(world, term.path);
        // Else a misspelt path would meet "!=" and "=null".
        if (ValuesAt(state, term.path).empty()) throw NotSo(Format("there is nothing at {}\n", term.path));
        if (!term.HoldsIn(state)) throw NotSo(Format("{} is {}\n", term.path, Json::Write(ValuesAt(state, term.path))));
    }
}

void Expect(LocalService& service, Arguments& arguments, std::string&) {
    if (arguments.Take("order")) return ExpectOrder(service.GetJournals().requests, arguments);
    const std::optional<int> count = arguments.Take("no") ? 0 : arguments.TakeOption("count");
    if (const Journal* journal = TakeJournal(service, arguments))
        return ExpectEntries(*journal, arguments, count, service.GetWorld().clock.Seconds());
    // `no` and `count` apply to journal entries only, so they are refused before conditions on the
    // state.
    if (count || arguments.IsEmpty()) throw Error("expected sent, download or frame");
    ExpectState(service.GetWorld(), arguments);
}

void PrintLog(LocalService& service, Arguments& arguments, std::string& output) {
    const Journal* journal = TakeJournal(service, arguments);
    if (!journal) throw Error("expected sent, download or frame");
    for (const Json& entry : EntriesAbout(*journal, arguments.IsEmpty() ? "*" : arguments.Word()))
        output += entry.Dump({.asciiOnly = false}) + "\n";
}

void ForgetLogs(LocalService& service, Arguments&, std::string&) {
    Journals& journals = service.GetJournals();
    for (Journal* journal : {&journals.requests, &journals.downloads, &journals.frames}) journal->Clear();
}

const bool s_registeredExpectVerbs = Verb::Register({
    {"expect",
     "[no] sent ID | download PATH_PART | frame TYPE [CONDITION...] [count N], or: order ID..., or: CONDITION...",
     Expect},
    {"log", "sent [ID] | download [PATH_PART] | frame [TYPE]", PrintLog},
    {"forget", "", ForgetLogs},
});

} // namespace
} // namespace Zandrel::Service
