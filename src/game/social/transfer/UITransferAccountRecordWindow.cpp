/*
 * Shows the player's transfer requests as a list and, on a tap, one request in detail with the
 * means to withdraw it. The list takes its records sorted from the transfer logic and fills
 * reusable rows; each row hands its own copy of the record to the detail window. Both views turn a
 * record's state into texts, colours and sprites through the lookup helpers here, which give null
 * for a state they do not know. Withdrawing only sends the request: the reply handler removes the
 * record and closes the windows.
 */
#include "game/social/transfer/UITransferAccountRecordWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UITransferAccountRecordItem)
REGISTER_COMPONENT(UITransferAccountRecordWindow)
REGISTER_COMPONENT(UITransferAccountRecordDetailWindow)

namespace {

constexpr auto DateFormat = "yyyy-MM-dd";

UITransferAccountLogic& Logic() {
    return *LogicMgr::Get()->m_TransferAccountLogic;
}

// How a state looks in the list: a text key, a theme colour name and a sprite name in the lobby
// atlas.
struct StateLook {
    const char* key;
    const char* colour;
    const char* arrow;
};

// The state is the index, so the rows must keep the order of EState: Open 0, Moved 1, Refused 2,
// Withdrawn 3. State 3, for instance, gives the cancelled text with the refused colour and arrow,
// while -1 or 4 gives null. A new state needs a row here and a higher bound below.
const StateLook* LookOf(int state) {
    static const StateLook looks[] = {
        {"^text_transfer_account_transfer_processing", "transferOpen", "account_transfer_img_arrow03"},
        {"^text_transfer_account_transfer_success", "transferMoved", "account_transfer_img_arrow"},
        {"^text_transfer_account_transfer_Fail", "transferRefused", "account_transfer_img_arrow04"},
        {"^text_cancelled", "transferRefused", "account_transfer_img_arrow04"}};
    return state >= 0 && state < 4 ? &looks[state] : nullptr;
}

/// The last step of a request's progress: its line in the nine-grid atlas, its point in the lobby's.
struct ProgressLook {
    const char* line;
    const char* point;
};

// A withdrawn request shares the look of an open one, as its last step was never reached.
const ProgressLook* ProgressOf(int state) {
    static const ProgressLook pending{"account_transfer_img_progress04", "account_transfer_img_progress05"};
    static const ProgressLook moved{"account_transfer_img_progress02", "account_transfer_img_progress03"};
    static const ProgressLook refused{"account_transfer_img_progress06", "account_transfer_img_progress07"};
    switch (state) {
        case UITransferAccountLogic::Open:
        case UITransferAccountLogic::Withdrawn: return &pending;
        case UITransferAccountLogic::Moved: return &moved;
        case UITransferAccountLogic::Refused: return &refused;
        default: return nullptr;
    }
}

/// A figure of the detail's texts, in the transfer's orange and larger than the words around it.
std::string Highlighted(int figure) {
    // The result carries markup, so it has to reach a label through SetMarkup; SetLiteralText is
    // used here for plain values.
    return Format("<color=#ff8f2b><size=50>{0}</size></color>", figure);
}

std::string DateOf(int time) {
    return UtilTime::ConvertToLocalDateTime(time).ToString(DateFormat);
}

/// The account to move: its id, or the way it signs in.
void ShowSource(DataTransferAccountRecord& record, const Ref<Label>& caption, const Ref<Label>& value) {
    // An id of 0 means that the request names no account id, so the sign-in method from the
    // evidence stands in for it. With neither, both labels are left untouched. The record is not
    // const because reading the method may parse and store its evidence.
    if (record.fromUserId != 0) {
        value->SetLiteralText(Concat(record.fromUserId));
        caption->SetText("^text_transfer_account_id");
        return;
    }
    const std::string method = UITransferAccountLogic::GetMethod(record);
    if (method.empty()) return;
    value->SetLiteralText(method);
    caption->SetLiteralText(TextInCase("^text_transfer_account_otherType", EMulTextType::FirstUpper));
}

} // namespace

