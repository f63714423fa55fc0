/*
 * Splits the text columns of each row into lists that the matches and the search by segment read,
 * so LinkInfo must run first.
 */
#include "game/config/ads/ConfigBaseAd.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

void ConfigBaseAd::LinkInfo() {
    functions = UtilString::SplitToInt(function, '|');
    countrys = UtilString::SplitStr2Arr(country, ',');
    layers = UtilString::SplitStr2Arr(label, ',');
}

bool ConfigBaseAd::MatchCountry(std::string_view c) const {
    return countrys.Contains(c);
}

bool ConfigBaseAd::MatchLayer(std::string_view l) const {
    return layers.Contains(l);
}

bool ConfigBaseAd::MatchFunction(EAwardReasonType reasonType) const {
    return functions.Contains(static_cast<int>(reasonType));
}

Shared<ConfigBaseAd> ConfigBaseAdList::FindLayerConfig(std::string_view country, std::string_view userLayer) const {
    if (userLayer.empty()) return nullptr;
    // Country is settled before layer: if the country has rows but none for this layer, the result
    // is null. An empty country goes straight to the default rows.
    auto rows = FindAll([=](const auto& row) { return !country.empty() && row.MatchCountry(country); });
    if (rows.empty()) rows = FindAll([](const auto& row) { return Strings::Contains(row.country, Segment::Default); });
    return rows.Find([=](const auto& row) { return row->MatchLayer(userLayer); });
}

} // namespace Zandrel
