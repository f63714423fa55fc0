#pragma once

#include "game/config/core/ConfigGeneralGiftList.h"
#include "game/config/core/Decimal.h"
#include "game/kernel/util/DateTime.h"

namespace Zandrel {

/// A variant of a gift that is always on offer, and the base of the other kinds.
struct ConfigGeneralGiftCommon : ConfigRowAutoParse {
    /// Whether the player may be offered it now. The country is not looked at: the table has chosen by it.
    virtual bool CheckValid();

    int giftId = 0;
    int subId = 0;
    /// Both apart by commas. Without layers it is for nobody.
    std::string countries;
    std::string layers;
    /// The first and last day of the player's account, which begins on day 1. A last day of 0 is none.
    int lifeDay = 0;
    int maxLifeDay = 0;
    std::string reward;
    /// Of the top-up that sells it.
    int payId = 0;
    std::string popup;
    std::string title;
    std::string bg;
    std::string role;
    std::string propIcon;
    int offRate = 0;
    Decimal originalPrice;
    std::string note;
    FIELDS(ConfigGeneralGiftCommon, giftId, subId, countries, layers, lifeDay, maxLifeDay, reward, payId, popup, title,
           bg, role, propIcon, offRate, originalPrice, note)
};

/// On offer for the first hours of every cycle.
struct ConfigGeneralGiftCyclic : ConfigGeneralGiftCommon {
    bool CheckValid() override;
    /// Finds the cycle of this moment, the first time only: the row stays with it until the table is loaded again.
    void SetCycleTime();
    /// Of that cycle; 0 until it has been found.
    int64_t GetStartTime() const;
    int64_t GetEndTime() const;

    DateTime startTime;
    /// In hours.
    int validDuration = 0;
    /// In days.
    int cycle = 0;
    /// Purchases in one cycle.
    int limitTimes = 0;
    FIELDS(ConfigGeneralGiftCyclic, startTime, validDuration, cycle, limitTimes)

private:
    int64_t cycleStartTime = 0;
    int64_t cycleEndTime = 0;
};

struct ConfigGeneralGiftOnce : ConfigGeneralGiftCommon {
    /// False for a variant that has a duration.
    bool CheckValid() override;

    /// In hours.
    int validDuration = 0;
    int limitTimes = 0;
    FIELDS(ConfigGeneralGiftOnce, validDuration, limitTimes)
};

/// On offer between two dates.
struct ConfigGeneralGiftOperate : ConfigGeneralGiftCommon {
    void Parse(const CSV& csv, int line) override;
    bool CheckValid() override;
    /// Both are 0 when `validTime` is not two dates.
    int64_t GetStartTime() const;
    int64_t GetEndTime() const;

    List<std::string> validTime;
    int limitTimes = 0;
    FIELDS(ConfigGeneralGiftOperate, validTime, limitTimes)

private:
    int64_t startTime = 0;
    int64_t endTime = 0;
};

class ConfigGeneralGiftCommonList : public ConfigGeneralGiftList<ConfigGeneralGiftCommon> {};
class ConfigGeneralGiftCyclicList : public ConfigGeneralGiftList<ConfigGeneralGiftCyclic> {};
class ConfigGeneralGiftOnceList : public ConfigGeneralGiftList<ConfigGeneralGiftOnce> {};
class ConfigGeneralGiftOperateList : public ConfigGeneralGiftList<ConfigGeneralGiftOperate> {};

} // namespace Zandrel
