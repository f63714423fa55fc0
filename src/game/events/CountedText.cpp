/*
 * Chooses the text row whose wording fits a count. CountWording holds the language rules,
 * CountedKey turns its answer into a key, and CountedText looks that key up.
 */
#include "game/events/CountedText.h"

#include "game/config/Config.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {
namespace {

constexpr std::string_view SingularSuffix = "_singular";
constexpr std::string_view FewSuffix = "_few";

} // namespace

ECountWording CountWording(int count, ELanguageType language) {
    // Widened before the sign is dropped, because the smallest int has no positive counterpart in
    // int.
    const int64_t n = count < 0 ? -int64_t{count} : int64_t{count};
    switch (language) {
        case ELanguageType::FR:
        case ELanguageType::PO: return n <= 1 ? ECountWording::One : ECountWording::Many;
        case ELanguageType::RU:
            if (n % 10 == 1 && n % 100 != 11) return ECountWording::One;
            // 22 is Few, while 12 and 112 are kept out by their last two digits and become Many,
            // as do 11 and 111 from the line above.
            if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return ECountWording::Few;
            return ECountWording::Many;
        default: return n == 1 ? ECountWording::One : ECountWording::Many;
    }
}

bool CountsAsOne(int count, ELanguageType language) {
    return CountWording(count, language) == ECountWording::One;
}

bool CountsAsOne(int count) {
    return CountsAsOne(count, CurrentLanguage());
}

std::string CountedKey(std::string_view one, std::string_view many, int count) {
    switch (CountWording(count, CurrentLanguage())) {
        case ECountWording::One: return std::string(one);
        case ECountWording::Few: {
            std::string few = Concat(many, FewSuffix);
            // Without a filled row the count falls back to the key for many.
            if (Config::Get()->mul_language->Find(few)) return few;
            break;
        }
        case ECountWording::Many: break;
    }
    return std::string(many);
}

std::string CountedText(std::string_view key, int count, TextArgs parameters) {
    return Text(CountedKey(Concat(key, SingularSuffix), key, count), parameters);
}

} // namespace Zandrel
