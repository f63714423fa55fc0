/*
 * Groups the help questions by type and sorts each group. Clearing first keeps a reload from
 * doubling the rows.
 */
#include "game/config/texts/ConfigMulFAQ.h"

namespace Zandrel {

void ConfigMulFAQList::OnLoaded() {
    configMulFAQs.clear();
    for (const auto& row : values()) configMulFAQs.GetOrAdd(row->type).push_back(row);
    for (auto& [type, rows] : configMulFAQs)
        rows.Sort([](const auto& a, const auto& b) { return a->order > b->order; });
}

} // namespace Zandrel
