#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class LocalSwitch;
struct ConfigDiamondBank;
struct ConfigInfull;
enum class EGiftSourceType;

/// Where the bank's window was opened from; each clears its own red dot.
enum class EDiamondBankOpenType { Activity = 0, Book = 1 };

/// The diamond bank: the service puts diamonds in while the player pays for choices, and the player buys the bank out
/// through the store, which pays its diamonds and starts the next one, empty.
class DiamondBankLogic : public SystemActivityLogic {
public:
    /// At every sign-in whose activities list the bank: keeps its row, then `Init()`.
    void Init(const Shared<ConfigActivity>& activity, bool dayFirstLogin) override;
    /// Makes the red dots, once the player is known, and raises them for a new bank or a full one at the day's first
    /// login.
    void Init();
    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// Opens the bank's window and notes where from.
    void ShowBankWindow(EDiamondBankOpenType openType, EGiftSourceType giftSource);

    bool IsDiamondBankEnable() const;
    Shared<ConfigDiamondBank> GetCurrentDiamondBank() const;
    bool IsFull() const;
    bool IsEmpty() const;
    Shared<ConfigInfull> GetBankPayInfo() const;
    std::string GetDiamondBankPrice() const;
    /// What the service put in with a choice. A full bank raises both red dots.
    void AddProcess(int count);
    void RefreshBookFloatWindow();
    /// After a purchase: the next bank, empty.
    void RefreshBank();
    void SetDimaondBankRedPoint();

    /// Both off until `Init` has run.
    bool ActivityPoint() const;
    bool BookPoint() const;
    void SetActivityPoint(bool on);
    void SetBookPoint(bool on);

    /// What the last purchase of a bank set: the next bank, the reward it held and when its passes start.
    int m_iNextBankId = 0;
    std::string awardStr;
    int m_iPropTime = 0;

private:
    Shared<LocalSwitch> m_diamondBankActivityPoint, m_diamondBankBookPoint;
};

} // namespace Zandrel
