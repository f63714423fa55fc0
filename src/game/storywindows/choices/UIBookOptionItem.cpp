/*
 * Draws one option of a choice with its price, and carries a tap through to the selection.
 * SetProperty takes over the command's text and costs, and SetItemPremium decides how the price
 * looks; Refresh repeats only that second part. A tap may lead to a VIP prompt, a video or the
 * press animation, and the ways that do select meet in OnSelectThis, which hands over to the
 * command. While the press animation runs, this button and its siblings in `listItem` are
 * disabled. SetProperty must come first, as taps and redraws do nothing without a command.
 */
#include "game/storywindows/choices/UIBookOptionItem.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/ads/AdLogic.h"
#include "game/ads/EVideoResultType.h"
#include "game/ads/VideoManager.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/profile/ConfigProp.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/script/TokenMatch.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/vip/UINewBuyVipGuildWindow.h"
#include "game/storywindows/BookBeingRead.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIFreeLoaderGiftWindow.h"
#include "game/storywindows/choices/UIOptionPropChange.h"
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/choices/UIStorySelectItemWindow.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr char PaidFrame[] = "read_xuanxiang_img_fufei", FreeFrame[] = "read_xuanxiang_img_mianfei",
               DiamondIcon[] = "read_icon_xuanxiang1";
constexpr Vec2 PriceIconPlace{275, 9.1f};
constexpr float PassIconScale = 0.7f, PressTime = 0.12f, GlowTime = 0.25f;
/// More than this many UTC days since the last answer to the prompt.

Shared<BookScriptCmd_SwitchModule> BlockOf(const BookScriptCmd_SelectBranchOption& cmd) {
    if (!cmd.switchModule) return nullptr;
    // The helper's calls take an owning pointer. shared_from_this requires that a shared pointer
    // already owns the block, and throws if none does.
    return std::static_pointer_cast<BookScriptCmd_SwitchModule>(cmd.switchModule->shared_from_this());
}

void SetWidth(const Ref<Label>& label, float width) {
    label->GetNode()->SetSize({width, label->GetNode()->Size().y});
}

} // namespace

REGISTER_COMPONENT(UIBookOptionItem)

void UIBookOptionItem::OnCreated() {
    uiBookOptionItem->onClick.Add(this, &UIBookOptionItem::OnClick);
    freeVideoButton->onClick.Add(this, &UIBookOptionItem::OnClickFreeOptionVideo);
    adChoiceButton->onClick.Add(this, &UIBookOptionItem::OnClickGlobalAd);
}

// The key for asking about payment and video permission. Option "Gift" in block "c1" gives
// "c1_gift"; without a block the sign starts with "_".
std::string UIBookOptionItem::GetOptionSign() const {
    const std::string block = mCmd && mCmd->switchModule ? mCmd->switchModule->optionName() : "";
    return Concat(block, "_", Strings::ToLower(mOption));
}

