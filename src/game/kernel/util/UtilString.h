#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EMulTextType;

/// Helpers for the game's texts. Indexes, lengths and weights count UTF-16 units.
class UtilString {
public:
    // Splits keep empty pieces, and read a bad number as 0. Only an empty text gives no pieces at all, so an empty
    // result stands for "no list".
    static List<std::string> SplitStr2Arr(std::string_view text, char separator);
    static List<int> SplitToInt(std::string_view text, char separator);
    static List<float> SplitToFloat(std::string_view text, char separator);
    static List<int> SplitToListInt(std::string_view text, char separator);
    static List<List<int>> SplitStrToIntArr2(std::string_view text, char first = '|', char second = ',');
    /// `pattern` is a regular expression: a bar is "\\|".
    static List<List<List<int>>> SplitStrToIntArr3(std::string_view text, const std::string& pattern, char second,
                                                   char third);
    static List<List<std::string>> SplitStrToArr2(std::string_view text, const std::string& pattern, char second);
    static Vec2 ConverToVector2(std::string_view text, char separator);

    static std::string IntArrToStr(const List<int>& numbers, FormatArg separator);
    static std::string StrArrToStr(const List<std::string>& texts, FormatArg separator);
    static std::string RemoveString(std::string_view text, const List<std::string>& targets);
    static std::string str2HexStr(std::string_view text);

    /// Both log an error and give 0 for a text that is no number.
    static int StrToInt(std::string_view text);
    static float StrToFloat(std::string_view text);
    /// Like `Numbers::ParseFloat`, but commas may group the whole part.
    static std::optional<float> TryParseFloat(std::string_view text);
    /// -1 without a digit.
    static int GetFitstNumberIndex(std::string_view text);

    // A reward string reads "1,50|2,3": prop id, count and perhaps more, for each entry.
    /// Adds up the entries that differ only in their count.
    static std::string combAwardStr(std::string_view first, std::string_view second);
    static std::string Int2ArrConvertAwardStr(const List<List<int>>& rewards);
    /// Adds up by prop id alone, and drops the further fields.
    static std::string CombineReward(std::string_view rewards);

    /// In lower-case hexadecimal.
    static std::string MD5Encode(std::string_view text);
    /// Gzip, then Base64, and back. An empty text stays empty; a failure is logged and thrown on.
    static std::string GZipCompress(std::string_view text);
    static std::string GZipUncompress(std::string_view text);
    /// Skips a byte-order mark and replaces malformed bytes.
    static std::string GetUTF8String(std::string_view bytes);

    /// "999", "1.1K", "1.5M".
    static std::string GetSimpleNumber(int number);
    /// "01:02:03". The first drops whole days; the second counts them as hours.
    static std::string ConvertSeconds(int64_t seconds, int hourDigits = 2);
    static std::string ConvertSeconds2(int64_t seconds, int hourDigits = 2);
    /// "01:02m:03s", or "3Day" beyond 48 hours.
    static std::string ConvertTime2Str(int64_t seconds);
    static std::string ConvertTime4Str(int64_t seconds, FormatArg separator = ":");
    /// The time left as a clock, or as "3d 5h" beyond the limit.
    static std::string GetRemainTimeStr2(int64_t endStamp, int dayLimit);
    /// The time left as a clock, or as "3 days" in the player's language beyond the limit; 0 is no limit.
    static std::string GetRemainTimeStr(int64_t endStamp, int dayLimit, EMulTextType textCase = {});
    /// The same between two stamps, but a limit of 0 is one.
    static std::string GetRemainTimeStrByStart(int64_t startStamp, int64_t endStamp, int dayLimit);
    /// Both in the device's time zone; see `DateTime::ToString`. The second reads "Jan 05 2024 at 03:07PM".
    static std::string GetTimeFormat(int64_t stamp, std::string_view format);
    static std::string GetTimeFormatStr(int64_t stamp);

    /// True when equal but for case and surrounding white space.
    static bool CompareIgnoreCase(std::string_view a, std::string_view b);
    /// What is not ASCII counts 2.
    static int GetByteLength(std::string_view text);
    /// What is not ASCII counts 3, and so does "?".
    static int StrLength(std::string_view text);
    /// Cuts by weight: characters below 256 weigh 1, the others 3.
    static std::string CutByteString(std::string_view text, int limit);
    static std::string CutByteString(std::string_view text, int start, int limit);

    /// The "}" that closes the "{" at this index, or -1.
    static int GetRightIndex(std::string_view text, int leftIndex);
    /// The first character after the index that is no blank; a blank when there is none.
    static char16_t GetNextToken(std::string_view text, int index);
    /// The first "{" that the token follows, or -1.
    static int FindNextBraceWithToken(std::string_view text, char16_t token);
    /// The sections that begin at each start sign, as their lines by their first line.
    static Dict<std::string, List<std::string>> GetContent(std::string_view text, bool keepEnd,
                                                           std::string_view endSign, std::string_view startSign);
};

} // namespace Zandrel
