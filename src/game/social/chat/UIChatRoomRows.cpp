/*
 * Fills the rows of the chat list from messages and answers the taps on them. The shared base
 * stores the message and fills the sender line, so the derived rows call it first and then show
 * their text or picture; later taps read that stored message. Translations and pictures come after
 * the row is already shown, and change it when they arrive. The time row takes no message: it
 * notes the device time and rewrites its own text as frames pass.
 */
#include "game/social/chat/UIChatRoomRows.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Texture.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/social/ChatRoomLogic.h"
#include "game/social/chat/UIChatRoomReportWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/wardrobe/windows/share/UIWardrobeShareWindow.h"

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
    // The head button is optional here, unlike the buttons the derived rows hook up.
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
    // A kept translation belongs to the line shown before; left in place, the toggle would show it
    // under the new line.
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
    // The back image doubles as the state: active means that the translation is on screen. It and
    // the translate image must therefore be switched together, in opposite ways.
    if (objImgBack->IsActiveSelf()) {
        RefreshMsg(m_msgRes.chatMsg);
        objImgTranslate->SetActive(true);
        objImgBack->SetActive(false);
    } else if (m_translateMsg) {
        RefreshMsg(*m_translateMsg);
        objImgTranslate->SetActive(false);
        objImgBack->SetActive(true);
    } else {
        // The text and both images stay as they are until OnTranslateRes runs.
        SocketMsgReq::SendChatTranslateReq(m_msgRes.chatMsg, Ref<Object>(this));
    }
}

void UIChatRoomMsgL::OnTranslateRes(const TcpChatTranslateResDef& res) {
    // Kept so that later toggles need no request; an empty translation counts as kept too.
    m_translateMsg = res.translateMsg;
    RefreshMsg(res.translateMsg);
    objImgTranslate->SetActive(false);
    objImgBack->SetActive(true);
}

void UIChatRoomMsgR::RefreshShow(const TcpChatMessageResDef& msg) {
    UIChatRoomRow::RefreshShow(msg);
    txtMsg->SetLiteralText(msg.chatMsg);
}

void UIChatRoomShare::OnCreated() {
    UIChatRoomRow::OnCreated();
    // The button's size is the area a picture must fit; LoadCallback resizes only the picture and
    // its frame, so this stays valid for later lines.
    m_defaultSize = btnShareImage->GetNode()->Size();
    btnShareImage->onClick.Add(this, &UIChatRoomShare::OnClickShareImage);
}

void UIChatRoomShare::RefreshShow(const TcpChatMessageResDef& msg) {
    UIChatRoomRow::RefreshShow(msg);
    m_successLoad = false;
    imgDefault->SetActive(true);
    rImgShare->GetNode()->SetActive(false);
    rImgShare->SetTexture(nullptr);
    objFrame->SetActive(false);
    // Raised before the load starts, so a callback for an earlier line carries a smaller number
    // and is ignored.
    const uint64_t ticket = ++m_ticket;
    LogicMgr::Get()->m_ChatRoomLogic->LoadWardrobeImage(
        msg.chatMsg, ChatRoomLogic::ThumbQuality, {this, [this, ticket](Shared<Texture> texture, const std::string&) {
                                                       LoadCallback(ticket, std::move(texture));
                                                   }});
}

void UIChatRoomShare::LoadCallback(uint64_t ticket, Shared<Texture> texture) {
    // A failed load leaves the default image up and m_successLoad false, so a tap does nothing.
    if (ticket != m_ticket || !texture) return;
    m_successLoad = true;
    // The thumbnail is the picture at 15 per cent: the whole one, fitted into the area, sets the size.
    const Vec2 whole = texture->Size() / (ChatRoomLogic::ThumbQuality / 100.0f);
    // The smaller ratio keeps both sides inside the area and the proportions intact. A 90 x 150
    // thumbnail stands for a whole of 600 x 1000; in an area of 300 x 400 the ratios are 0.5 and
    // 0.4, so it shows at 240 x 400.
    const float fit = std::min(m_defaultSize.x / whole.x, m_defaultSize.y / whole.y);
    rImgShare->SetTexture(std::move(texture));
    rImgShare->GetNode()->SetSize(whole * fit);
    rImgShare->GetNode()->SetActive(true);
    objFrame->SetSize(whole * fit);
    objFrame->SetActive(true);
    imgDefault->SetActive(false);
}

void UIChatRoomShare::OnClickShareImage() {
    if (!m_successLoad) return;
    Dialogs::ShowWaiting();
    LogicMgr::Get()->m_ChatRoomLogic->LoadWardrobeImage(
        m_msgRes.chatMsg, ChatRoomLogic::FullQuality,
        {Owner::None(), [](Shared<Texture> texture, const std::string&) {
             // Comes before the check for a missing texture, or a failed load would leave the
             // waiting display up.
             Dialogs::HideWaiting();
             if (!texture) return;
             if (const Ref<UI> ui = UI::Get()) ui->ShowWindow<UIWardrobePhotoWindow>()->ShowWindow(std::move(texture));
         }});
}

void UIChatRoomTime::RefreshShow() {
    m_receiveTime = UtilTime::GetLocalTime();
    m_accTime = 0;
    UpdateTimeShow();
}

std::string UIChatRoomTime::TimeText(int receiveTime, int now) {
    const int passed = now - receiveTime;
    // Counts the minute begun: 0 to 59 seconds give 1, and 599 gives 9 + 1 = 10. From 600 on the
    // clock time is shown.
    if (passed <= MinutesShown) return Text("^text_minutes_ago", passed / 60 + 1);
    const bool today =
        UtilString::GetTimeFormat(now, "yyyy/MM/dd") == UtilString::GetTimeFormat(receiveTime, "yyyy/MM/dd");
    // A row from 23:55 seen at 00:10 is on another day, so it gets the date as well.
    return UtilString::GetTimeFormat(receiveTime, today ? "HH:mm:ss" : "yyyy/MM/dd HH:mm:ss");
}

void UIChatRoomTime::UpdateTimeShow() {
    txtTime->SetLiteralText(TimeText(m_receiveTime, UtilTime::GetLocalTime()));
}

// Once a second is enough for a text that changes once a minute.
void UIChatRoomTime::OnFrame() {
    m_accTime += Time::Delta();
    if (m_accTime < 1) return;
    // Taking off 1 instead of clearing keeps the remainder: 1.02 leaves 0.02, so the updates do
    // not drift.
    m_accTime -= 1;
    UpdateTimeShow();
}

} // namespace Zandrel
