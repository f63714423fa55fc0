// Numbers, geometry, names and rewards. The files, pictures and platform have a file each.

#include "game/kernel/util/Util.h"
#include "game/kernel/FeatureCalls.h"

#include <limits>

#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"

namespace Zandrel {
namespace {

// Fields from index 2 on help to decide sameness in combAwardArray, while MergeSameProp looks at
// the prop alone.
constexpr int PropField = 0, CountField = 1;
constexpr int IntSize = 4;

/// An empty piece of a reward string parses to an entry without fields, which rewards nothing.
bool IsReward(const List<int>& entry) {
    return entry.Count() > CountField;
}

// Checking a and then the equal sizes also covers the indexing of b. {5, 10, 7} matches {5, 3, 7}
// but not {5, 10}.
bool IsSameReward(const List<int>& a, const List<int>& b) {
    return IsReward(a) && a.size() == b.size() && a[PropField] == b[PropField] &&
           std::equal(a.begin() + CountField + 1, a.end(), b.begin() + CountField + 1);
}

void AddCount(List<int>& total, const List<int>& entry) {
    // Adds in 64 bits, so the sum itself cannot overflow before it is narrowed.
    total[CountField] = Numbers::Narrow(int64_t(total[CountField]) + entry[CountField]);
}

} // namespace

// The margin is the smallest positive float, so this is in effect exact equality and absorbs no
// rounding error.
bool Util::FloatEqual(float a, float b) {
    return std::abs(a - b) <= std::numeric_limits<float>::denorm_min();
}

float Util::FloatPrecision(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode halves go to the even neighbour: 0.125 at two decimals gives
    // 0.12.
    return std::nearbyint(value * scale) / scale;
}

std::string Util::FloatToString(float value) {
    std::string text = Format("{:.2f}", value);
    // Must come before the single-zero test, which would turn "2.00" into "2.0".
    if (text.ends_with(".00")) return text.substr(0, text.size() - 3);
    if (text.ends_with('0')) text.pop_back();
    return text;
}

int Util::Get5Approximate(int value) {
    const int rest = value % 10;
    // From zero up, a last digit of 0 to 2 goes down, 3 to 7 gives 5, and 8 or 9 goes up: 12, 13
    // and 18 become 10, 15 and 20.
    return Numbers::Narrow(int64_t(value) - rest + (rest < 3 ? 0 : rest < 8 ? 5 : 10));
}

// Draws from a cube until the point falls inside the unit sphere, then flattens it to height 0,
// whatever the height of the centre. The flattening makes points denser towards the middle.
Vec3 Util::RandPos(Vec3 centre, float radius) {
    Vec3 inSphere;
    do {
        inSphere = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    } while (inSphere.Length() > 1);
    const Vec3 point = centre + inSphere * radius;
    return {point.x, 0, point.z};
}

// A quadratic Bezier curve by repeated interpolation. Halfway it weighs the ends a quarter each
// and the middle a half, so it bends towards the middle point without having to reach it.
Vec3 Util::ParaCurve(Vec3 from, Vec3 middle, Vec3 to, float weight) {
    const float t = Clamp01(weight);
    return Lerp(Lerp(from, middle, t), Lerp(middle, to, t), t);
}

// Ground distance only; height is ignored.
float Util::VecDis(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

int Util::ToInt(std::string_view bytes) {
    if (bytes.size() < IntSize) ThrowBadIndex(IntSize - 1, bytes.size());
    uint32_t value = 0;
    // Reading through uint8_t keeps bytes above 127 from turning negative. 0, 0, 1, 2 gives 258,
    // and bytes past the fourth are ignored.
    for (uint8_t byte : bytes.substr(0, IntSize)) value = value << 8 | byte;
    return static_cast<int>(value);
}

std::string Util::GetBytes(int value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

void Util::TimeFormat(std::string& text, int seconds) {
    text += UtilString::ConvertTime4Str(seconds);
}

std::string Util::TimeStamp() {
    constexpr int64_t TicksPerMillisecond = 10'000;
    const DateTime now = UtilTime::ConvertMilliSecondsToDateTime(UtilTime::GetLocalMSTime());
    // DateTime counts from 1970, so taking off the year 1 date moves the zero point there before
    // scaling.
    return Concat("?timestamp=", (now.Milliseconds() - DateTime(1, 1, 1).Milliseconds()) * TicksPerMillisecond);
}

std::string Util::GetUniqueIdNumber() {
    // The random part has eight digits throughout its range, so its width is constant.
    return Concat(UtilTime::GetLocalTime(), Random::Range(10'000'000, 99'999'999));
}

const CultureInfo* Util::GetCultureInfosByCurrencySymbol(std::string_view currency) {
    for (const CultureInfo& culture : CultureInfo::All())
        if (culture.currency == currency) return &culture;
    return nullptr;
}

std::string Util::GetRoleName(std::string_view resourceName) {
    constexpr int PiecesOfARole = 5;
    const List<std::string> pieces = Strings::Split(resourceName, '_');
    // Any other number of pieces gives an empty name; "a_b_c_d_e" gives "b".
    return pieces.Count() == PiecesOfARole ? pieces[1] : "";
}

std::string Util::BookGlobalNameToShortName(std::string_view globalName) {
    std::string initials;
    for (const std::string& word : Strings::SplitNonEmpty(globalName, '_')) {
        std::size_t position = 0;
        // Decodes a whole character, so a first letter of several bytes is not cut. "big_red_book"
        // gives "brb".
        Strings::Append(initials, Strings::Decode(word, position));
    }
    return initials;
}

void Util::LogError(std::string_view text) {
    Log::Error("#ERR#{}", text);
}

void Util::LogProgress(std::string_view text) {
    Log::Progress("#ERR#{}", text);
}

void Util::BookLog(std::string_view text) {}

void Util::BookLogError(int line, std::string_view content, std::string_view message) {
    const auto [book, chapter] = FeatureCalls::Get().openChapter();
    BookLogError(book, chapter, line, content, message);
}

void Util::BookLogError(std::string_view book, int chapter, int line, std::string_view content,
                        std::string_view message) {}

Rewards& Util::combAwardArray(Rewards& rewards, const Rewards& more) {
    // Loops over a copy, because the inner call changes rewards and both arguments may be the same
    // list.
    for (const List<int>& entry : Rewards(more)) combAwardArray(rewards, entry);
    return rewards;
}

Rewards& Util::combAwardArray(Rewards& rewards, const List<int>& entry) {
    // A negative index means no match; the entry is then appended, unless it is too short to be a
    // reward.
    const int same = rewards.FindIndex([&](const List<int>& old) { return IsSameReward(old, entry); });
    if (same >= 0)
        AddCount(rewards[same], entry);
    else if (IsReward(entry))
        rewards.push_back(entry);
    return rewards;
}

Rewards Util::addToIntArr2(const Rewards& rewards, const List<int>& entry) {
    Rewards longer = rewards;
    longer.push_back(entry);
    return longer;
}

Rewards Util::MergeIntArr(Rewards& first, const Rewards& second) {
    if (first.empty()) return second;
    const std::size_t count = first.size();
    // The result must be copied before the resize cuts the new entries off first. {{1, 5}} with
    // {{1, 2}, {3, 4}} gives {{1, 7}, {3, 4}} and leaves first as {{1, 7}}.
    const Rewards merged = combAwardArray(first, second);
    first.resize(count);
    return merged;
}

Rewards Util::MergeIntArr(const Rewards& rewards) {
    Rewards copy = rewards;
    Rewards totals = MergeSameProp(copy);
    // Equal sizes mean that no prop was repeated, so the input goes back with its further fields
    // and any empty entries intact.
    if (totals.size() == rewards.Filter(IsReward).size()) return rewards;
    for (List<int>& total : totals) total.resize(CountField + 1);
    return totals;
}

Rewards Util::MergeSameProp(Rewards& rewards) {
    // Points into rewards itself, so the list must not grow or shrink during the loop. Later
    // entries of a prop keep their own counts.
    Dict<int, List<int>*> firstOfProp;
    for (List<int>& entry : rewards)
        if (IsReward(entry) && !firstOfProp.TryAdd(entry[PropField], &entry))
            AddCount(*firstOfProp[entry[PropField]], entry);
    Rewards totals;
    for (const auto& [prop, entry] : firstOfProp) totals.push_back(*entry);
    return totals;
}

} // namespace Zandrel
