/*
 * Parses delimited texts into nested lists and writes them back, reads numbers, packs texts, and
 * measures, cuts and scans them. Each deeper split maps its pieces through ConvertEach onto the
 * next shallower one, and the reward methods parse, merge through Util and join again. The cutting
 * and scanning methods convert to UTF-16 first, so an index they return must not be used as a byte
 * offset into the UTF-8 text.
 */
#include "game/kernel/util/UtilString.h"

#include "engine/core/Pattern.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "game/kernel/util/Util.h"

namespace Zandrel {
namespace {

constexpr int WideWeight = 3;

template <class Pieces, class Convert>
auto ConvertEach(const Pieces& pieces, Convert convert) {
    List<decltype(convert(pieces[0]))> results;
    for (const auto& piece : pieces) results.push_back(convert(piece));
    return results;
}

// The pieces are views into the text, which must outlive them; the callers here convert them at
// once.
List<std::string_view> Pieces(std::string_view text, char separator) {
    return text.empty() ? List<std::string_view>() : Strings::SplitViews(text, separator);
}

List<std::string> PiecesByPattern(std::string_view text, const std::string& pattern) {
    if (text.empty()) return {};
    // Tables use this one for every row, and it needs no engine.
    if (pattern == "\\|") return Strings::Split(text, '|');
    return Pattern(pattern).Split(text);
}

template <class Number>
Number OrLoggedZero(std::optional<Number> number, std::string_view text) {
    if (!number) Log::Error("StrToInt 转换失败，str = {}", text);
    return number.value_or(0);
}

/// The log gets only the length: the text may hold the player's token.
template <class Step>
std::string Repack(std::string_view text, std::string_view failure, Step step) {
    try {
        return text.empty() ? "" : step();
    } catch (const Error&) {
        Log::Error("{}，str = {}", failure, Strings::Length16(text));
        throw;
    }
}

std::string WellFormed(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    // Decode takes the position by reference and moves it on, which is the only thing that ends
    // this loop.
    for (std::size_t position = 0; position < bytes.size();) Strings::Append(text, Strings::Decode(bytes, position));
    return text;
}

// Each half of a surrogate pair is weighed by itself, so one emoji outside the basic plane counts
// 4 in GetByteLength and 6 in StrLength.
int WeightOf(std::string_view text, int (*weigh)(char16_t)) {
    int weight = 0;
    for (char16_t unit : Strings::ToUtf16(text)) weight += weigh(unit);
    return weight;
}

// This scale differs from StrLength's: "é" and "?" weigh 1 here but 3 there.
int CutWeight(char16_t unit) {
    return unit < 256 ? 1 : WideWeight;
}

/// How many leading units weigh at most `limit`, and what they weigh.
std::pair<int, int> LeadingPart(const std::u16string& units, int64_t limit) {
    // For "a中b" a limit of 3 gives {1, 1}, because the wide character would bring the weight to 4;
    // a limit of 4 gives {2, 4}.
    int count = 0, weight = 0;
    while (count < units.size() && weight + CutWeight(units[count]) <= limit) weight += CutWeight(units[count++]);
    return {count, weight};
}

char16_t NextToken(const std::u16string& units, int64_t index) {
    // The sum is made in 64 bits, so the largest int index does not overflow, and a negative index
    // starts at 0. Only spaces are skipped: a tab or line break counts as a token.
    const std::size_t position = units.find_first_not_of(u' ', std::max<int64_t>(index + 1, 0));
    return position == units.npos ? u' ' : units[position];
}

} // namespace

List<std::string> UtilString::SplitStr2Arr(std::string_view text, char separator) {
    return text.empty() ? List<std::string>() : Strings::Split(text, separator);
}

List<int> UtilString::SplitToInt(std::string_view text, char separator) {
    return ConvertEach(Pieces(text, separator), [](auto piece) { return Numbers::ParseInt(piece).value_or(0); });
}

List<float> UtilString::SplitToFloat(std::string_view text, char separator) {
    return ConvertEach(Pieces(text, separator), [](auto piece) { return TryParseFloat(piece).value_or(0); });
}

List<int> UtilString::SplitToListInt(std::string_view text, char separator) {
    return SplitToInt(text, separator);
}

// "1,50|2,3" gives {{1, 50}, {2, 3}}. An empty piece, as in "1,50||2,3", becomes an empty inner
// list.
List<List<int>> UtilString::SplitStrToIntArr2(std::string_view text, char first, char second) {
    return ConvertEach(Pieces(text, first), [&](auto piece) { return SplitToInt(piece, second); });
}

List<List<List<int>>> UtilString::SplitStrToIntArr3(std::string_view text, const std::string& pattern, char second,
                                                    char third) {
    return ConvertEach(PiecesByPattern(text, pattern),
                       [&](const auto& piece) { return SplitStrToIntArr2(piece, second, third); });
}

List<List<std::string>> UtilString::SplitStrToArr2(std::string_view text, const std::string& pattern, char second) {
    return ConvertEach(PiecesByPattern(text, pattern), [&](const auto& piece) { return SplitStr2Arr(piece, second); });
}

Vec2 UtilString::ConverToVector2(std::string_view text, char separator) {
    const List<float> numbers = SplitToFloat(text, separator);
    return numbers.Count() < 2 ? Vec2() : Vec2{numbers[0], numbers[1]};
}

std::string UtilString::IntArrToStr(const List<int>& numbers, FormatArg separator) {
    return StrArrToStr(ConvertEach(numbers, [](int number) { return Concat(number); }), separator);
}

std::string UtilString::StrArrToStr(const List<std::string>& texts, FormatArg separator) {
    return Strings::Join(texts, Concat(separator));
}

std::string UtilString::RemoveString(std::string_view text, const List<std::string>& targets) {
    std::string rest(text);
    // Each target is removed from what the one before left, so order matters: "aXbc" without "X"
    // and then "ab" gives "c".
    for (const std::string& target : targets)
        if (!target.empty()) rest = Strings::Replace(rest, target, "");
    return rest;
}

std::string UtilString::str2HexStr(std::string_view text) {
    return Hex::Upper(text);
}

int UtilString::StrToInt(std::string_view text) {
    return OrLoggedZero(Numbers::ParseInt(text), text);
}

float UtilString::StrToFloat(std::string_view text) {
    return OrLoggedZero(TryParseFloat(text), text);
}

std::optional<float> UtilString::TryParseFloat(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return Numbers::ParseFloat(text);
    // A digit must precede the first comma, and the last comma must precede any point or exponent;
    // with neither, npos is larger than any position and the test holds. "1,234.5" reads as
    // 1234.5, while ",5" and "1.5,3" are refused. Group sizes are not checked, so "1,2" reads as
    // 12.
    const bool groups = text.find_first_of("0123456789") < comma && text.rfind(',') < text.find_first_of(".eE");
    return groups ? Numbers::ParseFloat(Strings::Replace(text, ",", "")) : std::nullopt;
}

int UtilString::GetFitstNumberIndex(std::string_view text) {
    const std::size_t digit = text.find_first_of("0123456789");
    // The search counts bytes, so the part before the digit is measured again in UTF-16 units: in
    // "第3" the digit is at byte 3 but index 1.
    return digit == text.npos ? -1 : Strings::Length16(text.substr(0, digit));
}

std::string UtilString::combAwardStr(std::string_view first, std::string_view second) {
    Rewards rewards = SplitStrToIntArr2(first);
    return Int2ArrConvertAwardStr(Util::combAwardArray(rewards, SplitStrToIntArr2(second)));
}

std::string UtilString::Int2ArrConvertAwardStr(const List<List<int>>& rewards) {
    return StrArrToStr(ConvertEach(rewards, [](const List<int>& entry) { return IntArrToStr(entry, ','); }), '|');
}

std::string UtilString::CombineReward(std::string_view rewards) {
    Rewards parsed = SplitStrToIntArr2(rewards);
    Rewards totals = Util::MergeSameProp(parsed);
    // This must follow the merge, which still sees the further fields. It also pads a shorter
    // entry with 0.
    for (List<int>& entry : totals) entry.resize(2);
    return Int2ArrConvertAwardStr(totals);
}

std::string UtilString::MD5Encode(std::string_view text) {
    return Hex::Lower(Crypto::Md5(text));
}

std::string UtilString::GZipCompress(std::string_view text) {
    return Repack(text, "压缩字符串失败", [&] { return Base64::Encode(Gzip::Compress(text)); });
}

std::string UtilString::GZipUncompress(std::string_view text) {
    // The steps of GZipCompress in reverse. WellFormed replaces malformed bytes, so data that is
    // not UTF-8 does not come back byte for byte.
    return Repack(text, "解压字符串失败", [&] { return WellFormed(Gzip::Decompress(Base64::Decode(text))); });
}

std::string UtilString::GetUTF8String(std::string_view bytes) {
    const std::string_view content = Strings::WithoutByteOrderMark(bytes);
    return WellFormed(content.empty() ? bytes : content);
}

std::string UtilString::GetSimpleNumber(int number) {
    for (const auto& [unit, mark] : {std::pair(1e6f, "M"), std::pair(1e3f, "K")}) {
        const float count = Util::FloatPrecision(number / unit, 1);
        // The count must exceed 1 after it is brought to one decimal, so 1000 stays "1000" and
        // 1000000 falls through to thousands. Negative numbers are written in full.
        if (count > 1) return Concat(count, mark);
    }
    return Concat(number);
}

bool UtilString::CompareIgnoreCase(std::string_view a, std::string_view b) {
    return Strings::EqualsIgnoreCase(Strings::TrimView(a), Strings::TrimView(b));
}

int UtilString::GetByteLength(std::string_view text) {
    return WeightOf(text, [](char16_t unit) { return unit > 127 ? 2 : 1; });
}

int UtilString::StrLength(std::string_view text) {
    return WeightOf(text, [](char16_t unit) { return unit > 127 || unit == u'?' ? WideWeight : 1; });
}

std::string UtilString::CutByteString(std::string_view text, int limit) {
    return Strings::Substring16(text, 0, LeadingPart(Strings::ToUtf16(text), limit).first);
}

std::string UtilString::CutByteString(std::string_view text, int start, int limit) {
    if (start <= 0) return CutByteString(text, limit);
    const int length = StrLength(text);
    if (start >= length) return "";
    const std::u16string units = Strings::ToUtf16(text);
    const auto [first, weightBefore] = LeadingPart(units, start);
    // A character that straddles the start is kept whole, and the end then moves back by 1. In
    // "a中b中" with start 2 and limit 4, one unit of weight 1 lies before the start, so the end is 2
    // + 4 - 1 = 5 and the result is "中b".
    const int64_t end = int64_t(start) + limit - (weightBefore < start ? 1 : 0);
    if (length < end) return Strings::Substring16(text, first);
    // A negative limit can put the end before the first unit, and the length is then held at 0.
    return Strings::Substring16(text, first, std::max(LeadingPart(units, end).first - first, 0));
}

int UtilString::GetRightIndex(std::string_view text, int leftIndex) {
    const std::u16string units = Strings::ToUtf16(text);
    int depth = 0;
    for (std::size_t i = std::max<int64_t>(int64_t(leftIndex) + 1, 0); i < units.size(); ++i) {
        if (units[i] == u'{') ++depth;
        // The old depth is tested, and it drops only at a closing brace. In "{a{b}c}" from index
        // 0, the brace at 4 takes the depth from 1 to 0, and the one at 6 finds 0 and is returned.
        if (units[i] == u'}' && depth-- == 0) return i;
    }
    return -1;
}

char16_t UtilString::GetNextToken(std::string_view text, int index) {
    return NextToken(Strings::ToUtf16(text), index);
}

int UtilString::FindNextBraceWithToken(std::string_view text, char16_t token) {
    // Converting once and calling NextToken spares a conversion of the whole text for every brace,
    // which GetNextToken would make.
    const std::u16string units = Strings::ToUtf16(text);
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i] == u'{' && NextToken(units, i) == token) return i;
    return -1;
}

Dict<std::string, List<std::string>> UtilString::GetContent(std::string_view text, bool keepEnd,
                                                            std::string_view endSign, std::string_view startSign) {
    Dict<std::string, List<std::string>> sections;
    // With start sign "#" and end sign "end", "#A\nx\nend" gives "A" with the one line "x", or
    // with "x" and "end" if keepEnd is set. Text before the first sign is a piece too, and becomes
    // a section if it has two lines.
    for (const std::string& piece : Strings::Split(text, startSign)) {
        List<std::string> lines = Strings::SplitNonEmpty(Strings::TrimView(piece), '\n');
        // The count is taken before lines are filtered, so a title followed only by an end line
        // still gives a section, with an empty list.
        if (lines.Count() < 2) continue;
        for (std::string& line : lines) line = Strings::Trim(line);
        const std::string title = lines.front();
        lines.RemoveAt(0);
        // Lines of blanks pass SplitNonEmpty and become empty only by the trimming above, hence
        // the second test for empty ones.
        lines.RemoveIf(
            [&](const std::string& line) { return line.empty() || (!keepEnd && line.starts_with(endSign)); });
        sections.TryAdd(title, std::move(lines));
    }
    return sections;
}

} // namespace Zandrel
