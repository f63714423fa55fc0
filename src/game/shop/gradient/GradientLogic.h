#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class LocalSwitch;
struct ConfigGradient;
enum class EGiftSourceType;

/// What taking one package of the ladder gave: the mix id of the package, and the two reward strings.
struct GradientAward {
    int num = 0;
    std::string boxAward;
    std::string baseAward;
};

/// The ladder of packages that the player takes strictly in order, each free (claimed with 289) or bought through
/// the store (a top-up of award type 8). The service decides the ladder, the cycle and every award; this holds the
/// player's place on it. A mix id is group × 10000 + the id of the last package taken (group × 10000 for none).
class GradientLogic : public SystemActivityLogic {
public:
    static constexpr int MixFactor = 10000;
    static constexpr std::string_view StartTimeKey = "GradientStartTime", HitKey = "GradientHit",
                                      PointKey = "GradientPackagePoint";

    // The activity entry

    bool HaveRedPoint() override;
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    int GetEndTime() override;
    void Init(const Shared<ConfigActivity>& row, bool dayFirstLogin) override;

    /// From the user information: the player's place and cycle.
    void Init(int giftNum, int buyDate, int startDate, int cycleDays);
    /// A successful 288: the renewed place and cycle; then the window's `OnGetInfo`.
    void HandleGetGradientGiftInfoRes(int num, int buyDate, int startDate, int cycleDays);
    void SendGetGradientGiftInfoReq();
    /// The cycle has run out, and the service should be asked for the next one.
    bool CheckRefresh() const;
    bool IsOpen();
    /// Seconds; 0 without a ladder, negative once it has ended.
    int GetLeftTime();
    /// The window and the jump router: "GradientHit" is brought up to now when it is older than the cycle.
    void MarkHit();
    /// Opens the ladder's window with that source.
    void ShowWindow(EGiftSourceType giftSource);

    int CurrentId() const { return m_iMixId % MixFactor; }
    int Group() const { return m_iMixId / MixFactor; }
    /// The ladder's package ids in order; empty when the group has none.
    List<int> Ladder() const;
    bool IfBought(int packageId) const { return CurrentId() >= packageId; }
    /// The first of the three packages that the window shows.
    Shared<ConfigGradient> GetTopGradient() const;
    /// The third package that the window shows.
    Shared<ConfigGradient> GetLastShown() const;
    Shared<ConfigGradient> GetConfigGradient(int id) const;
    /// The top package, or one that follows the last taken.
    bool IsUnlocked(int packageId) const;
    Shared<ConfigGradient> GetNextPackage();
    /// The store's price of a paid package, "^text_free"'s text for a free one; none for no row.
    std::optional<std::string> GetPrice(const Shared<ConfigGradient>& row) const;
    std::optional<std::string> GetNextPackagePrice();
    bool HaveFreePackage() const;
    bool RefreshShowRedpoint() const;

    /// Takes a package: a free one with 289, a paid one through the store.
    void BuyPackage(int packageId);
    void PayResultCallBack(int result);
    void SetPrizes(int mixId, const std::string& boxAward, const std::string& baseAward, int propTime);
    /// Completes a take once: the package becomes the current one, and its awards are shown.
    void OnBoughtBack();
    /// The grant of a paid package. A purchase that no callback of this ladder waits for (submitted again after a
    /// restart, or its callback gone) completes here at once.
    void OnGranted(int mixId, const std::string& boxAward, const std::string& baseAward, int propTime);

    int MixId() const { return m_iMixId; }
    int StartDate() const { return m_iGiftStartDate; }
    const Shared<LocalSwitch>& GradientPackagePoint();

    int m_iPayBoxId = 0;
    int propTime = 0;
    /// Raised when a package is being taken.
    Signal<> StartPayPackage;
    /// Set by the window; called when the info reply arrives.
    Action<> OnGetInfo;
    /// Set by the window; called when a package has been taken while it shows.
    Action<const GradientAward&> OnBought;

private:
    /// With no ladder window on screen the rewards still show, base first, and are credited as they close.
    void ShowAwards(const GradientAward& award);

    int m_iMixId = 0;
    int m_iBuyDate = 0;
    int m_iGiftStartDate = 0;
    int m_iGiftCycleDays = 0;
    bool m_bIsOpen = false;
    std::optional<GradientAward> m_prizes;
    Shared<LocalSwitch> m_GradientPackagePoint;
};

} // namespace Zandrel
