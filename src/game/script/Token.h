#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// `Option` and `Ignore` may both fail or be missing.
enum class ETokenType { Normal, Option, Ignore };

/// One expected piece of a text, for `TokenMatch`.
class Token {
public:
    virtual ~Token() = default;

    /// The text without the white space at its start.
    static std::string_view SkipSpace(std::string_view text);

    void Reset();
    /// The text as the token compares it.
    std::string GetContent(std::string_view text) const;
    /// Tries to take the token off the start of `rest`.
    virtual void DoMatch(std::string_view& rest);

    ETokenType tokenType = ETokenType::Normal;
    std::string matchedValue;
    bool isMatched = false;
    const bool noCharCase = true;
};

/// The longest entry that the text begins with, whether or not a word ends there. Entries are in lower case.
class TokenString : public Token {
public:
    explicit TokenString(List<std::string> words) : strList(std::move(words)) {}
    void DoMatch(std::string_view& rest) override;

    List<std::string> strList;
};

class TokenCapital : public Token {
public:
    void DoMatch(std::string_view& rest) override;
};

/// Gathers every digit of the text, wherever it stands, and takes as many characters off its start.
class TokenInt : public Token {
public:
    void DoMatch(std::string_view& rest) override;
};

/// All the rest, if it is made of letters, digits, apostrophes and underscores.
class TokenFlag : public Token {
public:
    void DoMatch(std::string_view& rest) override;
};

/// Up to one of the characters, which goes too; without any, all the rest in its own case. The value is trimmed.
class TokenReadTo : public Token {
public:
    explicit TokenReadTo(std::string_view ends) : endFlags(ends) {}
    void DoMatch(std::string_view& rest) override;

    std::string endFlags;
};

/// Up to one of the characters, which stays. When none is there it matches all the same, and takes nothing.
class TokenReadUntil : public Token {
public:
    explicit TokenReadUntil(std::string_view ends) : endFlags(ends) {}
    void DoMatch(std::string_view& rest) override;

    std::string endFlags;
};

} // namespace Zandrel
