#pragma once

#include "engine/motion/Tween.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Animator;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DiamondBankLogic;
enum class EDiamondBankOpenType;
enum class EGiftSourceType;

/// The diamond bank: a pig that fills as the player pays for choices. A full bank is bought at once; one that is not
/// full yet asks first; an empty one cannot be bought.
class UIDiamondBankWindow : public UIPopupWindow {
public:
    static constexpr std::string_view BTN_BUY_GREY = "beginner_guide_btn_anniu5",
                                      BTN_BUY_BUY = "beginner_guide_btn_anniu1";
    static constexpr float MASK_ORIGIN_POS = 108, MAX_OFFSETY = 652, MASK_WIDTH = 775;

    void ShowWindow(EDiamondBankOpenType openType, EGiftSourceType giftSourceType);
    void Hide() override;
    void RefreshShow();
    void OnClickBuyButton();
    void HandleBuyCallBack(int success);
    void OnClickCloseButton();
    /// The fill level: the share of the capacity that the bank holds, at most 1.
    float FillRatio() const;

protected:
    void OnCreated() override;
    void OnHideEffectObject() override;
    void OnShowEffectObject() override;

private:
    void StartPay();
    void PlayPigAnims(bool play);
    void SetRedPoint();
    void SetProcess();
    void SetFontSize();
    void ParticalFinishCallBack();
    void DisableButton();
    void EnableButton();
    float GetParticalTime() const;

    Ref<Label> txtFreeTips, txtPayTips, txtPrice, txtCurrentDiamond;
    Ref<Node> imgFullLoad, imgInner, effect, effectNormal, effectFull, effectBuy, deskPanel, mask;
    Ref<Image> imgPiggyBank, imgBuy;
    /// A full pig hops and sways, its shadow shrinking while it is up; otherwise both rest.
    Ref<Animator> animPig, animShadow;
    Ref<Button> btnBuy;
    FIELDS(UIDiamondBankWindow, txtFreeTips, txtPayTips, txtPrice, txtCurrentDiamond, imgFullLoad, imgInner, effect,
           effectNormal, effectFull, effectBuy, deskPanel, mask, imgPiggyBank, imgBuy, btnBuy, animPig, animShadow)

    EDiamondBankOpenType m_openType{};
    Tween tween;
};

} // namespace Zandrel
