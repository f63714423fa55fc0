/*
 * Drives the pages of an account transfer from the main page to the submitted request. The terms
 * must be scrolled to their end before the account check opens. The account is then named in one
 * of two ways, by a user id that the service has checked or by a sign-in method, and both lead to
 * the evidence page with a method number and an id, one of them 0. Each page passes these on
 * through the next page's ShowWindow, and the evidence page sends them with the description and
 * photos. Texts that need filling in are set once, on a page's first opening or creation.
 */
#include "game/social/transfer/UITransferAccountWindows.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/HttpResultCode.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeSender.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/social/feedback/UIFeedBackUploadImageItem.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/social/transfer/UITransferAccountRecordWindow.h"
#include "game/social/transfer/UITransferAccountRuleWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {

REGISTER_COMPONENT(UITransferAccountMainWindow)
REGISTER_COMPONENT(UITransferAccountStartWindow)
REGISTER_COMPONENT(UITransferAccountCheckAccountWindow)
REGISTER_COMPONENT(UITransferAccountCheckSuccessWindow)
REGISTER_COMPONENT(UITransferAccountCheckFailWindow)
REGISTER_COMPONENT(UITransferAccountCheckPersonalWindow)
REGISTER_COMPONENT(UITransferAccountMethodItem)
REGISTER_COMPONENT(UITransferAccountOtherMethodWindow)

namespace {

// Dimming is only a look: the click handlers test the condition themselves.
constexpr float Dimmed = 0.4f;

// Dereferences without a test, so the transfer logic has to exist before any of these pages asks
// for it.
UITransferAccountLogic& Logic() {
    return *LogicMgr::Get()->m_TransferAccountLogic;
}

/// The conditions over a page, their card as tall as their text and the room around it.
void ShowRulePanel(const Ref<Node>& panelRule, const Ref<Node>& imgBg, const Ref<Label>& txtRules, float room) {
    // The panel is switched on before the layout is rebuilt and measured, and the caller must have
    // set the text by then. A text 800 high with a room of 540 gives a card of 1340; the width
    // stays as it was.
    panelRule->SetActive(true);
    Layout::RebuildNow(imgBg);
    imgBg->SetSizeDelta({imgBg->SizeDelta().x, Layout::PreferredHeight(txtRules->GetNode()) + room});
}

} // namespace

// ---- Main page

void UITransferAccountMainWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnStart->onClick.Add(this, &UITransferAccountMainWindow::OnClickStart);
    btnRecords->onClick.Add(this, &UITransferAccountMainWindow::OnClickRecords);
    btnRules->onClick.Add(this, &UITransferAccountMainWindow::OnClickRules);
    imgBanner->RefreshShow(UITransferAccountRuleWindow::BannerFolder, UITransferAccountRuleWindow::BannerFile,
                           {this, [this](int result) {
                                // Result 1 means the banner can be shown; with any other the
                                // built-in picture stays.
                                if (result != 1) return;
                                imgBanner->GetNode()->SetActive(true);
                                imgDefault->SetActive(false);
                            }});
}

void UITransferAccountMainWindow::OnClickRules() {
    UI::Get()->GetWindow<UITransferAccountRuleWindow>()->Show();
}

void UITransferAccountMainWindow::OnClickRecords() {
    UI::Get()->GetWindow<UITransferAccountRecordWindow>()->Show();
}

void UITransferAccountMainWindow::Show() {
    UIPopupWindow::Show();
    // The cost is written on the first opening only, while the button's state is read again on
    // each one, because a request may have been opened or closed in between.
    if (std::exchange(m_bFirstInit, false)) {
        txtCost->SetLiteralText(Concat(Logic().GetCostDiamond()));
        Layout::RebuildNow(content);
    }
    RefreshButtonsState();
}

// Takes the state from the logic and keeps none of its own, so it can be called again whenever a
// request changes.
void UITransferAccountMainWindow::RefreshButtonsState() {
    const bool busy = Logic().HasUnfinishedTransfer();
    canvasGroup->SetAlpha(busy ? Dimmed : 1);
    txtStart->SetText(busy ? "^text_transfer_account_transfer_processing" : "^text_transfer_account_start");
}

void UITransferAccountMainWindow::OnClickStart() {
    // Asks the logic again instead of relying on the dimmed look, so a tap during an open request
    // does nothing.
    if (!Logic().HasUnfinishedTransfer()) UI::Get()->GetWindow<UITransferAccountStartWindow>()->Show();
}

