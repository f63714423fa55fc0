#include "game/social/chat/UIChatRoomRows.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/social/chat/UIChatRoomReportWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIChatRoomRoleInfo)
REGISTER_COMPONENT(UIChatRoomMsgL)
REGISTER_COMPONENT(UIChatRoomMsgR)
REGISTER_COMPONENT(UIChatRoomShareL)
REGISTER_COMPONENT(UIChatRoomShareR)
REGISTER_COMPONENT(UIChatRoomTime)

void UIChatRoomRoleInfo::RefreshShow(const TcpChatMessageResDef& msg) {
    uiHeadPanel->RefreshShow(msg.headFrame, msg.headIcon, msg.userId);
    txtNickname->SetLiteralText(msg.nickName);
    txtLv->SetLiteralText(Format("Lv{0}", msg.lv));
}

void UIChatRoomRow::OnCreated() {
    if (btnHead) btnHead->onClick.Add(this, &UIChatRoomRow::OnClickHead);
}

void UIChatRoomRow::RefreshShow(const TcpChatMessageResDef& msg) {
    m_msgRes = msg;
    roleInfo->RefreshShow(msg);
}

void UIChatRoomRow::OnClickHead() {
    if (m_msgRes.userId > 0) LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(m_msgRes.userId);
}

void UIChatRoomMsgL::OnCreated() {
    UIChatRoomRow::OnCreated();
    btnMsg->onClick.Add(this, &UIChatRoomMsgL::OnClickMsg);
    btnTranslate->onClick.Add(this, &UIChatRoomMsgL::OnClickTranslate);
}

void UIChatRoomMsgL::RefreshShow(const TcpChatMessageResDef& msg) {
    UIChatRoomRow::RefreshShow(msg);
    m_translateMsg.reset();
    objImgTranslate->SetActive(true);
    objImgBack->SetActive(false);
    RefreshMsg(msg.chatMsg);
}

void UIChatRoomMsgL::RefreshMsg(const std::string& text) {
    txtMsg->SetLiteralText(text);
}

void UIChatRoomMsgL::OnClickMsg() {
    if (Config::Get()->player_level_unlock->IsNormalFuncUnlock(NormalFunctionId::Chat))
        UI::Get()->GetWindow<UIChatRoomReportWindow>()->ShowWindow(m_msgRes);
}

// Translate, show the translation kept, or back to the line as written.
void UIChatRoomMsgL::OnClickTranslate() {
    if (objImgBack->IsActiveSelf()) {
        RefreshMsg(m_msgRes.chatMsg);
        objImgTranslate->SetActive(true);
        objImgBack->SetActive(false);
    } else if (m_translateMsg) {
        RefreshMsg(*m_translateMsg);
        objImgTranslate->SetActive(false);
        objImgBack->SetActive(true);
    } else {
        SocketMsgReq::SendChatTranslateReq(m_msgRes.chatMsg, Ref<Object>(this));
    }
}

void UIChatRoomMsgL::OnTranslateRes(const TcpChatTranslateResDef& res) {
    m_translateMsg = res.translateMsg;
    RefreshMsg(res.translateMsg);
    objImgTranslate->SetActive(false);
    objImgBack->SetActive(true);
}

void UIChatRoomMsgR::RefreshShow(const TcpChatMessageResDef& msg) {
    UIChatRoomRow::RefreshShow(msg);
    txtMsg->SetLiteralText(msg.chatMsg);
}

void UIChatRoomShare::RefreshShow(const TcpChatMessageResDef& msg) {
    UIChatRoomRow::RefreshShow(msg);
}

void UIChatRoomTime::RefreshShow() {
    m_receiveTime = UtilTime::GetLocalTime();
    m_accTime = 0;
    UpdateTimeShow();
}

std::string UIChatRoomTime::TimeText(int receiveTime, int now) {
    const int passed = now - receiveTime;
    if (passed <= MinutesShown) return Text("^text_minutes_ago", passed / 60 + 1);
    const bool today =
        UtilString::GetTimeFormat(now, "yyyy/MM/dd") == UtilString::GetTimeFormat(receiveTime, "yyyy/MM/dd");
    return UtilString::GetTimeFormat(receiveTime, today ? "HH:mm:ss" : "yyyy/MM/dd HH:mm:ss");
}

void UIChatRoomTime::UpdateTimeShow() {
    txtTime->SetLiteralText(TimeText(m_receiveTime, UtilTime::GetLocalTime()));
}

// Once a second is enough for a text that changes once a minute.
void UIChatRoomTime::OnFrame() {
    m_accTime += Time::Delta();
    if (m_accTime < 1) return;
    m_accTime -= 1;
    UpdateTimeShow();
}

} // namespace Zandrel
