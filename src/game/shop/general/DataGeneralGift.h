#pragma once

#include "game/config/core/Decimal.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigGeneralGiftCommon;
struct GeneralGift;

enum class EGeneralGiftType { Common = 0, Cyclic = 1, Once = 2, Operate = 3 };

/// One general gift on offer to the player. `GeneralGiftLogic` owns it; windows and banners hold it by `Shared`.
struct DataGeneralGift {
    /// Copies the row, and by the row's kind its time window and limit; a common row keeps the times it had.
    void Parse(ConfigGeneralGiftCommon& row);
    /// The row, then the service's expiry, limit and purchases.
    void Parse(const GeneralGift& record, ConfigGeneralGiftCommon& row);
    void RefreshGift(const GeneralGift& record);
    /// A change of layer took it away: it stays so until the next login.
    void RemoveGift() { m_bIsRemove = true; }
    void AddBuyCount(int count) { buyCount += count; }
    bool CanBuy() const { return limitTimes == 0 || buyCount < limitTimes; }
    /// Still valid in the second of its end.
    bool IsValid() const;
    std::string GetBottomPath() const;
    std::string GetBannerPath() const;
    std::string GetRolePath() const;
    /// The icon row at this index, the first past the end; empty without rows.
    List<std::string> GetPropIcon(int index) const;

    int giftId = 0;
    int subId = 0;
    std::string countries;
    std::string layers;
    int lifeDay = 0;
    int maxLifeDay = 0;
    std::string reward;
    int payId = 0;
    List<int> popup;
    /// In the language at parse time.
    std::string title;
    std::string bg;
    std::string role;
    List<List<std::string>> propIcon;
    int offRate = 0;
    Decimal originPrice;
    std::string note;
    /// Unix seconds; 0 for none.
    int expireTime = 0;
    /// 0 for no limit.
    int limitTimes = 0;
    int buyCount = 0;
    /// Unix seconds; 0 for open.
    int startTime = 0;
    int endTime = 0;
    EGeneralGiftType generalGiftType = EGeneralGiftType::Common;
    bool m_bIsRemove = false;
};

} // namespace Zandrel
