#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Gift offers, in the lobby and inside a book.
// TODO(shop): idle.
class UIGiftLogic : public Object {
public:
    int GetLimitBoughtCount();
    bool IsLimitGiftCanTrigger();
    /// False when this kind of trigger has been used. Otherwise calls back with the service's reply.
    bool TriggerLimitGift(int triggerType, Action<> onReply, const std::string& optionId);
    void RefreshShow();
    bool IsLimitGiftEnable();
    /// It has been bought as often as it may be.
    bool IsLimitGiftLimit();
    void InitInBookGiftState();
    void TriggerInBookGift(const std::string& optionName);
    std::string nextPayChoice;

    /// 1 once the gift window's free reward has been taken.
    int m_iIsClaimFreeReward = 0;
    void ParseGiftInfo(const std::string& json);
};

} // namespace Zandrel
