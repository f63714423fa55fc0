#pragma once

#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// One request of the list: the account to move, when it was asked for, and how it stands.
class UITransferAccountRecordItem : public Component {
public:
    void InitItem(const DataTransferAccountRecord& data);
    void RefreshItem();
    void OnClickItem();

private:
    void OnCreated() override;

    Ref<Label> txtIntoAccount, txtIntoAccountId, txtRequestDate, txtCurrentState;
    FIELDS(UITransferAccountRecordItem, txtIntoAccount, txtIntoAccountId, txtRequestDate, txtCurrentState)

    DataTransferAccountRecord m_data;
};

/// The player's requests, newest first.
class UITransferAccountRecordWindow : public UIWindow {
public:
    void Show() override;
    void HandleEscape() override { Hide(); }

private:
    Ref<Node> scroll, prefUITransferAccountRecordItem, nullObj;
    FIELDS(UITransferAccountRecordWindow, scroll, prefUITransferAccountRecordItem, nullObj)

    List<Ref<UITransferAccountRecordItem>> m_RecordItems;
};

/// One request: its figures and how it ended, and the withdrawal of one still open.
class UITransferAccountRecordDetailWindow : public UIWindow {
public:
    void ShowWindow(const DataTransferAccountRecord& record);
    void HandleEscape() override;
    void OnClickCancelRequest();
    void OnClickConfirmCancel();
    void OnClickKeepRequest();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtCost, txtTime, txtOutAccountId, txtIntoAccountId, txtIntoAccount, txtFinish, txtFinishTip;
    Ref<Button> btnCancelRequest, btnConfirmCancel, btnKeepRequest;
    Ref<Node> confirmTipPanel;
    FIELDS(UITransferAccountRecordDetailWindow, txtCost, txtTime, txtOutAccountId, txtIntoAccountId, txtIntoAccount,
           txtFinish, txtFinishTip, btnCancelRequest, btnConfirmCancel, btnKeepRequest, confirmTipPanel)

    DataTransferAccountRecord m_DataRecord;
};

} // namespace Zandrel