void UIBookOptionItem::SetProperty(const Shared<BookScriptCmd_SelectBranchOption>& cmd, float time, int highCostNum,
                                   bool isDramaItem, bool isDramaModule) {
    adChoiceGo->SetActive(false);
    freeVideoIcon->SetActive(false);
    // The callback belongs to the previous option, so SetPropChangeIcon has to be called after
    // SetProperty, not before.
    m_changePropCallBack = {};
    mCmd = cmd;
    mOption = cmd->option;
    mGotoFlag = cmd->gotoFlag;
    mDiamond = cmd->GetCost();
    mMagic = cmd->GetMagic();
    mHighCostNum = highCostNum;
    mIsDramaItem = isDramaItem;
    mIsDramaModule = isDramaModule;
    // Needs `mCmd` and `mOption` set above, as the sign is built from them. Redraws reuse the
    // answer; a video that fails to load withdraws it until the next SetProperty.
    m_allowVideoChoice = BookData().IsAllowVideoChoice(BookBeingRead(), GetOptionSign());

    std::string text = cmd->headMsg;
    TokenMatch::ReplaceRoleName(text);
    // Either currency makes the option priced, and that decides which of the two labels carries
    // the text.
    const bool priced = mDiamond > 0 || mMagic > 0;
    sg->SetActive(false);
    textCostMsg->SetActive(priced);
    textMsg->SetActive(!priced);
    textVideoMsg->SetActive(false);
    (priced ? textCostMsg : textMsg)->SetText(text);
    SetItemPremium();

    const auto helper = LogicMgr::Get()->m_BookHelperLogic;
    // Options that cost diamonds or have no block drop out before the helper is asked. For the
    // rest the text moves to `textVideoMsg`, and `textMsg` is emptied so that it does not repeat
    // it.
    if (mDiamond < 1 && BlockOf(*cmd) && helper->IsFreeLoaderVideoPC(BlockOf(*cmd), mDiamond)) {
        freeVideoIcon->SetActive(true);
        textVideoMsg->SetActive(true);
        textVideoMsg->SetText(text);
        textMsg->SetText("");
    }
    // The setting shows the marks when it is 1, though its name says otherwise.
    dramaNode->SetActive(WorldParam("hide_plot", 0) == 1 && isDramaItem);
}

// Clears everything and then draws at most one price, so it can run any number of times. Diamonds
// go first: an option with 10 diamonds and 5 magic shows 10.
void UIBookOptionItem::SetItemPremium() {
    ClearPremium();
    if (!mCmd) return;
    if (mDiamond >= 1)
        ShowDiamondPrice();
    else if (mMagic >= 1)
        ShowMagicPrice();
}

void UIBookOptionItem::ClearPremium() {
    for (const Ref<Node>& node :
         {adChoiceGo, nodeDiamondButton, imgChoiceDayPass, imgVipFrame, icon_magic, nodeDiamondEnd, videoIcon})
        node->SetActive(false);
    for (const Ref<Label>& label : {textDiamond, textVipNum, textVipSrcNum}) label->SetActive(false);
    icon_diamond->SetActive(false);
    // ShowWhatIsPaid sets this again if a limited pass still applies. Left on from an earlier
    // drawing, it would make OnSelectThis ask for a pass that the price no longer uses.
    m_isUseLimitChoicePass = false;
    imgFrame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(FreeFrame, EAtlasType::Game));
}

void UIBookOptionItem::ShowMagicPrice() {
    icon_magic->SetActive(true);
    nodeDiamondButton->SetActive(true);
    numberMagic->SetText("{0}", mMagic);
    // Magic has no pass, discount or video variant here; the ad offer is the only addition to its
    // price.
    ShowAdChoice(mMagic);
}

// The plain price goes in first, and the later steps overwrite or hide parts of it, so their order
// matters.
void UIBookOptionItem::ShowDiamondPrice() {
    ShowPriceIcon(DiamondIcon, false);
    textDiamond->SetActive(true);
    textDiamond->SetText("{0}", mDiamond);
    // Returns before the pass, discount and ad steps, so that none of them puts a price back on a
    // free option.
    if (IsChapterBoughtOut()) {
        // A bought-out chapter shows the option free, in the wider text.
        SetWidth(textCostMsg, textCurrentWidth);
        nodeDiamondButton->SetActive(true);
        icon_diamond->SetActive(false);
        textDiamond->SetActive(false);
        imgFrame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(FreeFrame, EAtlasType::Game));
        return;
    }
    // Undoes the wider text that an earlier drawing of a bought-out chapter may have left on the
    // label.
    SetWidth(textCostMsg, textOriginWidth);
    nodeDiamondButton->SetActive(true);
    imgFrame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(PaidFrame, EAtlasType::Game));
    const auto book = BookBeingRead();
    const bool paidBefore = book && book->IsPayOption(GetOptionSign());
    ShowWhatIsPaid(book, paidBefore);
    nodeDiamondEnd->SetActive(paidBefore);
    ShowAdChoice(mDiamond);
}

