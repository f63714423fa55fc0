#pragma once

#include "game/ui/UIWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"
#include "game/widgets/buttons/UITouch.h"
#include "game/widgets/items/FRNodeItem.h"

namespace Engine {
class Button;
class Image;
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

class Actor;
class BookScriptCmd_SelectBranchOption_Avatar;
class UIOptionPropChange;
class UIPayFrameWindow;
class UISelectFaceList;

/// A choice of looks in the middle of a story: one option at a time stands on the stage, worn by the current role,
/// with its title, message and price, and the player pages with the arrows, a swipe or, when naming, the face buttons.
/// Previews change the actor only; the look is stored once the service has accepted the choice.
///
/// How an avatar choice block drives it:
/// - it fetches the window hidden (`Reading::Window<UIBookSelectAvatarWindow>()`) and calls `AddItem` for every option
///   that is offered, in script order, before `Show`;
/// - the pick is the option's own `OnSelectThis`, called from here with the acceptance as callback; the block learns
///   of it as of every pick (`IsPicked`), and hides the window itself; `QuickOnOK` picks for auto-play;
/// - `OnHideWindow` is raised once the window has hidden, and the options are gone by then.
class UIBookSelectAvatarWindow : public UIWindow, public IBalanceDisplay {
public:
    using Option = BookScriptCmd_SelectBranchOption_Avatar;

    static constexpr float ArrowHintDelay = 5, BoardRestY = -728, BoardDrop = 520;

    /// Raised when the window is made and at each showing, and when it has finished hiding.
    static inline Signal<> OnShowWindow, OnHideWindow;

    void AddItem(const Shared<Option>& option);
    void Show() override;
    void Hide() override;
    /// Shows the option of that index (the letter's, from "A" 0) and confirms it.
    void QuickOnOK(int index);
    void OnOK();
    void OnClickAd();
    void OnLeft();
    void OnRight();
    /// From 1.
    void OnClickFace(int number);
    void OnClickShowTotalRole();
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnDragMove(MoveDirection direction);
    /// After a purchase or a download: the preview and its price again.
    void RefreshInfo();
    void RefreshOptions();
    void BuyPropCallBack();
    void PropChangeCallBack();
    /// In naming mode, gives the main role the name in the field.
    void ComfirmRoleName();
    std::string GetPayItemId() const;
    bool IsOptionPaid(const Option& option) const;
    bool IsShowVipPurchaseWindow() const;
    /// The diamond balance, for features that change it while the window shows.
    void SetDiamondNumber(int64_t diamonds);
    void RedrawBalances() override;

    const List<Shared<Option>>& GetItems() const { return mItems; }
    int GetCurIndex() const { return mCurIndex; }
    bool IsNamingMode() const { return mNamingMode; }
    bool IsWholeRoleView() const { return isHide; }
    bool IsBoardDropped() const { return isPlayBtnHideAnim; }
    bool IsArrowHintPlaying() const { return isArrowAnim; }
    /// While one option makes way for the next.
    bool IsTurning() const { return mRoleMoving; }
    /// In naming mode, the button that shows the option of that index; empty past the last.
    Ref<Node> FaceButton(int index) const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnShowFinished() override;
    void OnHideFinished() override;
    void OnFirstUpdate() override;

private:
    Shared<Option> CurOption() const;
    Ref<Actor> PreviewActor() const;
    void SyncInfo();
    void WearOption(const Option& option);
    void InitNode();
    void SelectNode(bool selected);
    void SetItemPremium();
    /// The price of a priced option that is not bought out: a pass, a discount or diamonds.
    void ShowPrice(const Option& option, int cost);
    void ShowPassPrice();
    void ShowPriceIcon(const std::string& sprite, bool pass);
    /// The price to pay beside the list price, in the VIP frame or the day pass's.
    void ShowDiscount(int shown, int list, bool dayPass);
    void SetPropUse();
    void SetBoardHeight();
    void OnClickBtnHide();
    void OnClickBtnShow();
    void Page(int step);
    void RefreshNameGo();
    void OnNameChanged(const std::string& text);
    void Accept(const Shared<Option>& option, bool paidByVideo);
    void SelectOption(const Shared<Option>& option, int newAd);
    void StopArrowHint();
    void RefreshAd();

    Ref<Label> textTitle, textMsg, textLabel, textPremiumLabel;
    Ref<Node> objNodeContent, objNodeItem, objPremium;
    Ref<Button> btnSelect;
    Ref<Label> labComsume;
    Ref<Node> objPremiumEnd;
    Ref<Label> labDiamondNumber;
    Ref<UIPayFrameWindow> payFrame;
    Ref<Label> textVipNum, textVipSrcNum;
    Ref<Node> imgVipFrame;
    Ref<Image> imgIcon;
    Ref<Node> imgChoiceDiscount;
    Ref<Image> frame;
    Ref<Node> chooseNameGo;
    Ref<Input> nameInput;
    Ref<Node> chooseNewFaceBtn;
    Ref<UIOptionPropChange> uiOptionPropChange;
    Ref<Node> objBoard;
    Ref<UITouch> m_touchEvent;
    Ref<Button> leftBtnGo, rightBtnGo;
    Ref<Node> coinGo, itemGo;
    Ref<Button> showAllRoleBtnTran, showAllRoleBtnTran2;
    Ref<UISelectFaceList> faceSelectList;
    Ref<Button> adChoiceGo;
    Ref<Node> adProgressGo;
    Ref<Label> adProgressText;
    FIELDS(UIBookSelectAvatarWindow, textTitle, textMsg, textLabel, textPremiumLabel, objNodeContent, objNodeItem,
           objPremium, btnSelect, labComsume, objPremiumEnd, labDiamondNumber, payFrame, textVipNum, textVipSrcNum,
           imgVipFrame, imgIcon, imgChoiceDiscount, frame, chooseNameGo, nameInput, chooseNewFaceBtn,
           uiOptionPropChange, objBoard, m_touchEvent, leftBtnGo, rightBtnGo, coinGo, itemGo, showAllRoleBtnTran,
           showAllRoleBtnTran2, faceSelectList, adChoiceGo, adProgressGo, adProgressText)

    /// The arrows that nudge after a while without paging.
    Ref<Node> leftArrowAnim, rightArrowAnim;
    List<FRNodeItem> m_listNodeItem;
    List<Shared<Option>> mItems;
    int mCurIndex = 0;
    bool mRoleMoving = false;
    bool mBeginDrag = false;
    bool isArrowAnim = false;
    float mArrowAnimTime = ArrowHintDelay;
    float i_arrowTime = 0;
    Vec2 mBeginPos, mCurPos;
    Ref<Actor> mCurActor;
    float m_fOriginalPosition = BoardRestY;
    float m_fMoveLength = BoardDrop;
    bool isHide = false;
    bool isPlaying = false;
    bool isPlayBtnHideAnim = false;
    bool isUseLimitChoicePass = false;
    bool mNamingMode = false;
    DelayHandle m_boardReshow;
};

} // namespace Zandrel
