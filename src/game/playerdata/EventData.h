#pragma once

// Small records of the timed events and the news marquee.

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct DataPremiumOption {
    Dict<std::string, int> progress;
    Dict<std::string, int> got;
    List<List<std::string>> taskList;
    FIELDS(DataPremiumOption, progress, got, taskList)
};

struct DataPuzzleGift {
    int payId = 0;
    std::string reward;
    int buyTimes = 0;
    int giftNum = 0;
    int giftGet = 0;
    FIELDS(DataPuzzleGift, payId, reward, buyTimes, giftNum, giftGet)
};

/// All amounts are diamonds.
struct DataMoneyTree {
    int cost = 0;
    int vip = 0;
    int max = 0;
    int level = 0;
    int vipMax = 0;
    int get = 0;
    FIELDS(DataMoneyTree, cost, vip, max, level, vipMax, get)
};

struct DataWheel {
    int freeTime = 0; ///< the last free spin, Unix seconds
    FIELDS(DataWheel, freeTime)
};

/// One tier of the contribution event.
struct DataLtcTotal {
    int id = 0;
    int contribution = 0;
    std::string awardStr;
    FIELDS(DataLtcTotal, id, contribution, awardStr)
};

/// The contribution event.
struct DataLtc {
    /// That of the last tier; 0 without tiers.
    int GetMaxTotalContribution() const;
    void AddLcrProcess(int process);

    List<DataLtcTotal> m_totalList; ///< lowest first
    int m_ChapterContribution = 0;
    int m_DiamondContribution = 0;
    int m_TotalMinContribution = 0;
    std::string m_TaskExtendReward;
    int m_TaskExtendContribution = 0;
    List<std::string> m_taskCondition;
    List<int> m_taskProgress;
    List<std::string> m_taskReward;
    List<int> m_taskGetedReward;
    int m_totalContribution = 0;
    int ltc_c = 0;
    int taskGetedExtraReward = 0;
    List<int> rids; ///< the rewards taken
    FIELDS(DataLtc, m_totalList, m_ChapterContribution, m_DiamondContribution, m_TotalMinContribution,
           m_TaskExtendReward, m_TaskExtendContribution, m_taskCondition, m_taskProgress, m_taskReward,
           m_taskGetedReward, m_totalContribution, ltc_c, taskGetedExtraReward, rids)
};

/// One line of the news marquee.
struct DataScrollNew {
    std::string content;
    int showScene = 0;
    /// The values of the game message that the line was made from.
    Dict<std::string, std::string> extraInfo;
    FIELDS(DataScrollNew, content, showScene, extraInfo)
};

} // namespace Zandrel
