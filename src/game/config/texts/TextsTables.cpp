// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/texts/ConfigCacheBookName.h"
#include "game/config/texts/ConfigMulFAQ.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/config/texts/ConfigTimeZone.h"

namespace Zandrel {

// Each line instantiates Config::Add for one table type, here where that type is complete. Code
// that sees just the template's declaration links against these, so a new table type needs its own
// line.
template void Config::Add(Shared<ConfigMulLanguageDic>&, std::string_view);
template void Config::Add(Shared<ConfigCacheBookNameList>&, std::string_view);
template void Config::Add(Shared<ConfigExcerptLanguageList>&, std::string_view);
template void Config::Add(Shared<ConfigMulFAQList>&, std::string_view);
template void Config::Add(Shared<ConfigTimeZoneList>&, std::string_view);

} // namespace Zandrel