// ---- Terms

void UITransferAccountStartWindow::OnCreated() {
    UIWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UITransferAccountStartWindow::OnClickConfirm);
}

void UITransferAccountStartWindow::Show() {
    UIWindow::Show();
    if (std::exchange(m_bFirstInit, false)) {
        const std::string detail = Text("^text_transfer_account_user_to_know_detail_new");
        // Splits the terms at the first line that begins with 7. From "6. a\n7. b\nc" the first
        // part is "6. a" and rule 7 becomes "7. bc", its line breaks dropped. Without such a line,
        // npos makes substr take the whole text and rule 7 stays empty.
        const size_t seventh = detail.find("\n7");
        m_sWithoutRule7 = detail.substr(0, seventh);
        m_sRule7 =
            seventh == std::string::npos ? "" : Strings::Trim(Strings::Replace(detail.substr(seventh), "\n", ""));
        m_Logic = LogicMgr::Get()->m_TransferAccountLogic;
        // The number of days fills three places of the terms, the first, third and fifth; the
        // login limit is second and the cost fourth. The argument order has to match the text.
        // Rule 7 is cut off beforehand and gets no figures.
        const int days = m_Logic->GetFinishedDays();
        const std::string terms =
            Format(m_sWithoutRule7, days, m_Logic->GetLoginLimit(), days, m_Logic->GetCostDiamond(), days);
        txtRules->SetLiteralText(Concat(Text("^text_transfer_account_user_to_know1"), "\n",
                                        Text("^text_transfer_account_user_to_know2"), "\n", terms));
        txtRule7->SetLiteralText(m_sRule7);
        txtConfrim->SetText("^text_transfer_account_user_to_know_confirm291");
        // Comes after the text is set, because the gap is searched for in what the label shows.
        PlacePictureInText(txtRules, UITransferAccountRuleWindow::PictureGap, panelImage);
    }
    // Once the end has been reached the flag stays set, so a later opening starts bright.
    canvasGroup->SetAlpha(m_bIsToBottom ? 1 : Dimmed);
}

void UITransferAccountStartWindow::OnFrame() {
    UIWindow::OnFrame();
    // Position 1 is the top and 0 the bottom. The visibility test keeps a hidden page's position
    // from counting as read, and once the flag is set the frame check ends here.
    if (m_bIsToBottom || !IsVisible() || scroll->VerticalPosition() > 0) return;
    m_bIsToBottom = true;
    canvasGroup->SetAlpha(1);
}

void UITransferAccountStartWindow::OnClickConfirm() {
    // Too early a tap is only logged; the player gets no message.
    if (!m_bIsToBottom) return Log::Info("还未滑动到底部");
    UI::Get()->GetWindow<UITransferAccountCheckAccountWindow>()->Show();
}

// ---- Checking the account

void UITransferAccountCheckAccountWindow::OnCreated() {
    UIWindow::OnCreated();
    inputField->onEndEdit.Add(this, &UITransferAccountCheckAccountWindow::OnEndEdit);
    btnCheck->onClick.Add(this, &UITransferAccountCheckAccountWindow::OnClickCheck);
    btnOtherMethod->onClick.Add(this, &UITransferAccountCheckAccountWindow::OnClickOtherMethod);
    btnRule->onClick.Add(this, &UITransferAccountCheckAccountWindow::OnClickRule);
    btnCloseRule->onClick.Add(this, [this] { panelRule->SetActive(false); });
}

void UITransferAccountCheckAccountWindow::OnClickRule() {
    ShowRulePanel(panelRule, imgBg, txtRules, RuleRoom);
}

void UITransferAccountCheckAccountWindow::HandleEscape() {
    // The conditions lie over the page, so the first escape closes them and the next one closes
    // the page.
    if (panelRule->IsActiveSelf()) return panelRule->SetActive(false);
    Hide();
}

void UITransferAccountCheckAccountWindow::OnClickOtherMethod() {
    UI::Get()->GetWindow<UITransferAccountOtherMethodWindow>()->Show();
}

