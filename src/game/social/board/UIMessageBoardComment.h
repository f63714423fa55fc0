#pragma once

#include "engine/scene/Delay.h"
#include "game/net/records/social/BoardRecords.h"

namespace Engine {
class Icon;
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;
class UIPropIcon;
class UIMessageBoardWindow;
class UIMessageBoardReplyPanel;

/// What the menu of an entry did.
enum class MenuType { Report = 1, Delete = 2 };

/// What a comment row and a reply row share: the author's head, name, level, title and medals, the date and the
/// text. Names and texts are shown as typed; only the mention that the client puts before an answer is styled.
class UIMessageBoardEntry : public Component {
public:
    static constexpr int MedalSlots = 3;

    /// "Mar 5,2024", by UTC, with English months.
    static std::string DateText(int time);
    /// The text as markup: the client's leading mention keeps its colour, the name in it and the rest stay literal.
    static std::string ContentMarkup(const std::string& content);
    /// The medals' prop numbers in the order given, without those that the prop table lacks.
    static List<int> KnownMedals(const std::string& medalJson);

    void OnClickHead();

    /// The content sent for an answer typed as `text`; empty when there is nothing to send.
    static std::string AnswerContent(const std::string& authorName, const std::string& text);
    /// Tells the player that nothing was written, and keeps the input open: false, for an input's callback.
    static bool NothingWritten();

protected:
    void ShowAuthor(int userId, const std::string& nickName, int exp, int headFrame, int headIcon, int title,
                    const std::string& medal, int time, const std::string& content, bool isComment);
    void RefreshTitle(int title, bool isComment);
    void RefreshMedal(const std::string& medal, bool isComment);
    /// Opens the text input with the kept text, or the mention of the author.
    void OpenAnswer(int boardUserId, const std::string& authorName);
    virtual bool InputCallback(const std::string& text) = 0;

    Ref<UIHeadPanel> uIHeadPanel;
    Ref<Label> txtNickname, txtLv, txtDate, txtContent;
    Ref<UIPropIcon> imgTitle;
    Ref<Node> medalGroup;
    Ref<Button> btnHead, btnReply, btnMenu;
    FIELDS(UIMessageBoardEntry, uIHeadPanel, txtNickname, txtLv, txtDate, txtContent, imgTitle, medalGroup, btnHead,
           btnReply, btnMenu)

    int m_authorId = 0;
    std::string m_cacheInputText;
    bool m_hasCache = false;
};

/// A comment of the board, with its like button and reply count. A like shows at once and goes to the service once
/// the taps have rested a second, or at once when the row goes.
class UIMessageBoardComment : public UIMessageBoardEntry {
public:
    static constexpr float LikeRest = 1.f;
    /// The theme's colours of the like count: given, and not.
    static constexpr auto LIKE_COLOR = "rose", NO_LIKE_COLOR = "textSoft";

    void InitShow(Ref<UIMessageBoardWindow> window, const BoardGetListReqDef& req, Shared<BoardComment> comment);
    int GetMsgID() const { return m_comment ? m_comment->id : 0; }
    const Shared<BoardComment>& Comment() const { return m_comment; }
    Ref<UIMessageBoardReplyPanel> Panel() const { return m_panel; }
    void SetPanel(Ref<UIMessageBoardReplyPanel> panel) { m_panel = std::move(panel); }
    void RefreshLikeShow();
    void RefreshReplyShow();
    void ChangeReplyShow(int delta);
    void OnClickLike();
    void SyncLike();
    void OnClickReply();
    void OnClickMenu();
    /// A reply the player wrote under this comment, or under one of its replies.
    void SendRes(const BoardSendReqDef& req, const BoardSendResDef& res);

    Ref<UIMessageBoardWindow> Window() const { return m_window; }

protected:
    bool InputCallback(const std::string& text) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void InitReply();

    Ref<Icon> iconLike;
    Ref<Label> txtLike, txtReplyCount;
    Ref<Button> btnLike;
    FIELDS(UIMessageBoardComment, iconLike, txtLike, txtReplyCount, btnLike)

    Ref<UIMessageBoardWindow> m_window;
    BoardGetListReqDef m_req;
    Shared<BoardComment> m_comment;
    Ref<UIMessageBoardReplyPanel> m_panel;
    int m_serverLike = 0;
    bool m_waitSyncLike = false;
    DelayHandle m_sync;
};

} // namespace Zandrel
