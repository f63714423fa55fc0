/*
 * Holds a fixed table of currencies with the separators their regions use, and hands it out as a
 * read-only view. Util searches it by currency code and gives out pointers to its entries.
 */
#include "game/kernel/util/CultureInfo.h"

namespace Zandrel {

std::span<const CultureInfo> CultureInfo::All() {
    // Static storage keeps the span, and pointers to entries, valid after the call returns. The
    // columns follow the order of the struct's fields, so EUR writes 1234.5 as "1.234,5". Some
    // separators, such as the no-break space, take several bytes in UTF-8, so they must be handled
    // as strings.
    static constexpr CultureInfo cultures[] = {
        {"USD", "en-US", ".", ","},      {"EUR", "de-DE", ",", "."},      {"GBP", "en-GB", ".", ","},
        {"AED", "ar-AE", ".", ","},      {"ARS", "es-AR", ",", "."},      {"AUD", "en-AU", ".", ","},
        {"BRL", "pt-BR", ",", "."},      {"CAD", "en-CA", ".", ","},      {"CHF", "de-CH", ".", "’"},
        {"CLP", "es-CL", ",", "."},      {"CNY", "zh-CN", ".", ","},      {"COP", "es-CO", ",", "."},
        {"CZK", "cs-CZ", ",", "\u00a0"}, {"DKK", "da-DK", ",", "."},      {"EGP", "ar-EG", ".", ","},
        {"HKD", "zh-HK", ".", ","},      {"HUF", "hu-HU", ",", "\u00a0"}, {"IDR", "id-ID", ",", "."},
        {"ILS", "he-IL", ".", ","},      {"INR", "en-IN", ".", ","},      {"JPY", "ja-JP", ".", ","},
        {"KRW", "ko-KR", ".", ","},      {"KZT", "kk-KZ", ",", "\u00a0"}, {"MXN", "es-MX", ".", ","},
        {"MYR", "ms-MY", ".", ","},      {"NOK", "nb-NO", ",", "\u00a0"}, {"NZD", "en-NZ", ".", ","},
        {"PEN", "es-PE", ".", ","},      {"PHP", "en-PH", ".", ","},      {"PLN", "pl-PL", ",", "\u00a0"},
        {"RON", "ro-RO", ",", "."},      {"RUB", "ru-RU", ",", "\u00a0"}, {"SAR", "ar-SA", ".", ","},
        {"SEK", "sv-SE", ",", "\u00a0"}, {"SGD", "en-SG", ".", ","},      {"THB", "th-TH", ".", ","},
        {"TRY", "tr-TR", ",", "."},      {"TWD", "zh-TW", ".", ","},      {"UAH", "uk-UA", ",", "\u00a0"},
        {"VND", "vi-VN", ",", "."},      {"ZAR", "en-ZA", ",", "\u00a0"},
    };
    return cultures;
}

} // namespace Zandrel