void UITransferAccountCheckAccountWindow::Show() {
    UIWindow::Show();
    // The conditions are filled in once, but the field and the id are cleared on every opening, so
    // no earlier account is carried over.
    if (std::exchange(m_bfisrtInit, false)) {
        txtRules->SetLiteralText(Logic().GetRules());
        Layout::RebuildNow(txtRules->GetNode());
    }
    inputField->SetText("");
    m_iAccountId = 0;
    txtConfirmButton->SetText("^text_transfer_account_start_check");
}

void UITransferAccountCheckAccountWindow::OnEndEdit(const std::string& text) {
    // Spaces around the number are ignored: " 123 " gives 123. Text that does not parse gives 0.
    m_iAccountId = Numbers::ParseInt(Strings::Trim(text)).value_or(0);
}

void UITransferAccountCheckAccountWindow::OnClickCheck() {
    if (Strings::IsBlank(inputField->Text()))
        return UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_transfer_account_enter_id");
    // The field may still be in edit: what it holds now is what is checked.
    OnEndEdit(inputField->Text());
    // The player's own account is refused here, without asking the service.
    if (m_iAccountId == UserData().m_iUserID) {
        UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_transfer_account_unable_trans");
        return;
    }
    HttpMsgReq::SendTransferAccountCheck(m_iAccountId, {this, &UITransferAccountCheckAccountWindow::OnChecked});
}

// Both outcomes take the id that was checked. The failure page also gets the result code, from
// which it picks its message. This page stays open beneath either one.
void UITransferAccountCheckAccountWindow::OnChecked(const TransferAccountCheckRes& res) {
    if (res.code == HttpResultCode::SUCCESS)
        UI::Get()->GetWindow<UITransferAccountCheckSuccessWindow>()->ShowWindow(m_iAccountId, res.userName);
    else
        UI::Get()->GetWindow<UITransferAccountCheckFailWindow>()->ShowWindow(m_iAccountId, res.code);
}

// ---- Found

void UITransferAccountCheckSuccessWindow::OnCreated() {
    UIWindow::OnCreated();
    btnContinue->onClick.Add(this, &UITransferAccountCheckSuccessWindow::OnClickContinue);
}

void UITransferAccountCheckSuccessWindow::ShowWindow(int accountId, const std::string& userName) {
    Show();
    m_iAccountId = accountId;
    m_sUserName = userName;
    txtAccountId->SetLiteralText(Concat(accountId));
    // Another player's name, shown as it stands.
    txtUserName->SetLiteralText(userName);
}

void UITransferAccountCheckSuccessWindow::OnClickContinue() {
    // m_iMethodType keeps its initial 0 here, because the account is already named by its id.
    UI::Get()->GetWindow<UITransferAccountCheckPersonalWindow>()->ShowWindow(m_iMethodType, m_iAccountId);
}

// ---- Not found

void UITransferAccountCheckFailWindow::OnCreated() {
    UIWindow::OnCreated();
    // Hiding is enough to check again: the account page was never closed and still holds the typed
    // id.
    btnCheckAgain->onClick.Add(this, &UITransferAccountCheckFailWindow::Hide);
    btnOtherMethod->onClick.Add(this, &UITransferAccountCheckFailWindow::OnClickOtherMethod);
    btnRule->onClick.Add(this, &UITransferAccountCheckFailWindow::OnClickRule);
    btnCloseRule->onClick.Add(this, [this] { panelRule->SetActive(false); });
}

void UITransferAccountCheckFailWindow::OnClickOtherMethod() {
    UI::Get()->GetWindow<UITransferAccountOtherMethodWindow>()->Show();
    // This page closes behind the method choice, so closing the choice does not bring back the
    // failed check.
    Hide();
}

void UITransferAccountCheckFailWindow::OnClickRule() {
    ShowRulePanel(panelRule, imgBg, txtRules, RuleRoom);
}

void UITransferAccountCheckFailWindow::HandleEscape() {
    if (panelRule->IsActiveSelf()) return panelRule->SetActive(false);
    Hide();
}