const char* TransferStateArrow(int state) {
    const StateLook* look = LookOf(state);
    return look ? look->arrow : nullptr;
}

void UITransferAccountRecordItem::OnCreated() {
    GetNode()->Get<Button>()->onClick.Add(this, &UITransferAccountRecordItem::OnClickItem);
}

void UITransferAccountRecordItem::InitItem(const DataTransferAccountRecord& data) {
    // The row holds a copy, so a tap opens the request the row shows even if the player's list has
    // since been sorted or changed.
    m_data = data;
    txtRequestDate->SetLiteralText(DateOf(m_data.requestDate));
    RefreshItem();
}

void UITransferAccountRecordItem::RefreshItem() {
    // A state without a look leaves the text, colour and arrow alone; the account is still shown
    // below.
    if (const StateLook* look = LookOf(m_data.processResult)) {
        txtCurrentState->SetText(look->key);
        txtCurrentState->SetColor(Theme::ColorOf(look->colour));
        imgArrow->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(look->arrow, EAtlasType::Lobby));
    }
    ShowSource(m_data, txtIntoAccount, txtIntoAccountId);
}

void UITransferAccountRecordItem::OnClickItem() {
    UI::Get()->GetWindow<UITransferAccountRecordDetailWindow>()->ShowWindow(m_data);
}

void UITransferAccountRecordWindow::Show() {
    UIWindow::Show();
    // Sorts the player's list and copies it, so later changes to that list appear only when the
    // window is shown again.
    m_records = Logic().GetSortedRecords();
    prefUITransferAccountRecordItem->SetActive(false);
    if (std::exchange(m_bFirstInit, false)) m_UserInfo = DataCenter::Get()->m_dataCenterUser;
    nullObj->SetActive(m_UserInfo->m_listDataTransferAccountRecords.empty());
    // Rows are reused between showings and cloned only when there are too few. After five
    // requests, a showing with three refills rows 0 to 2 and the loop below hides rows 3 and 4; a
    // later fourth request takes row 3 again.
    for (int i = 0; i < m_records.Count(); ++i) {
        if (!m_RecordItems.HasIndex(i))
            m_RecordItems.push_back(prefUITransferAccountRecordItem->Clone(scroll)->Get<UITransferAccountRecordItem>());
        // Needed for new rows as well as hidden ones, since the template they are cloned from is
        // inactive.
        m_RecordItems[i]->GetNode()->SetActive(true);
        m_RecordItems[i]->InitItem(m_records[i]);
    }
    for (int i = m_records.Count(); i < m_RecordItems.Count(); ++i) m_RecordItems[i]->GetNode()->SetActive(false);
    // Runs last, once the final set of active rows and their texts is known.
    Layout::RebuildNow(scroll);
}

void UITransferAccountRecordDetailWindow::OnCreated() {
    UIWindow::OnCreated();
    btnCancelRequest->onClick.Add(this, &UITransferAccountRecordDetailWindow::OnClickCancelRequest);
    btnConfirmCancel->onClick.Add(this, &UITransferAccountRecordDetailWindow::OnClickConfirmCancel);
    btnKeepRequest->onClick.Add(this, &UITransferAccountRecordDetailWindow::OnClickKeepRequest);
    confirmTipPanel->SetActive(false);
    m_sAlertTitle = Text("^text_tips_title");
    m_sAlertContent = Text("^text_transfer_account_cancel_content");
    txtAlertTitle->SetLiteralText(m_sAlertTitle);
    txtAlertContent->SetLiteralText(m_sAlertContent);
}