// The first case that fits wins: video, choice pass, HasFreeVipPcTime, VIP prompt, choice
// discount, VIP discount, plain price. A player with both a pass and a discount therefore sees the
// pass.
void UIBookOptionItem::ShowWhatIsPaid(const Shared<DataOfficialBook>& book, bool paidBefore) {
    // Both start at the option's own cost, which stands when there is no book to ask.
    int listPrice = mDiamond, finalPrice = mDiamond;
    if (book) BookData().GetItemPrice(book->m_iId, listPrice, finalPrice, mHighCostNum);
    const DataCenterProp& props = PropData();
    if (m_allowVideoChoice) {
        videoIcon->SetActive(true);
        textDiamond->SetActive(false);
        icon_diamond->SetActive(false);
    } else if (DataCenterProp::IsUseProp() && props.HasChoicePassTicket()) {
        // Remembered for the tap, because a limited pass can run out while the option is on
        // screen; OnSelectThis checks it again.
        m_isUseLimitChoicePass = props.HasLimitTimeChoicePass();
        const auto row = Config::Get()->prop->GetPropByPropType(EPropId::ChoicePass);
        const std::string icon = row ? row->icon : "";
        ShowPriceIcon(m_isUseLimitChoicePass ? icon + "_limit" : icon, true);
        // The price is now one pass, whatever the diamonds: an option of 20 reads "1".
        textDiamond->SetText("1");
    } else if (LogicMgr::Get()->m_guildLogic->HasFreeVipPcTime()) {
        imgFrame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(FreeFrame, EAtlasType::Game));
        icon_diamond->SetActive(false);
        textDiamond->SetActive(false);
    } else if (IsShowVipPurchaseWindow()) {
        // Shows a player without VIP what the option would cost with it, next to the list price. A
        // tap in this state opens the prompt instead of selecting.
        ShowDiscount(DataCenterBook::GetFinalCost(DataCenterBook::VipDiscount, finalPrice), listPrice, false);
    } else if (book && book->HasChoiceDiscount() && book->isFinishEn() && !paidBefore) {
        // Neither this discount nor the next is shown for an option that was paid for before.
        ShowDiscount(finalPrice, listPrice, true);
    } else if (!paidBefore && BookData().IsVipDis()) {
        ShowDiscount(finalPrice, listPrice, false);
    } else {
        textDiamond->SetText("{0}", listPrice);
    }
}

// Pass and diamond share one image but come from different atlases, and the pass is drawn at 0.7.
// The scale is set in both cases, or a diamond drawn after a pass would stay small.
void UIBookOptionItem::ShowPriceIcon(const std::string& sprite, bool isPass) {
    icon_diamond->SetActive(true);
    icon_diamond->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(sprite, isPass ? EAtlasType::Lobby : EAtlasType::Game));
    icon_diamond->GetNode()->SetLocalScale(isPass ? PassIconScale : 1);
    diamondRect->SetAnchoredPosition(PriceIconPlace);
}

// Two numbers replace the single price: with 8 and 10, `textVipNum` reads 8 and `textVipSrcNum`
// reads 10. `dayPass` only picks the frame.
void UIBookOptionItem::ShowDiscount(int finalPrice, int listPrice, bool dayPass) {
    (dayPass ? imgChoiceDayPass : imgVipFrame)->SetActive(true);
    textDiamond->SetActive(false);
    textVipNum->SetActive(true);
    textVipSrcNum->SetActive(true);
    textVipNum->SetText("{0}", finalPrice);
    textVipSrcNum->SetText("{0}", listPrice);
}

// Redraws the price alone; the text, the drama mark and the video permission stay as SetProperty
// left them.
void UIBookOptionItem::Refresh() {
    if (mCmd) SetItemPremium();
}

void UIBookOptionItem::SetAllOptionItem(const List<Ref<UIBookOptionItem>>& items) {
    listItem = items;
}