// The conditions are filled in on the first failure only; the id and the message panel follow each
// result.
void UITransferAccountCheckFailWindow::ShowWindow(int accountId, int result) {
    Show();
    m_iAccountId = accountId;
    m_iResult = result;
    if (std::exchange(m_bFirstInit, false)) {
        txtRules->SetLiteralText(Logic().GetRules());
        Layout::RebuildNow(txtRules->GetNode());
    }
    txtAccountId->SetLiteralText(Concat(accountId));
    if (result == HttpResultCode::TRANSFER_ACCOUNT_NOT_FOUND || result == HttpResultCode::TRANSFER_ACCOUNT_NOT_MATCAH) {
        // The two panels exclude each other: both are set from the same code, so switching one on
        // switches the other off.
        panelNotFound->SetActive(result == HttpResultCode::TRANSFER_ACCOUNT_NOT_FOUND);
        panelFrequent->SetActive(result == HttpResultCode::TRANSFER_ACCOUNT_NOT_MATCAH);
    }
}

// ---- Choosing the sign-in method

void UITransferAccountMethodItem::OnCreated() {
    toggle->onValueChanged.Add(this, &UITransferAccountMethodItem::OnChanged);
    // The listener hears changes only, so the look for the toggle's starting state is set by hand.
    OnChanged(toggle->IsOn());
}

void UITransferAccountMethodItem::OnChanged(bool on) {
    imgBottom->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(on ? SELECTIMAGE : UNSELECTIMAGE, EAtlasType::NineGrid));
    outline->SetOutlineColor(Theme::ColorOf(on ? "transferMethodOn" : "transferMethodOff"));
}

void UITransferAccountOtherMethodWindow::OnCreated() {
    UIWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UITransferAccountOtherMethodWindow::OnClickConfirm);
}

void UITransferAccountOtherMethodWindow::Show() {
    UIWindow::Show();
    if (std::exchange(m_bFirstInit, false)) {
        // The player's current sign-in method is hidden from the choice: a player signed in with
        // Google is offered Facebook only, and one signed in by neither is offered both.
        const ELoginType login = ELoginType(UserData().m_iLoginType);
        toggleFaceBook->GetNode()->SetActive(login != ELoginType::Facebook);
        toggleGoogle->GetNode()->SetActive(login != ELoginType::Google);
        // Apple is never offered.
        toggleApple->GetNode()->SetActive(false);
    }
    // Facebook is turned on at each opening, provided it is offered.
    if (toggleFaceBook->GetNode()->IsActiveSelf()) toggleFaceBook->toggle->SetOn(true);
}

void UITransferAccountOtherMethodWindow::OnClickConfirm() {
    // The order gives the method its number: Facebook 1, Google 2, Apple 3. The evidence page
    // passes that number to UITransferAccountLogic::GetMethod, so reordering the array would send
    // a different method.
    const Ref<UITransferAccountMethodItem> options[] = {toggleFaceBook, toggleGoogle, toggleApple};
    // A hidden toggle may still be on, so it must be active as well to count. With Google chosen,
    // i is 1 and the method becomes 2.
    for (int i = 0; i < 3; ++i)
        if (options[i]->GetNode()->IsActiveSelf() && options[i]->toggle->IsOn()) {
            m_iMethod = i + 1;
            break;
        }
    // The id is 0 because the account is named by its method alone.
    UI::Get()->GetWindow<UITransferAccountCheckPersonalWindow>()->ShowWindow(m_iMethod, 0);
}

// ---- Evidence

void UITransferAccountCheckPersonalWindow::OnCreated() {
    UIWindow::OnCreated();
    inputField->onChange.Add(this, &UITransferAccountCheckPersonalWindow::OnDescriptionChanged);
    btnAddPhoto->onClick.Add(this, &UITransferAccountCheckPersonalWindow::OnClickAddPhoto);
    btnSubmit->onClick.Add(this, &UITransferAccountCheckPersonalWindow::OnClickSubmit);
    // Kept hidden as the pattern from which OnPhoto clones each picture.
    UIPlayerFeedBackUploadImageItem->SetActive(false);
    // The row of photos takes room only once there is one, as the feedback form's does.
    imageGroup->SetActive(false);
    txtCost->SetLiteralText(Concat(Logic().GetCostDiamond()));
    // Writes the counter once, so that it reads 0/300 before anything is typed.
    OnDescriptionChanged("");
}

void UITransferAccountCheckPersonalWindow::ShowWindow(int methodType, int accountId) {
    Show();
    // Both values are replaced together, so nothing from an earlier route, by id or by method,
    // reaches the request.
    m_iMethodType = methodType;
    m_iAccountId = accountId;
}

