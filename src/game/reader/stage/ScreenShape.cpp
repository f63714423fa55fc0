/*
 * Works out each value from the screen's width and height at the time of the call.
 */
#include "game/reader/stage/ScreenShape.h"

#include "engine/gfx/Screen.h"
#include "game/config/Config.h"
#include "game/config/story/ConfigAdaptiveRead.h"

namespace Zandrel {

float ScreenShape::Ratio() {
    return float(Screen::Height()) / Screen::Width();
}

float ScreenShape::Tallness() {
    // 1080 by 2160 has the ratio 2, which is halfway and gives 0.5.
    return std::max(0.f, (Ratio() - DesignRatio) / (ReferenceRatio - DesignRatio));
}

Shared<ConfigAdaptiveRead> ScreenShape::Adaptation() {
    return Config::Get()->adaptive_read->GetConfig(ConfigAdaptiveReadList::RatioOf(Screen::Width(), Screen::Height()));
}

} // namespace Zandrel
