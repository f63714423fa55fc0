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
    mCurIndex += word.written.size();
    return true;
}

std::size_t GrammerTokenBuffer::LengthOfPlainWord() const {
    std::size_t position = mCurIndex;
    const bool isNumber = Strings::IsDigit(Strings::Decode(mBuffer, position));
    const std::size_t end = mBuffer.find_first_of(isNumber ? mSplitorForNumber : mSplitor, mCurIndex);
    return std::max<std::size_t>(end - mCurIndex, 1);
}

} // namespace Zandrel