void UIBookOptionItem::EnableButton() {
    uiBookOptionItem->SetInteractable(true);
}

void UIBookOptionItem::UnEnableButton() {
    uiBookOptionItem->SetInteractable(false);
}

void UIBookOptionItem::EnableButtons() {
    for (const auto& item : listItem)
        if (item) item->EnableButton();
    // The list may be empty or lack this button, so it is handled apart from the loop; enabling it
    // twice changes nothing.
    EnableButton();
}

void UIBookOptionItem::UnEnbaleButtons() {
    for (const auto& item : listItem)
        if (item) item->UnEnableButton();
    UnEnableButton();
}

void UIBookOptionItem::SetPropChangeIcon(bool show, bool isCloth, Action<> callBack) {
    uiOptionPropChange->SetActive(show);
    if (!show) return;
    // Kept beyond the icon's own use: OnSelectThis also calls it to refresh when a limited pass
    // has run out.
    m_changePropCallBack = callBack;
    uiOptionPropChange->Init(isCloth, callBack);
    uiOptionPropChange->PlayAnim();
}

void UIBookOptionItem::PlayPropChangeAnim() {
    if (uiOptionPropChange->IsActiveSelf()) uiOptionPropChange->PlayAnim();
}

bool UIBookOptionItem::ShowsPropChange() const {
    return uiOptionPropChange->IsActiveSelf();
}

bool UIBookOptionItem::ShowsVideoMark() const {
    return videoIcon->IsActive() || freeVideoIcon->IsActive();
}

bool UIBookOptionItem::ShowsAdOffer() const {
    return adChoiceGo->IsActive();
}

// The stored permission can be outdated, so a chapter bought out or an option paid for since then
// rules the video out here.
bool UIBookOptionItem::IsAllowVideoChoice() const {
    const auto book = BookBeingRead();
    return m_allowVideoChoice && !IsChapterBoughtOut() && !(book && book->IsPayOption(GetOptionSign()));
}

// True only without VIP, on a book whose IsFinish holds, and when the prompt is due. An option
// that can go by video, was paid for before or has a choice discount does not bring the prompt up.
bool UIBookOptionItem::IsShowVipPurchaseWindow() const {
    const auto book = BookBeingRead();
    if (!book || IsChapterBoughtOut() || IsAllowVideoChoice() || UserData().IsVip() || !book->IsFinish()) return false;
    if (!UIPaymentOptionAlertWindow::IsDue()) return false;
    return !book->IsPayOption(GetOptionSign()) && !book->HasChoiceDiscount();
}

void UIBookOptionItem::ShowAdChoice() {
    ShowAdChoice(mDiamond);
}

void UIBookOptionItem::ShowAdChoice(int amount) {
    auto& ads = *LogicMgr::Get()->m_adLogic;
    // The amount is in whichever currency the option is priced in; zero means there is nothing for
    // an ad to replace.
    if (amount <= 0 || !ads.ShowGlobalOptionAd()) return;
    adChoiceGo->SetActive(true);
    const int videos = ads.GetGloalOptionAdNum(amount);
    adProgressImg->SetFillAmount(0);
    adProgressText->SetText("{0}/{1}", 0, videos);
    // With 3 videos the bar starts empty beside "0/3".
    adProgressGo->SetActive(videos > 1);
    // The count belongs to the progress: a single video shows neither.
    adProgressText->SetActive(videos > 1);
    if (const auto window = UI::Get()->FindWindow<UIBookOptionWindow>(); UI::IsWindowVisible(window))
        window->SetButtons(true);
}

