#pragma once

#include "game/activities/centre/IActivityComparator.h"
#include "game/lobby/banners/BaseBanner.h"

namespace Engine {
class Image;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

struct DataGeneralGift;
class UIShopGeneralGiftItem;

/// The activity centre's row of one general gift: its title, discount, purchases left, prices and contents over the
/// gift's banner. A tap opens the gift's window; the row shows exactly while the gift is valid.
class UIActivityGeneralGiftBanner : public BaseBanner, public IActivityComparator {
public:
    static constexpr float m_fOneLinePos = 0, m_fTwoLinePos = 40, m_fOneLineHeight = 109, m_fTwoLineHeight = 190;
    static constexpr float m_fCostOriginPos = 95, m_fCostCurrentPos = 125;

    void InitBanner(Shared<DataGeneralGift> dataGeneralGift);
    void RefreshShow() override;
    /// Once a second: shown while valid, the purchases and the time left.
    void UpdateShow() override;
    void OnClickItem();
    const Shared<DataGeneralGift>& Gift() const { return mDataGeneralGift; }

    bool IsLimit() override;
    int GetEndTime() override;
    int GetSortId() override;
    int GetActivityId() override;
    int GetFuncType() override;
    int GetFuncId() override;
    int GetModuleType() override;
    void ReOrder(int index) override;
    Ref<Node> GetContent() override;
    bool IsShow() override;

    Ref<Node> content, imgRoleDefault, objDefualtBanner, line2, lines, imgBottom, panelCost;
    Ref<Label> txtTitle, txtOffRate, txtCost, txtOrigin, txtExpireTime;
    Ref<RawImage> imgBanner, imgRole;
    List<Ref<UIShopGeneralGiftItem>> items;
    FIELDS(UIActivityGeneralGiftBanner, content, imgRoleDefault, objDefualtBanner, line2, lines, imgBottom, panelCost,
           txtTitle, txtOffRate, txtCost, txtOrigin, txtExpireTime, imgBanner, imgRole, items)

private:
    void OnCreated() override;
    void RefreshCost();
    void RefreshRewards();
    void FitRewardWidth();
    void LoadBannerCallBack(const std::string& path);
    void LoadRoleCallBack(const std::string& path);

    Shared<DataGeneralGift> mDataGeneralGift;
    std::string m_shownExpiry;
};

} // namespace Zandrel
