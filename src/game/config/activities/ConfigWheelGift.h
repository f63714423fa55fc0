#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A prize on a wheel.
struct ConfigWheelGift : ConfigRowAutoParse {
    /// Which wheel: 1 to 3 are the lucky wheels, 4 and 5 those in a book.
    int type = 0;
    std::string award;
    int weight = 0;
    int marquees = 0;
    FIELDS(ConfigWheelGift, type, award, weight, marquees)
};

class ConfigWheelGiftList : public TConfigList<ConfigWheelGift> {
public:
    /// Each wheel's prizes, in the order they are shown.
    Dict<int, List<Shared<ConfigWheelGift>>> typeDatas;

private:
    void OnLoaded() override;
};

} // namespace Zandrel