void UIBookOptionItem::OnClick() {
    // A tap during the press animation is dropped, or the same option could be selected twice.
    if (!mCmd || isPlayClickAnim) return;
    // Only diamonds are looked at, so an option priced in magic takes this way too.
    if (mDiamond < 1) {
        const auto guide = LogicMgr::Get()->m_guildLogic;
        if (mHighCostNum >= 1 && guide->ShowVip())
            return UI::Get()->GetWindow<UINewBuyVipGuildWindow>()->ShowWindow({this, &UIBookOptionItem::DefaultSelect});
        return PlayClickAnim(false, false);
    }
    if (IsShowVipPurchaseWindow()) {
        // The tap ends with the prompt. Its callback redraws the options and selects nothing, so
        // the player taps again to choose.
        return OpenVipPrompt();
    }
    // Without a video the press animation leads straight to the paid selection; with one, the
    // selection waits for the video's result.
    if (!IsAllowVideoChoice()) return PlayClickAnim(false, true);
    VideoManager::Get()->StartWatchForceAd("VideoChoiceOption", {this, &UIBookOptionItem::OnWatchVideo}, 0, 0, true,
                                           "");
}

void UIBookOptionItem::OpenVipPrompt() {
    UIPaymentOptionAlertWindow::OfferVip({this, &UIBookOptionItem::RefreshOptions});
}

// Results other than these two change nothing, and the option can be tapped again.
void UIBookOptionItem::OnWatchVideo(EVideoResultType result) {
    if (result == EVideoResultType::LoadFail) return OnVideoLoadFail();
    if (result == EVideoResultType::Success) PlayClickAnim(true, true);
}

void UIBookOptionItem::OnVideoLoadFail() {
    Log::Info("WatchResultCallBack LoadFail");
    // Withdrawn before the redraw, so that the options show the next way of paying and the next
    // tap no longer starts the video.
    m_allowVideoChoice = false;
    RefreshOptions();
}

void UIBookOptionItem::OnClickGlobalAd() {
    if (!mCmd || (mDiamond < 1 && mMagic < 1)) return;
    // Diamonds come before magic, as in SetItemPremium, so the amount matches the price on
    // display.
    LogicMgr::Get()->m_adLogic->WatchGlobalOptionAd(mDiamond > 0 ? mDiamond : mMagic,
                                                    {this, &UIBookOptionItem::OnWatchGlobalAd});
}

void UIBookOptionItem::OnWatchGlobalAd(EVideoResultType result) {
    if (result != EVideoResultType::Success) return;
    Tweens::Kill(sg);
    // The selection waits for both steps, 0.24 in all. It passes `newAd` as 1, where the other
    // ways of selecting pass 0.
    Sequence::Start(sg)
        .Append(Tweens::Scale(sg, 1.08f, PressTime))
        .Append(Tweens::Scale(sg, 1, PressTime))
        .Call({this, [this] { OnSelectThis(false, 1); }});
}

void UIBookOptionItem::OnClickFreeOptionVideo() {
    UI::Get()->GetWindow<UIFreeLoaderGiftWindow>()->ShowWindow({this, &UIBookOptionItem::DefaultSelect}, mOption);
}

void UIBookOptionItem::DefaultSelect() {
    OnSelectThis(false, 0);
}

// Locks this button and its siblings for the length of the animation and keeps `isVideoChoice` in
// a member until the end.
void UIBookOptionItem::PlayClickAnim(bool isVideoChoice, bool paid) {
    if (isPlayClickAnim) return;
    isPlayClickAnim = true;
    mIsVideoChoice = isVideoChoice;
    UnEnbaleButtons();
    const Ref<Node> button = uiBookOptionItem->GetNode();
    sg->SetActive(true);
    Tweens::Kill(button);
    // A paid option takes 0.12 + 0.12 + 0.25 = 0.49, a free one 0.36.
    Sequence::Start(button)
        .Append(Tweens::Scale(button, 0.94f, PressTime))
        .Append(Tweens::Scale(button, 1.03f, PressTime))
        .Append(Tweens::Scale(button, 1, paid ? GlowTime : PressTime))
        .Call({this, [this, paid] {
                   sg->SetActive(paid);
                   const bool video = std::exchange(mIsVideoChoice, false);
                   // The lock is lifted before the selection, because OnSelectThis may stop at the
                   // expired pass and the player must then be able to tap again.
                   isPlayClickAnim = false;
                   EnableButtons();
                   OnSelectThis(video, 0);
               }});
}

