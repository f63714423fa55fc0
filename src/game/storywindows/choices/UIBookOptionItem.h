#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;
class DataOfficialBook;
class UIOptionPropChange;
enum class EVideoResultType;

/// The button of one story option, in every window that offers them. It shows the option's text and what it costs
/// now: free, magic, diamonds at the list price or discounted for VIP or a day pass, a choice pass, a video, or free
/// in a bought-out chapter. A tap plays a short animation and hands the pick to the option's command, which pays and
/// asks the service; the story goes on only when that succeeds. A tap may instead prompt for VIP first, or ask for a
/// video, and then nothing is picked yet.
class UIBookOptionItem : public Component {
public:
    static constexpr float textOriginWidth = 645, textCurrentWidth = 765;

    /// `time` is not used.
    void SetProperty(const Shared<BookScriptCmd_SelectBranchOption>& cmd, float time, int highCostNum, bool isDramaItem,
                     bool isDramaModule);
    void SetItemPremium();
    void Refresh();
    /// The buttons of the same window, which are enabled and disabled together.
    void SetAllOptionItem(const List<Ref<UIBookOptionItem>>& items);
    void EnableButton();
    void UnEnableButton();
    void EnableButtons();
    void UnEnbaleButtons();
    void SetPropChangeIcon(bool show, bool isCloth, Action<> callBack);
    void PlayPropChangeAnim();
    bool IsShowVipPurchaseWindow() const;
    bool IsAllowVideoChoice() const;
    void ShowAdChoice(int amount);
    void ShowAdChoice();

    void OnClick();
    void OnClickGlobalAd();
    void OnClickFreeOptionVideo();
    void DefaultSelect();
    void OnSelectThis(bool isVideoChoice, int newAd);
    std::string GetOption() const { return mOption; }
    int GetCost() const { return mDiamond; }
    bool IsPlayingClickAnim() const { return isPlayClickAnim; }
    bool ShowsPropChange() const;
    bool ShowsVideoMark() const;
    bool ShowsAdOffer() const;
    /// "book_a" for the option A of the block "book".
    std::string GetOptionSign() const;
    const Shared<BookScriptCmd_SelectBranchOption>& GetCmd() const { return mCmd; }

    /// Re-prices this button and those beside it, and the buttons of the open choice and model windows.
    void RefreshOptions();
    /// The same, for the open windows alone.
    static void RefreshOpenOptions();

    std::string mOption;
    std::string mGotoFlag;
    int mDiamond = 0;
    int mMagic = 0;
    int mHighCostNum = 0;
    bool m_allowVideoChoice = false;
    bool mIsDramaItem = false;
    bool mIsDramaModule = false;
    bool m_isUseLimitChoicePass = false;

protected:
    void OnCreated() override;

private:
    /// Hides every mark of a price and shows the free frame.
    void ClearPremium();
    void ShowMagicPrice();
    /// A diamond price: free when the chapter is bought out, else with what the player pays it with.
    void ShowDiamondPrice();
    /// The video, the pass, the free VIP time, a discount or the list price, in that order of precedence.
    void ShowWhatIsPaid(const Shared<DataOfficialBook>& book, bool paidBefore);
    void ShowPriceIcon(const std::string& sprite, bool isPass);
    void ShowDiscount(int finalPrice, int listPrice, bool dayPass);
    void PlayClickAnim(bool isVideoChoice, bool paid);
    void OnWatchVideo(EVideoResultType result);
    void OnWatchGlobalAd(EVideoResultType result);
    void OnVideoLoadFail();
    void SetOptionItem();
    void OpenVipPrompt();

    Ref<Label> textMsg, textCostMsg, textVideoMsg, textDiamond, textVipNum, textVipSrcNum, numberMagic, adProgressText;
    Ref<Node> nodeDiamondButton, nodeDiamondEnd, diamondRect, imgVipFrame, imgChoiceDayPass, icon_magic, videoIcon,
        hideOptionReward, freeVideoIcon, adChoiceGo, adProgressGo, dramaNode;
    Ref<Button> uiBookOptionItem, freeVideoButton, adChoiceButton;
    Ref<Image> imgFrame, icon_diamond, adProgressImg;
    Ref<Node> sg; ///< the click animation
    Ref<UIOptionPropChange> uiOptionPropChange;
    FIELDS(UIBookOptionItem, textMsg, textCostMsg, textVideoMsg, textDiamond, textVipNum, textVipSrcNum, numberMagic,
           adProgressText, nodeDiamondButton, nodeDiamondEnd, diamondRect, imgVipFrame, imgChoiceDayPass, icon_magic,
           videoIcon, hideOptionReward, freeVideoIcon, adChoiceGo, adProgressGo, dramaNode, uiBookOptionItem,
           freeVideoButton, adChoiceButton, imgFrame, icon_diamond, adProgressImg, sg, uiOptionPropChange)

    Shared<BookScriptCmd_SelectBranchOption> mCmd;
    bool isPlayClickAnim = false;
    bool mIsVideoChoice = false;
    Action<> m_changePropCallBack;
    List<Ref<UIBookOptionItem>> listItem;
};

} // namespace Zandrel
