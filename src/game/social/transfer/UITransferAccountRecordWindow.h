#pragma once

#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataCenterUser;

/// The arrow of a request's state, in the lobby's atlas; none for a state the client does not know.
const char* TransferStateArrow(int state);

/// One request of the list: the account to move, when it was asked for, and how it stands.
class UITransferAccountRecordItem : public Component {
public:
    void InitItem(const DataTransferAccountRecord& data);
    void RefreshItem();
    void OnClickItem();

private:
    void OnCreated() override;

    Ref<Label> txtIntoAccount, txtIntoAccountId, txtRequestDate, txtCurrentState;
    Ref<Image> imgArrow;
    FIELDS(UITransferAccountRecordItem, txtIntoAccount, txtIntoAccountId, txtRequestDate, txtCurrentState, imgArrow)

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

    bool m_bFirstInit = true;
    List<Ref<UITransferAccountRecordItem>> m_RecordItems;
    List<DataTransferAccountRecord> m_records;
    /// The player the list was first shown for; its records decide whether the list is empty.
    Shared<DataCenterUser> m_UserInfo;
};

/// One request: its figures, its progress from asking to the end, how it ended, and the withdrawal of one still
/// open.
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
    /// The last step's line and point: reached, refused, or still to come.
    void SetProgress();
    void SetFinishTips();
    void SetTargetAccount();

    Ref<Label> txtCost, txtTransferringTip, txtTime, txtOutAccountId, txtIntoAccountId, txtIntoAccount, txtFinish,
        txtFinishTip, txtAlertTitle, txtAlertContent;
    Ref<Button> btnCancelRequest, btnConfirmCancel, btnKeepRequest;
    Ref<Image> imgLine2, pointEnd;
    Ref<Node> confirmTipPanel, content;
    FIELDS(UITransferAccountRecordDetailWindow, txtCost, txtTransferringTip, txtTime, txtOutAccountId, txtIntoAccountId,
           txtIntoAccount, txtFinish, txtFinishTip, txtAlertTitle, txtAlertContent, btnCancelRequest, btnConfirmCancel,
           btnKeepRequest, imgLine2, pointEnd, confirmTipPanel, content)

    DataTransferAccountRecord m_DataRecord;
    bool m_bFirstInit = true;
    /// Looked up when the window is made; the withdrawal asks in the window's own panel.
    std::string m_sAlertTitle, m_sAlertContent;
};

} // namespace Zandrel