void UIBookOptionItem::OnSelectThis(bool isVideoChoice, int newAd) {
    if (!mCmd) return;
    // The price was drawn for a limited pass that is now gone. Nothing is selected; both answers
    // of the dialog refresh, through the prop change callback if there is one and otherwise
    // through this button's own redraw.
    if (m_isUseLimitChoicePass && !PropData().HasLimitTimeChoicePass()) {
        const Action<> refresh =
            m_changePropCallBack ? m_changePropCallBack : Action<>{this, &UIBookOptionItem::Refresh};
        Dialogs::Confirm(ExcerptText("^text_tips_title"), "Your Limit Choice Pass Has Expired,Please Refresh!", refresh,
                         refresh);
        return;
    }
    // SetOptionItem is handed over as a callback, so its records are made when the command calls
    // it.
    mCmd->OnSelectThis({this, &UIBookOptionItem::SetOptionItem}, false, isVideoChoice, false, false, false, newAd);
    if (mDiamond < 1)
        if (const auto block = BlockOf(*mCmd)) LogicMgr::Get()->m_BookHelperLogic->AddPCIndex(block);
}

void UIBookOptionItem::SetOptionItem() {
    const auto tasks = LogicMgr::Get()->m_HideOptionTaskLogic;
    if (!tasks) return;
    if (mIsDramaModule) {
        if (const auto reader = BookReaderMgr::Get()) {
            // Within a drama module, choosing a drama item records a Hit for the current plot
            // point, and any other option a Miss.
            const EPlotPointState state = mIsDramaItem ? EPlotPointState::Hit : EPlotPointState::Miss;
            reader->storyData->SetPlotPointStateRecord(reader->storyData->plotPointIndex, state);
            LogicMgr::Get()->m_BookHelperLogic->PlayPlotPointEffect(reader->storyData->plotPointIndex, state);
        }
    }
    // ShowHideOptionReward later flies the reward up from here, the place of the button just
    // chosen.
    tasks->pos = GetNode()->Position();
}

void UIBookOptionItem::RefreshOptions() {
    // Buttons outside the windows below, such as a phone's replies, would keep the old price while the next tap pays
    // the new one.
    Refresh();
    for (const auto& item : listItem)
        if (item) item->Refresh();
    // A button in an open window may be redrawn a second time here, which does no harm because
    // each redraw starts by clearing.
    RefreshOpenOptions();
}

void UIBookOptionItem::RefreshOpenOptions() {
    // A window that is found may still be hidden, hence the separate visibility test; the phone
    // windows below are looked up by visibility directly.
    if (const auto window = UI::Get()->FindWindow<UIBookOptionWindow>(); UI::IsWindowVisible(window))
        window->RefreshBtn();
    if (const auto model = UI::Get()->FindWindow<UIStoryModelWindow>(); UI::IsWindowVisible(model)) model->RefreshBtn();
    if (const auto items = UI::Get()->FindWindow<UIStorySelectItemWindow>(); UI::IsWindowVisible(items))
        items->RefreshBtn();
    // A call and a chat can both contribute, so their replies are gathered in one list and redrawn
    // together.
    List<Ref<UIBookOptionItem>> replies;
    if (const auto call = UI::Get()->FindVisibleWindow<UIBookPhoneTalkWindow>())
        replies.insert(replies.end(), call->Replies().begin(), call->Replies().end());
    if (const auto chat = UI::Get()->FindVisibleWindow<UIBookPhoneTextWindow>())
        replies.insert(replies.end(), chat->Replies().begin(), chat->Replies().end());
    for (const auto& reply : replies)
        if (reply) reply->Refresh();
}

} // namespace Zandrel