// Keeps the description within LongestNote and the counter in step. A length of 310 is cut and
// shown as 300/300; at exactly 300 the cut changes nothing and the field is left alone.
void UITransferAccountCheckPersonalWindow::OnDescriptionChanged(const std::string& text) {
    int length = UtilString::StrLength(text);
    if (length >= LongestNote) {
        const std::string cut = UtilString::CutByteString(text, LongestNote);
        // Written without notice, since a notified change would call this handler again from
        // within itself.
        if (cut != text) inputField->SetTextWithoutNotify(cut);
        length = LongestNote;
    }
    txtLimit->SetLiteralText(Concat(length, "/", LongestNote));
}

void UITransferAccountCheckPersonalWindow::OnClickAddPhoto() {
    if (photos.Count() >= MostPhotos) return Log::Info("当前可上传的图片数量已达上限");
    // The callback is set before the album opens, so the chosen photo has somewhere to arrive.
    NativeReceiver::Get()->SetUploadPhotoCallback({this, &UITransferAccountCheckPersonalWindow::OnPhoto});
    NativeSender::Get()->CallNative("choosePhoto", {"Photo album"});
}

void UITransferAccountCheckPersonalWindow::OnPhoto(const std::string& base64) {
    // A photo for a page that has gone, or a fourth, is dropped.
    if (!IsVisible() || photos.Count() >= MostPhotos) return;
    // The clone goes into the row and its item into photos; the list decides the limit and what is
    // sent, the row only what is seen.
    const Ref<Node> made = UIPlayerFeedBackUploadImageItem->Clone(imageGroup);
    made->SetActive(true);
    const Ref<UIFeedBackUploadImageItem> item = made->Get<UIFeedBackUploadImageItem>();
    item->ShowImg(base64, {this, &UITransferAccountCheckPersonalWindow::OnPhotoDeleted});
    photos.push_back(item);
    imageGroup->SetActive(true);
}

void UITransferAccountCheckPersonalWindow::OnPhotoDeleted(Ref<UIFeedBackUploadImageItem> item) {
    photos.Remove(item);
    // The row closes with the last photo; OnPhoto opens it again.
    imageGroup->SetActive(!photos.empty());
}

void UITransferAccountCheckPersonalWindow::OnClickSubmit() {
    // The form keeps what was typed and the photos chosen, and says what is still missing.
    if (Strings::IsBlank(inputField->Text()))
        return UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title",
                                                                 "^text_transfer_account_need_description");
    // Testers, whose flag is 1, may submit without a photo; the description is required of them
    // too.
    if (photos.empty() && UserData().m_iIsTester != 1)
        return UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title",
                                                                 "^text_transfer_account_need_photo");
    // Photos are sent in the order they were added.
    List<std::string> images;
    for (const Ref<UIFeedBackUploadImageItem>& photo : photos) images.push_back(photo->Base64());
    // Charged before an answer lost on the way back, it goes once more for the service's first answer, so that the
    // request and its charge show once.
    SendAgainWhenLost(HttpMsgReq::SendTransferAccountApply(
                          m_iAccountId, UITransferAccountLogic::GetMethod(m_iMethodType), inputField->Text(), images),
                      HttpMsgId::TRANSFER_ACCOUNT_APPLY);
}

// Tells the player that the request is in, the first line coloured by markup, and hands the alert
// JumpToMainPage to lead back to the main page.
void UITransferAccountCheckPersonalWindow::HandleSubmitCallBack() {
    const std::string message = Concat("<color=#FF8F2B>", Text("^text_transfer_account_submitted"), "</color>\n",
                                       Text("^text_transfer_account_jump_to_transfer"));
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow(
        "^text_tips_title", message,
        {LogicMgr::Get()->m_TransferAccountLogic.Get(), &UITransferAccountLogic::JumpToMainPage}, {}, false, true);
}

// Empties the form, so the next opening starts without the earlier description or photos. A photo
// that arrives after this is dropped by OnPhoto's visibility test.
void UITransferAccountCheckPersonalWindow::Hide() {
    UIWindow::Hide();
    inputField->SetText("");
    photos.clear();
    // The pattern is spared, because later photos are cloned from it; only the clones are
    // destroyed.
    for (const Ref<Node>& child : imageGroup->Children())
        if (child != UIPlayerFeedBackUploadImageItem) ResLoader::DestroyObject(child);
    imageGroup->SetActive(false);
}

} // namespace Zandrel
