/*
 * Picks a book's title from the column of the current language. The row is found by the exact
 * global name, and an unknown name gives an empty string.
 */
#include "game/config/texts/ConfigCacheBookName.h"

#include "game/config/texts/ConfigMulLanguage.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {

std::string ConfigCacheBookNameList::GetBookName(std::string_view globalName) const {
    const auto book = FindFirst([&](const ConfigCacheBookName& row) { return row.globalName == globalName; });
    if (!book) return "";
    switch (CurrentLanguage()) {
        case ELanguageType::SP: return book->spBookName;
        case ELanguageType::FR: return book->frBookName;
        case ELanguageType::GE: return book->geBookName;
        case ELanguageType::PO: return book->poBookName;
        case ELanguageType::IT: return book->itBookName;
        case ELanguageType::RU: return book->ruBookName;
        // Serves English and the languages without a case here; an empty title in another column
        // does not lead here.
        default: return book->enBookName;
    }
}

} // namespace Zandrel
