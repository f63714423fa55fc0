#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct DataGeneralGift;
class UIShopBanners;
class UIShopGeneralGiftItem;

/// One general gift on a shop page: its title, discount, prices, pictures and contents. A tap buys it; it hides
/// once sold out, and has its strip rebuilt once it expires.
class UIShopGeneralGiftBanner : public Component {
public:
    static constexpr float TwoLinePos = 14.8f, OneLineHeight = 109, TwoLineHeight = 151;

    void InitBanner(Shared<DataGeneralGift> dataGeneralGift, Ref<UIShopBanners> uiShopBanners);
    /// Once a second: the time left, and the strip rebuilt once the gift has expired.
    void UpdateShow();
    void OnClickItem();
    void PayCallBack(int success);
    const Shared<DataGeneralGift>& Gift() const { return mDataGeneralGift; }

    Ref<Label> txtTitle, txtOffRate, txtCost, txtOrigin, txtExpireTime;
    Ref<Image> imgBanner, imgRole;
    List<Ref<UIShopGeneralGiftItem>> items;
    Ref<Node> line2, lines, imgBantou, btnBanner;
    FIELDS(UIShopGeneralGiftBanner, txtTitle, txtOffRate, txtCost, txtOrigin, txtExpireTime, imgBanner, imgRole, items,
           line2, lines, imgBantou, btnBanner)

    /// The rows' place with one row of slots; the template's own unless set.
    float m_fOneLinePos = 0;

private:
    void OnCreated() override;
    void RefreshRewards();
    void LoadBannerCallBack(const std::string& path);
    void LoadRoleCallBack(const std::string& path);

    Shared<DataGeneralGift> mDataGeneralGift;
    Ref<UIShopBanners> mUIShopBanners;
    std::string m_shownExpiry;
};

/// A shop page's strip of the general gifts on offer, fixed gifts first. Banners are kept and bound again at each
/// rebuild; those past the number of gifts stay hidden for reuse.
class UIShopBanners : public Component {
public:
    /// The backgrounds reach this far past the banners.
    static constexpr float BottomExtra = 188, BannersExtra = 293;

    void RefreshShow();
    /// The owner calls it once a second.
    void UpdateShow();
    /// Hides the strip when none of its banners shows.
    void CheckActive();
    /// The banners shown now.
    int ShownCount() const;

    Ref<Node> prefUIShopGeneralGiftBanner, bannersContent, imgBottom, objBanners;
    FIELDS(UIShopBanners, prefUIShopGeneralGiftBanner, bannersContent, imgBottom, objBanners)

private:
    List<Ref<UIShopGeneralGiftBanner>> m_items;
};

} // namespace Zandrel
