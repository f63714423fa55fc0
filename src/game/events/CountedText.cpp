#include "game/events/CountedText.h"

#include "game/config/texts/ConfigMulLanguage.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {
namespace {

constexpr std::string_view SingularSuffix = "_singular";

} // namespace

bool CountsAsOne(int count, ELanguageType language) {
    const int64_t n = count < 0 ? -int64_t{count} : int64_t{count};
    switch (language) {
        case ELanguageType::FR:
        case ELanguageType::PO: return n <= 1;
        case ELanguageType::RU: return n % 10 == 1 && n % 100 != 11;
        default: return n == 1;
    }
}

bool CountsAsOne(int count) {
    return CountsAsOne(count, CurrentLanguage());
}

std::string CountedText(std::string_view key, int count, TextArgs parameters) {
    if (!CountsAsOne(count)) return Text(key, parameters);
    return Text(Concat(key, SingularSuffix), parameters);
}

} // namespace Zandrel
