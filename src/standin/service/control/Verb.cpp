/*
 * Keeps the table of verbs and runs one by name. Register fills the table, Run finds the verb by
 * the first word and passes it the rest as Arguments, and the verb takes its words from there.
 * Every word must be used up, or Run throws instead of returning the output.
 */
#include "standin/service/control/Verb.h"

#include <map>

namespace Zandrel::Service {
namespace {

std::map<std::string, Verb>& Verbs() {
    // Built on first use, because verbs register while other files' globals are being initialised,
    // in an order the language leaves open.
    static std::map<std::string, Verb> verbs;
    return verbs;
}

} // namespace

std::string Arguments::Word() {
    if (m_words.empty()) throw Error("an argument is missing");
    std::string word = std::move(m_words.front());
    m_words.RemoveAt(0);
    return word;
}

int Arguments::Integer() {
    const std::string word = Word();
    const std::optional<int> number = Numbers::ParseInt(word);
    if (!number || *number < 0) throw Error(Format("\"{}\" is no count", word));
    return *number;
}

bool Arguments::Take(std::string_view word) {
    return !m_words.empty() && m_words.front() == word && m_words.Remove(word);
}

std::optional<int> Arguments::TakeOption(std::string_view name) {
    const int index = m_words.IndexOf(name);
    if (index < 0) return std::nullopt;
    m_words.RemoveAt(index);
    // The number now stands where the name was. The rotation brings it to the front for Integer:
    // "a n 5 b" becomes "a 5 b", then "5 a b".
    if (m_words.HasIndex(index)) std::rotate(m_words.begin(), m_words.begin() + index, m_words.begin() + index + 1);
    return Integer();
}

List<Term> Arguments::Terms(int now) {
    List<Term> terms;
    while (!IsEmpty()) terms.emplace_back(Word(), now);
    return terms;
}

bool Verb::Register(std::initializer_list<Verb> verbs) {
    // emplace keeps the first entry, so a second verb of the same name is ignored.
    for (const Verb& verb : verbs) Verbs().emplace(verb.name, verb);
    return true;
}

std::string Verb::Run(LocalService& service, const List<std::string>& words) {
    Arguments arguments(words);
    const auto verb = Verbs().find(arguments.Word());
    if (verb == Verbs().end()) throw Error(Format("there is no control \"{}\"; there are\n{}", words.front(), Help()));
    std::string output;
    verb->second.run(service, arguments, output);
    if (!arguments.IsEmpty()) throw Error(Format("\"{}\" is one argument too many", arguments.Word()));
    return output;
}

std::string Verb::Help() {
    std::string help;
    for (const auto& [name, verb] : Verbs()) help += Format("  {} {}\n", name, verb.arguments);
    return help;
}

} // namespace Zandrel::Service
