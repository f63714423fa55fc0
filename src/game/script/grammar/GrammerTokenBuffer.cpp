/*
 * Splits a script line into words for the grammar tree. SetBuffer trims the line and rewinds, then
 * each NextToken call skips blanks, takes either a special role name or a plain word at the
 * current index, and moves the index past it. Reading a line a second time needs another
 * SetBuffer.
 */
#include "game/script/grammar/GrammerTokenBuffer.h"

#include "game/script/BookContext.h"
#include "game/script/Token.h"

namespace Zandrel {

void GrammerTokenBuffer::SetSplitor(std::string_view splitters) {
    mSplitor = splitters;
}

void GrammerTokenBuffer::SetBuffer(std::string_view line) {
    mBuffer = Strings::TrimView(line);
    mCurIndex = 0;
}

bool GrammerTokenBuffer::IsTokenSplitor(char character) const {
    return mSplitor.find(character) != mSplitor.npos;
}

void GrammerTokenBuffer::PassSpace() {
    // The index is counted back from the end: of 10 characters with 6 left after the blanks, it
    // becomes 4.
    mCurIndex = mBuffer.size() - Token::SkipSpace(mBuffer.substr(mCurIndex)).size();
}

bool GrammerTokenBuffer::NextToken(GrammerWord& word) {
    PassSpace();
    if (mCurIndex >= mBuffer.size()) return false;

    const auto special = BookContext::Current().FindFirstSpecialRoleName(mBuffer, mCurIndex, mSplitor);
    word.written = mBuffer.substr(mCurIndex, special ? special->length : LengthOfPlainWord());
    word.text = special ? special->name : word.written;
    word.lower = Strings::ToLower(word.text);
    word.trimmed = Strings::TrimView(word.lower);
    // Moves by what the line holds, since the listed name in `text` can differ from it in length.
    mCurIndex += word.written.size();
    return true;
}

std::size_t GrammerTokenBuffer::LengthOfPlainWord() const {
    std::size_t position = mCurIndex;
    const bool isNumber = Strings::IsDigit(Strings::Decode(mBuffer, position));
    const std::string_view splitters = isNumber ? mSplitorForNumber : mSplitor;
    std::size_t end = mBuffer.find_first_of(splitters, mCurIndex);
    // A hyphen between letters joins a word, such as "close-up", which the board must show as written.
    while (!isNumber && end != mBuffer.npos && IsHyphenInWord(end)) end = mBuffer.find_first_of(splitters, end + 1);
    // A splitter at the current index gives 0, raised to 1 so that it becomes a word and the index
    // moves on. With no splitter ahead, npos gives a huge length, which substr cuts to the rest of
    // the line.
    return std::max<std::size_t>(end - mCurIndex, 1);
}

bool GrammerTokenBuffer::IsHyphenInWord(std::size_t index) const {
    // Bytes from 0x80 on are parts of letters outside ASCII, as in "grand-père" or "Санкт-Петербург".
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
    return mBuffer[index] == '-' && index > mCurIndex && index + 1 < mBuffer.size() && isLetter(mBuffer[index - 1]) &&
           isLetter(mBuffer[index + 1]);
}

} // namespace Zandrel