void UITransferAccountRecordDetailWindow::ShowWindow(const DataTransferAccountRecord& record) {
    Show();
    // The three Set methods below and the withdrawal read this copy and not the parameter, so it
    // must be stored before they run.
    m_DataRecord = record;
    // The window is reused, so a question left open for an earlier request would otherwise stand
    // over this one, and confirming it would withdraw the wrong request. It would also keep the
    // back key from closing the window.
    confirmTipPanel->SetActive(false);
    // These two figures are the same for every request and the logic keeps them once read, so
    // their texts are made only on the first showing.
    if (std::exchange(m_bFirstInit, false)) {
        txtCost->SetMarkup(
            Concat(Text("^text_transfer_account_application_cost"), " ", Highlighted(Logic().GetCostDiamond())));
        txtTransferringTip->SetMarkup(
            Format(Text("^text_transfer_account_trasnferring_tip"), Highlighted(Logic().GetFinishedDays())));
    }
    txtTime->SetLiteralText(DateOf(record.requestDate));
    txtOutAccountId->SetLiteralText(Concat(record.toUserId));
    // Only an open request can be withdrawn; moved, refused and already withdrawn ones show no
    // button.
    btnCancelRequest->GetNode()->SetActive(!UITransferAccountLogic::IsRequestFinished(record));
    SetProgress();
    SetFinishTips();
    SetTargetAccount();
    Layout::RebuildNow(content);
}

void UITransferAccountRecordDetailWindow::SetProgress() {
    const ProgressLook* look = ProgressOf(m_DataRecord.processResult);
    if (!look) return;
    imgLine2->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(look->line, EAtlasType::NineGrid));
    pointEnd->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(look->point, EAtlasType::Lobby));
}

// Only a refusal gets its own text and reason. With a refuse id of 6 in the evidence, the tip is
// the reason 6 text with the apply interval filled in. Every other state, open and withdrawn
// included, shows the general finish texts. Both branches set both colours, because the labels
// keep those of the request shown before.
void UITransferAccountRecordDetailWindow::SetFinishTips() {
    if (m_DataRecord.processResult == UITransferAccountLogic::Refused) {
        txtFinish->SetText("^text_transfer_account_fail");
        txtFinish->SetColor(Theme::ColorOf("transferRefused"));
        txtFinishTip->SetLiteralText(Logic().GetRefuseReason(UITransferAccountLogic::GetRefuse(m_DataRecord)));
        txtFinishTip->SetColor(Theme::ColorOf("transferRefused"));
    } else {
        txtFinish->SetText("^text_transfer_account_finish");
        txtFinish->SetColor(Theme::ColorOf("transferFinish"));
        txtFinishTip->SetText("^text_transfer_account_finish_tip291");
        txtFinishTip->SetColor(Theme::ColorOf("white"));
    }
}

void UITransferAccountRecordDetailWindow::SetTargetAccount() {
    ShowSource(m_DataRecord, txtIntoAccount, txtIntoAccountId);
}

void UITransferAccountRecordDetailWindow::HandleEscape() {
    // While the withdrawal is being confirmed, the back key does nothing.
    if (!confirmTipPanel->IsActiveSelf()) Hide();
}

// Only opens the question; nothing is sent until OnClickConfirmCancel.
void UITransferAccountRecordDetailWindow::OnClickCancelRequest() {
    confirmTipPanel->SetActive(true);
}

void UITransferAccountRecordDetailWindow::OnClickKeepRequest() {
    confirmTipPanel->SetActive(false);
}

void UITransferAccountRecordDetailWindow::OnClickConfirmCancel() {
    // Closing the panel first gives the back key its use again while the answer is on its way. If
    // the service refuses, the handler changes nothing, so this window stays open with its
    // request.
    confirmTipPanel->SetActive(false);
    // Withdrawn before an answer lost on the way back, it goes once more for the service's first answer, which closes
    // the windows; asked anew, the service would refuse it as no longer open.
    SendAgainWhenLost(HttpMsgReq::SendTransferAccountDelete(m_DataRecord.utrId), HttpMsgId::TRANSFER_ACCOUNT_DELETE);
}

} // namespace Zandrel
