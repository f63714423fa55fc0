#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

enum class EGiftSourceType;

/// The exclusive gift: one offer a day that the service picks, gone at the daily reset (UTC) and asked for again a
/// few random seconds later. Purchases are settled here, not in the windows, which may be gone by then.
class ExclusiveGiftLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    /// Enabled for the player and holding a gift.
    bool IsEnable() const;
    /// Opens the offer's window by its type; false when none opened. `callback` runs when that window hides.
    bool ShowWindow(EGiftSourceType source, Action<> callback);
    /// The floating button's red point: a gift that the player has not seen yet.
    bool IsShowRedPoint() const;
    /// True when the text brought a new gift.
    bool ParseInfo(const std::string& json);
    /// The next reset after now, and a fresh delay.
    void InitResetTime();
    void StartTimer();
    void HandleExclusiveGiftReset();
    void OverGift();
    void SyncExclusiveGiftData();
    void CheckRefreshGift();
    /// The store has granted a package of offer `exclusiveId`: the gift goes, unless another has come meanwhile.
    void OnGiftBought(int exclusiveId);
    /// The chapter's end, the lobby's gift icon and the centre show the gift as it now is.
    void RefreshShows();

    /// Unix seconds.
    int GetResetTime() const { return mResetTime; }
    int GetDelayTime() const { return mDelayTime; }
    int GetGiftId() const { return m_iExclusiveGiftId; }
    void Clear();

private:
    int mResetTime = 0;
    int mDelayTime = 0;
    int m_iExclusiveGiftId = 0;
    int mUpdateTime = 0;
};

} // namespace Zandrel
