#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Group;
class Image;
class Particles;
class Label;
} // namespace Engine

namespace Zandrel {

struct DataGeneralGift;
class UIGeneralGiftDetailWindow;
class UIPropIcon;
enum class EPopUpType;

/// The description of a reward, beside its cell; it hides by itself three seconds after it was last shown.
class UIGeneralGiftBubble : public Component {
public:
    static constexpr float offsetLeft = -52.9f, offsetRight = -215.0f;

    /// `entry` is the prop id, its count and optionally its limit. A prop without a description shows nothing.
    void ShowBubble(const List<int>& entry, Vec3 position, bool left);
    void HideBubble();
    bool IsShow() const;
    void OnClickPanel();

protected:
    void OnCreated() override;

private:
    Ref<Node> bg, arrow, fixScale;
    Ref<Button> button;
    Ref<Label> txtDesc;
    FIELDS(UIGeneralGiftBubble, bg, arrow, fixScale, button, txtDesc)

    DelayHandle m_autoHide;
};

/// One reward cell of the gift.
class UIGeneralGiftItem : public Component {
public:
    void RefreshShow(int index, const std::string& iconName, const List<int>& entry,
                     const Ref<UIGeneralGiftDetailWindow>& window);
    void StartAnimation();
    void StartPriceAnimation();
    void OnClickDetail();

protected:
    void OnCreated() override;

private:
    Ref<Node> bottom, bubbleAnchor;
    Ref<UIPropIcon> propIcon;
    Ref<Label> txtCount;
    Ref<Button> btnDetail;
    FIELDS(UIGeneralGiftItem, bottom, bubbleAnchor, propIcon, txtCount, btnDetail)

    Ref<Group> bottomGroup;

    int m_index = 0;
    List<int> m_entry;
    Ref<UIGeneralGiftDetailWindow> m_window;
    Vec3 m_anchorPosition{};
    std::optional<float> m_restingY;
};

/// A general gift full screen, or several in turn: each close shows the next, and only the last hides the window and
/// runs its callback. A purchase is settled by `GeneralGiftLogic`; the window moves on only while it still shows the
/// gift that was bought.
class UIGeneralGiftDetailWindow : public UIWindow {
public:
    static constexpr float m_fOneGiftPos = -439, m_fOneTitlePos = 176, m_fMulTitlePos = 190, m_fOneLinePos = -361,
                           m_fTwoLinePos = -610;
    /// Effect slots by art theme; a theme not listed takes slot 0.
    static int EffectIndex(std::string_view theme);
    /// The particles' start colour of a theme, if it has one.
    static std::optional<Color> EffectColor(std::string_view theme);

    void ShowWindow(const Shared<DataGeneralGift>& gift, EPopUpType popUpScene, Action<> hideCallBack);
    void ShowWindow(const List<Shared<DataGeneralGift>>& gifts, EPopUpType popUpScene, Action<> hideCallBack);
    /// The next gift while there are more; else hides and runs the callback.
    void Hide() override;
    void HandleEscape() override;
    void OnClickBuy();
    /// Moves on when the gift bought is the one shown.
    void OnGiftBought(const Shared<DataGeneralGift>& bought);
    void ShowBubble(const List<int>& entry, Vec3 position, bool left);
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;
    void UpdateExpireTime();

    const Shared<DataGeneralGift>& Current() const { return mDataGeneralGift; }
    int Queued() const { return mDataGeneralGifts.Count(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickClose() override;

private:
    void ShowNext();
    void RefreshShow();
    void RefreshRewards();
    void StartAnimation();
    void StartPriceAnimation();
    void LoadBottomCallBack(const std::string& path);
    void LoadRoleCallBack(const std::string& path);

    Ref<Node> content, bottomPanel, titleGroup, roleMask, defaultRole, offGroup, payGroup, closeGroup, oneRewardPanel,
        mulRewardPanel, line1, line2;
    Ref<Label> txtTitle, txtOriginPrice, txtPrice, txtExpire, txtOff;
    Ref<Image> imgBg, imgRole;
    Ref<Button> btnBuy;
    List<Ref<Node>> objEffects;
    /// The particles of each effect slot, tinted by the gift's theme.
    List<Ref<Particles>> parEffects;
    Ref<UIGeneralGiftBubble> uiGeneralGiftBubble;
    Ref<UIGeneralGiftItem> oneGiftItem;
    List<Ref<UIGeneralGiftItem>> generalGiftItems;
    FIELDS(UIGeneralGiftDetailWindow, content, bottomPanel, titleGroup, roleMask, defaultRole, offGroup, payGroup,
           closeGroup, oneRewardPanel, mulRewardPanel, line1, line2, txtTitle, txtOriginPrice, txtPrice, txtExpire,
           txtOff, imgBg, imgRole, btnBuy, objEffects, parEffects, uiGeneralGiftBubble, oneGiftItem, generalGiftItems)

    Shared<DataGeneralGift> mDataGeneralGift;
    List<Shared<DataGeneralGift>> mDataGeneralGifts;
    Action<> mHideCallBack;
    EPopUpType mpopUpScene{};
    float ani_titleY = m_fMulTitlePos;
    /// The pre-discount price's resting height, taken at the first opening.
    bool ani_init = false;
    float ani_originPriceY = 0;
    std::string m_shownExpiry;
};

} // namespace Zandrel
