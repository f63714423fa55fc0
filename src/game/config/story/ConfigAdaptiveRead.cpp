/*
 * Finds how roles are scaled on a screen, by its ratio as text.
 */
#include "game/config/story/ConfigAdaptiveRead.h"

namespace Zandrel {

std::string ConfigAdaptiveReadList::RatioOf(float width, float height) {
    // 1080 by 1920 gives 1.7777, then 1778, then "1.778". Rows match by spelling, so "2.0" would
    // never be found.
    return Numbers::ToString(std::round(height / width * 1000.0) / 1000);
}

Shared<ConfigAdaptiveRead> ConfigAdaptiveReadList::GetConfig(std::string_view ratio) const {
    return dicAdaptiveReads.Get(ratio);
}

void ConfigAdaptiveReadList::OnLoaded() {
    dicAdaptiveReads.clear();
    for (const auto& row : values()) AddToIndex(dicAdaptiveReads, row->ratio, row, "adaptive_read");
}

} // namespace Zandrel
