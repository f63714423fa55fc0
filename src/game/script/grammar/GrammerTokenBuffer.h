#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// One word of a line. Its views last as long as the line.
struct GrammerWord {
    /// The letters of the line.
    std::string_view written;
    /// The same, except that a special role name is given as the book lists it.
    std::string_view text;
    std::string lower;
    /// `lower` without the white space, other than blanks, that a word can end in.
    std::string_view trimmed;
};

/// Cuts a line into words. A splitter is a word of its own, and blanks only separate. A word that begins with a digit
/// keeps its full stops, and a special role name of the open book ("mr. smith") comes out whole.
class GrammerTokenBuffer {
public:
    /// ASCII characters, which are not copied.
    void SetSplitor(std::string_view splitters);
    /// The line is not copied either.
    void SetBuffer(std::string_view line);
    bool IsTokenSplitor(char character) const;
    void PassSpace();
    /// False at the end of the line. A word is never empty.
    bool NextToken(GrammerWord& word);

private:
    static constexpr std::string_view mSplitorForNumber = " (),;:{}*#+-[]|";

    std::size_t LengthOfPlainWord() const;
    bool IsHyphenInWord(std::size_t index) const;

    std::string_view mSplitor = " (),;:}*.#+-[]|";
    std::string_view mBuffer;
    std::size_t mCurIndex = 0;
};

} // namespace Zandrel
