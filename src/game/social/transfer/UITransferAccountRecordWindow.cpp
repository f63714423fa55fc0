#include "game/social/transfer/UITransferAccountRecordWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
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

struct StateLook {
    const char* key;
    const char* colour;
};

const StateLook* LookOf(int state) {
    static const StateLook looks[] = {{"^text_transfer_account_transfer_processing", "transferOpen"},
                                      {"^text_transfer_account_transfer_success", "transferMoved"},
                                      {"^text_transfer_account_transfer_Fail", "transferRefused"},
                                      {"^text_cancelled", "transferRefused"}};
    return state >= 0 && state < 4 ? &looks[state] : nullptr;
}

std::string DateOf(int time) {
    return UtilTime::ConvertToLocalDateTime(time).ToString(DateFormat);
}

/// The account to move: its id, or the way it signs in.
void ShowSource(DataTransferAccountRecord& record, const Ref<Label>& caption, const Ref<Label>& value) {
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

void UITransferAccountRecordItem::OnCreated() {
    GetNode()->Get<Button>()->onClick.Add(this, &UITransferAccountRecordItem::OnClickItem);
}

void UITransferAccountRecordItem::InitItem(const DataTransferAccountRecord& data) {
    m_data = data;
    txtRequestDate->SetLiteralText(DateOf(m_data.requestDate));
    RefreshItem();
}

void UITransferAccountRecordItem::RefreshItem() {
    if (const StateLook* look = LookOf(m_data.processResult)) {
        txtCurrentState->SetText(look->key);
        txtCurrentState->SetColor(Theme::ColorOf(look->colour));
    }
    ShowSource(m_data, txtIntoAccount, txtIntoAccountId);
}

void UITransferAccountRecordItem::OnClickItem() {
    UI::Get()->GetWindow<UITransferAccountRecordDetailWindow>()->ShowWindow(m_data);
}

void UITransferAccountRecordWindow::Show() {
    UIWindow::Show();
    const List<DataTransferAccountRecord>& records = Logic().GetSortedRecords();
    prefUITransferAccountRecordItem->SetActive(false);
    nullObj->SetActive(records.empty());
    for (int i = 0; i < records.Count(); ++i) {
        if (!m_RecordItems.HasIndex(i))
            m_RecordItems.push_back(prefUITransferAccountRecordItem->Clone(scroll)->Get<UITransferAccountRecordItem>());
        m_RecordItems[i]->GetNode()->SetActive(true);
        m_RecordItems[i]->InitItem(records[i]);
    }
    for (int i = records.Count(); i < m_RecordItems.Count(); ++i) m_RecordItems[i]->GetNode()->SetActive(false);
}

void UITransferAccountRecordDetailWindow::OnCreated() {
    UIWindow::OnCreated();
    btnCancelRequest->onClick.Add(this, &UITransferAccountRecordDetailWindow::OnClickCancelRequest);
    btnConfirmCancel->onClick.Add(this, &UITransferAccountRecordDetailWindow::OnClickConfirmCancel);
    btnKeepRequest->onClick.Add(this, &UITransferAccountRecordDetailWindow::OnClickKeepRequest);
    confirmTipPanel->SetActive(false);
    txtCost->SetLiteralText(Concat(Text("^text_transfer_account_application_cost"), " ", Logic().GetCostDiamond()));
}

void UITransferAccountRecordDetailWindow::ShowWindow(const DataTransferAccountRecord& record) {
    Show();
    m_DataRecord = record;
    confirmTipPanel->SetActive(false);
    txtTime->SetLiteralText(DateOf(record.requestDate));
    txtOutAccountId->SetLiteralText(Concat(record.toUserId));
    btnCancelRequest->GetNode()->SetActive(!UITransferAccountLogic::IsRequestFinished(record));
    if (record.processResult == UITransferAccountLogic::Refused) {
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
    ShowSource(m_DataRecord, txtIntoAccount, txtIntoAccountId);
}

void UITransferAccountRecordDetailWindow::HandleEscape() {
    // While the withdrawal is being confirmed, the back key does nothing.
    if (!confirmTipPanel->IsActiveSelf()) Hide();
}

void UITransferAccountRecordDetailWindow::OnClickCancelRequest() {
    confirmTipPanel->SetActive(true);
}

void UITransferAccountRecordDetailWindow::OnClickKeepRequest() {
    confirmTipPanel->SetActive(false);
}

void UITransferAccountRecordDetailWindow::OnClickConfirmCancel() {
    confirmTipPanel->SetActive(false);
    HttpMsgReq::SendTransferAccountDelete(m_DataRecord.utrId);
}

} // namespace Zandrel
