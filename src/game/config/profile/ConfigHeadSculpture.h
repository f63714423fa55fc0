#pragma once

#include "game/config/profile/ConfigHeadFrame.h"

namespace Zandrel {

/// A picture that a player can choose as their own.
struct ConfigHeadSculpture : ConfigPricedRow {
    int headId = 0;
    int sex = 0;
    /// The picture's sprite.
    std::string bottom;
    std::string cost;
    /// A text key, or "0".
    std::string unlockTip;
    FIELDS(ConfigHeadSculpture, headId, sex, bottom, cost, unlockTip)

private:
    const std::string& CostText() const override;
};

class ConfigHeadSculptureList : public TConfigList<ConfigHeadSculpture> {
public:
    Shared<ConfigHeadSculpture> GetConfigHeadSculpture(int headId) const;
    List<Shared<ConfigHeadSculpture>> GetHeadSculptureListBySex(int sex) const;

private:
    void OnLoaded() override;

    Dict<int, Shared<ConfigHeadSculpture>> m_byHeadId;
};

} // namespace Zandrel
