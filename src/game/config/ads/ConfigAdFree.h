#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

enum class EAdFreeWindowType { UNDEFINED, VIP, NORMAL, FLOATING };

/// How a segment is offered a game without ads.
struct ConfigAdFree : ConfigRowAutoParse {
    void LinkInfo() override;
    /// Against the player: the country alone; country and layer; the default country and the layer.
    bool MatchCountry() const;
    bool MatchNormal() const;
    bool MatchDefault() const;

    int group = 0;
    std::string country;
    std::string layer;
    int triggerCount = 0;
    int floatShowSecond = 0;
    /// An `EAdFreeWindowType`.
    int popupType = 0;
    FIELDS(ConfigAdFree, group, country, layer, triggerCount, floatShowSecond, popupType)

private:
    SegmentRule m_segment;
};

class ConfigAdFreeDic : public TConfigDictionary<ConfigAdFree> {
public:
    /// The first rule for the player's country, else the default rule of the lowest group.
    Shared<ConfigAdFree> GetAdFreeConfig() const;
};

} // namespace Zandrel
