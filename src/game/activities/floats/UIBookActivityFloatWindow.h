#pragma once

#include "game/activities/floats/ReadFloatRules.h"
#include "game/ui/UIWindow.h"

namespace Engine {
struct PointerEvent;
}

namespace Zandrel {

class UIAccumOnlineTimePanel;
class UIAdFreePanel;
class UIBattlePassFloatingPanel;
class UIDiamondBankFloatPanel;
class UIFloatPanel;
class UIHideOptionRewardPanel;
class UILimitPackPanel;
class UIReadAdShopFloatPanel;
class UIReadSignInFloatPanel;
class UIStartPackPanel;
enum class EVideoResultType;
class UITouch;

/// The layer over the reading screen that carries the offers. It shows one offer float at a time, the first that
/// holds of: the ad shop's gift, the start pack, the limit pack, the sign-in reward, then the diamond bank or the
/// battle pass; and the online-time rewards beside it. Both drag up and down inside a band, and one dropped onto the
/// other slides past it. Only the floats take taps: beside them, taps and the back key reach the story. While a window
/// of the story's own shows (`hidesReadingFloats`: a letter, the phone, an item choice), the layer gives way, and
/// comes back as it was once the last such window has gone.
class UIBookActivityFloatWindow : public UIWindow {
public:
    void Show() override;
    /// Chooses again which floats show; features call it when their offers change.
    void RefreshShow();
    /// Flies the award of a chosen hidden option up from where the option stood.
    void ShowHideOptionReward(Vec3 worldPos, const std::string& awardStr);
    /// Plays a claimed gift's trail from `start` to `end`, in this layer's own space; a running one starts over.
    void ShowStartedGiftEffect(Vec3 start, Vec3 end);
    /// Hides the offer float for the rest of the chapter, as the chapter's end does.
    void HideAllFloat();
    void ShowEffectObject();
    void HideEffectObject();

    // Forced ads in reading leave the floats as they are.
    void SetGlobalForceAd() {}
    void SetGlobalForceBannerAd() {}
    void ResumeFromWatchAd(EVideoResultType result) {}
    void EndWatchAdInRead() {}

    const FloatBand& Band() const { return m_band; }
    /// Where the offer float stands, in this layer's space.
    Vec3 OfferPosition() const;
    /// The online-time clock while it shows, else null.
    Ref<UIAccumOnlineTimePanel> OnlineTimePanel() const;
    /// The player holds the online-time clock.
    bool IsOnlineTimeDragging() const { return m_panelDrag.dragging; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    /// Where the pointer took hold of a float being dragged.
    struct Drag {
        bool dragging = false;
        Vec3 offset;
    };

    void ChooseOfferFloat();
    /// Shows or hides one offer float for the offer chosen.
    void Apply(const Ref<UIFloatPanel>& panel, EReadOffer its, EReadOffer chosen);
    void RecordRanges();
    bool AdFreeShown() const;
    /// Hides the floats, untouchable, while a window that asks it is shown, and shows them again after.
    void GiveWayToStoryWindows(Ref<UIWindow> topOfLayer);
    Vec3 PointerOnLayer(const PointerEvent& event) const;

    void OnOfferBeginDrag(const PointerEvent& event);
    void OnOfferDrag(const PointerEvent& event);
    void OnOfferEndDrag(const PointerEvent& event);
    void OnPanelBeginDrag(const PointerEvent& event);
    void OnPanelDrag(const PointerEvent& event);
    void OnPanelEndDrag(const PointerEvent& event);
    bool PanelDraggable() const;
    /// The steps shared by both floats: take hold and draw the body over the other, follow the pointer up and
    /// down, let go inside the band.
    void TakeHold(Drag& drag, const Ref<Node>& body, const Ref<Node>& other, const PointerEvent& event);
    void Follow(const Drag& drag, const Ref<Node>& body, const PointerEvent& event);
    void LetGo(Drag& drag, const Ref<Node>& body);
    void KeepInBand(const Ref<Node>& body);
    /// Slides the dropped float clear of the other one.
    void ResolveOverlap(bool offerDropped);

    Routine PlayGiftEffect();

    Ref<UIBattlePassFloatingPanel> m_UIBattlePassFloatingPanel;
    Ref<UIDiamondBankFloatPanel> m_UIDiamondBankFloatPanel;
    Ref<UIHideOptionRewardPanel> m_UIHideOptionRewardPanel;
    Ref<UIReadSignInFloatPanel> m_UIReadSignInFloatPanel;
    Ref<UIStartPackPanel> m_UIStartPackPanel;
    Ref<UILimitPackPanel> m_UILimitPackPanel;
    Ref<UIAccumOnlineTimePanel> m_UIAccumOnlineTimePanel;
    Ref<UIReadAdShopFloatPanel> m_UIReadAdShopFloatPanel;
    Ref<UIAdFreePanel> objAdFreePanel;
    Ref<Node> touchSceneNode, touchAccumOnlineTimeObj;
    List<Ref<Node>> listEffectObj;
    Ref<Node> objEffStart, objEffTrailRoot, objEffTrail, objEffTrail2, objEffExpode;
    Ref<Node> globalCountDownText;
    FIELDS(UIBookActivityFloatWindow, m_UIBattlePassFloatingPanel, m_UIDiamondBankFloatPanel, m_UIHideOptionRewardPanel,
           m_UIReadSignInFloatPanel, m_UIStartPackPanel, m_UILimitPackPanel, m_UIAccumOnlineTimePanel,
           m_UIReadAdShopFloatPanel, objAdFreePanel, touchSceneNode, touchAccumOnlineTimeObj, listEffectObj,
           objEffStart, objEffTrailRoot, objEffTrail, objEffTrail2, objEffExpode, globalCountDownText)

    /// The drag handles, on the floats' bodies.
    Ref<UITouch> Touch, touchAccumOnlineTime;
    FloatBand m_band;
    Drag m_offerDrag, m_panelDrag;
    float onlineTimeYBottom = 0, onlineTimeYTop = 0, touchYBottom = 0, touchYTop = 0;
    Vec3 effStartPos, effEndPos, effMidPos;
    RoutineHandle m_giftEffect;
    bool m_givingWay = false;
};

} // namespace Zandrel
