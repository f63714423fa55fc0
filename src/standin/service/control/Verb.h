#pragma once

#include "standin/service/LocalService.h"

namespace Zandrel::Service {

/// A control that is sound but does not hold. It may later, so the driver tries it again.
class NotSo : public Error {
public:
    using Error::Error;
};

/// The words that follow a verb, taken from the front. Asking for one that is missing, or of another kind, throws.
class Arguments {
public:
    explicit Arguments(List<std::string> words) : m_words(std::move(words)) {}

    bool IsEmpty() const { return m_words.empty(); }
    std::string Word();
    int Integer();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// Takes this word and the number after it, wherever they stand.
    std::optional<int> TakeOption(std::string_view name);
    /// Takes this word, wherever it stands.
    bool TakeFlag(std::string_view word) { return m_words.Remove(word); }
    /// Takes all that are left.
    List<Term> Terms(int now);

private:
    List<std::string> m_words;
};

/// What a control can say. Each file of verbs registers its own.
struct Verb {
    static bool Register(std::initializer_list<Verb> verbs);
    static std::string Run(LocalService& service, const List<std::string>& words);
    /// A line for each verb.
    static std::string Help();

    const char* name;
    const char* arguments;
    /// Adds what it prints to `output`.
    void (*run)(LocalService& service, Arguments& arguments, std::string& output);
};

/// The values that a path beginning with "user", "user:SEED", "book:BOOK", "config", "lobby", "rules" or "versions"
/// leads into, as one object under that first part.
Json StateFor(World& world, const std::string& path);

} // namespace Zandrel::Service
