#pragma once

#include "game/net/records/push/TcpRecords.h"

namespace Engine {
class Label;
class Button;
class RawImage;
class Texture;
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

/// A shared outfit: its address in the text. The list shows the picture scaled to 15 per cent; a tap on it opens the
/// whole picture. A picture that arrives after the row has moved on to another line is dropped.
class UIChatRoomShare : public UIChatRoomRow {
public:
    void RefreshShow(const TcpChatMessageResDef& msg) override;
    void OnClickShareImage();
    bool IsLoaded() const { return m_successLoad; }

private:
    void OnCreated() override;
    void LoadCallback(uint64_t ticket, Shared<Texture> texture);

    Ref<Button> btnShareImage;
    Ref<Node> imgDefault, objFrame;
    Ref<RawImage> rImgShare;
    FIELDS(UIChatRoomShare, btnShareImage, imgDefault, objFrame, rImgShare)

    Vec2 m_defaultSize;
    bool m_successLoad = false;
    /// Counts the lines shown, so that a late picture knows whether it is still wanted.
    uint64_t m_ticket = 0;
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
