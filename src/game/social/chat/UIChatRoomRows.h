#pragma once

#include "game/net/records/push/TcpRecords.h"

namespace Engine {
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;

/// The sender line of a chat row: head, name and level.
class UIChatRoomRoleInfo : public Component {
public:
    void RefreshShow(const TcpChatMessageResDef& msg);

private:
    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtNickname, txtLv;
    FIELDS(UIChatRoomRoleInfo, uiHeadPanel, txtNickname, txtLv)
};

/// What every message row shares: the message and its sender line. Texts are shown as typed.
class UIChatRoomRow : public Component {
public:
    virtual void RefreshShow(const TcpChatMessageResDef& msg);
    const TcpChatMessageResDef& Message() const { return m_msgRes; }
    void OnClickHead();

protected:
    void OnCreated() override;

    Ref<UIChatRoomRoleInfo> roleInfo;
    Ref<Button> btnHead;
    FIELDS(UIChatRoomRow, roleInfo, btnHead)

    TcpChatMessageResDef m_msgRes;
};

/// Another player's text, with its translation toggle; a tap opens the message menu once chat is unlocked.
class UIChatRoomMsgL : public UIChatRoomRow {
public:
    void RefreshShow(const TcpChatMessageResDef& msg) override;
    void RefreshMsg(const std::string& text);
    void OnClickMsg();
    void OnClickTranslate();
    void OnTranslateRes(const TcpChatTranslateResDef& res);

private:
    void OnCreated() override;

    Ref<Label> txtMsg;
    Ref<Button> btnMsg, btnTranslate;
    Ref<Node> objImgTranslate, objImgBack;
    FIELDS(UIChatRoomMsgL, txtMsg, btnMsg, btnTranslate, objImgTranslate, objImgBack)

    std::optional<std::string> m_translateMsg;
};

/// The player's own text.
class UIChatRoomMsgR : public UIChatRoomRow {
public:
    void RefreshShow(const TcpChatMessageResDef& msg) override;

private:
    Ref<Label> txtMsg;
    FIELDS(UIChatRoomMsgR, txtMsg)
};

/// A shared outfit: its address in the text.
// TODO(social): the picture through ChatRoomLogic::LoadWardrobeImage (quality 15, full at 100 on a tap, to
// UIWardrobePhotoWindow); until then the row shows its placeholder.
class UIChatRoomShare : public UIChatRoomRow {
public:
    void RefreshShow(const TcpChatMessageResDef& msg) override;
};
class UIChatRoomShareL : public UIChatRoomShare {};
class UIChatRoomShareR : public UIChatRoomShare {};

/// When the lines below it arrived: minutes ago for ten minutes, then the clock time, refreshed each second.
class UIChatRoomTime : public Component {
public:
    static constexpr int MinutesShown = 599;

    void RefreshShow();
    void UpdateTimeShow();
    /// The text for a row made `receiveTime`, seen at `now` (device seconds).
    static std::string TimeText(int receiveTime, int now);

private:
    void OnFrame() override;

    Ref<Label> txtTime;
    FIELDS(UIChatRoomTime, txtTime)

    int m_receiveTime = 0;
    float m_accTime = 0;
};

} // namespace Zandrel
