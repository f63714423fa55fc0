#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

enum class EAwardReasonType;

/// The rule of one kind of ad for a segment. Nine tables share this row, and each fills some of its columns.
struct ConfigBaseAd : ConfigSegmentRow {
    void LinkInfo() override;
    /// These compare whole items: a row for "A10" does not serve "A1".
    bool MatchCountry(std::string_view c) const;
    bool MatchLayer(std::string_view l) const;
    /// Whether an ad may double a reward given for that reason.
    bool MatchFunction(EAwardReasonType reasonType) const;

    /// Seconds before the banner shows.
    int startTime = 0;
    /// Steps from one forced ad to the next.
    int triggerNum = 0;
    /// The first chapter that has the ad.
    int chapter = 0;
    std::string reward;
    int repeatTime = 0;
    /// For a video: at first, more for each one watched, and at most.
    int diamond = 0;
    int addDiamond = 0;
    int maxDiamond = 0;
    /// Seconds between two videos.
    int cdTime = 0;
    int ticket = 0;
    /// `EAwardReasonType`s apart by "|".
    std::string function;
    int rcoin = 0;
    FIELDS(ConfigBaseAd, startTime, triggerNum, chapter, reward, repeatTime, diamond, addDiamond, maxDiamond, cdTime,
           ticket, function, rcoin)

private:
    List<int> functions;
    List<std::string> countrys;
    List<std::string> layers;
};

class ConfigBaseAdList : public TConfigList<ConfigBaseAd> {
public:
    /// A country that has rows of its own never falls back to the default ones. A player without a layer gets none.
    Shared<ConfigBaseAd> FindLayerConfig(std::string_view country, std::string_view userLayer) const;
};

} // namespace Zandrel
