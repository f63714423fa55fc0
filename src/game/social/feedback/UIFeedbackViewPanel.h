#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/social/MailRecords.h"

namespace Engine {
class Button;
class Image;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

struct ConfigMulFAQ;
class DownloadFileInfo;
class UIHeadPanel;

enum class ERobotType { SmartAssistant = 0, CustomerService = 1 };

/// A message of the assistant or of the support staff, with the picture of a help answer when it has one.
class UIFeedbackTalkRobotItem : public Component {
public:
    static constexpr auto PictureFolder = "lobby/common/ui_image/";

    void ShowInfo(ERobotType type, const std::string& content);
    void ShowInfo(ERobotType type, const Shared<ConfigMulFAQ>& faq);

private:
    void ShowSpeaker(ERobotType type);
    bool ShowPicture(bool onlyIfPresent);
    void OnDownloadFinished(Shared<DownloadFileInfo> file);

    Ref<Label> textName, textContent;
    Ref<Image> imageHead, imagePicture;
    Ref<Node> imageFrame;
    FIELDS(UIFeedbackTalkRobotItem, textName, textContent, imageHead, imagePicture, imageFrame)

    Shared<ConfigMulFAQ> configMulFAQ;
};

/// A message of the player, under the player's own head.
class UIFeedbackTalkPlayerItem : public Component {
public:
    void ShowInfo(const std::string& content);

private:
    Ref<Label> textName, textContent;
    Ref<UIHeadPanel> uiHeadPanel;
    FIELDS(UIFeedbackTalkPlayerItem, textName, textContent, uiHeadPanel)
};

/// A question to tap: a help row's, or with none the way to write to support.
class UIFeedbackTalkMessageItem : public Component {
public:
    static constexpr int WriteToUs = -1;

    void ShowInfo(Shared<ConfigMulFAQ> faq, Action<int> action);
    void OnButtonClick();

private:
    void OnCreated() override;

    Ref<Label> textTitle;
    FIELDS(UIFeedbackTalkMessageItem, textTitle)

    Shared<ConfigMulFAQ> faqData;
    Action<int> clickAction;
};

class UIFeedbackTalkTitleItem : public Component {
public:
    void ShowInfo(const std::string& title);

private:
    Ref<Label> textTitle;
    FIELDS(UIFeedbackTalkTitleItem, textTitle)
};

/// Asks whether the conversation may end; its button starts over with the assistant.
class UIFeedbackTalkCheckItem : public Component {
public:
    void OnEndBtnClick();

private:
    void OnCreated() override;

    Ref<Button> btnEnd;
    FIELDS(UIFeedbackTalkCheckItem, btnEnd)
};

/// The feedback tab's talk: the assistant with the help questions, or the player's messages with the staff's replies,
/// the older pages coming when the talk is pulled past its top.
class UIFeedbackViewPanel : public Component {
public:
    static constexpr float EndPromptSeconds = 3;
    static constexpr float PullPastTop = 1.1f, AtBottom = 0.1f;

    void SetScrollState(bool showButton);
    void ShowMetProblem(bool showBg);
    void HideMetProblem();
    void OnMessageClick(int id);
    void OnGetFeedbackListRes(const GetFeedbackListResDef& res);

    Shared<List<FeedbackJson>> m_listFbJson;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;
    void InitAutoGrids();
    void InitCustomGrids();
    void InitGrid(const FeedbackJson& feedback);
    void InitGrid2(const FeedbackJson& feedback);
    void LoadMessageQuestion(int id);
    template <class Row>
    Ref<Row> Add(const Ref<Node>& blueprint);
    void ShowNewRows();
    Ref<UIFeedbackTalkRobotItem> AddReply(const FeedbackJson& feedback);
    Routine MoveToBottom();
    Routine AskEndConversation();

    Ref<ScrollView> talkScroll;
    Ref<Button> sendBtn;
    Ref<Node> noneFbBg, Content;
    Ref<Node> UIFeedbackTalkRobotItemPref, UIFeedbackTalkPlayerItemPref, UIFeedbackTalkMessageItemPref,
        UIFeedbackTalkCheckItemPref, UIFeedbackTalkTitleItemPref;
    FIELDS(UIFeedbackViewPanel, talkScroll, sendBtn, noneFbBg, Content, UIFeedbackTalkRobotItemPref,
           UIFeedbackTalkPlayerItemPref, UIFeedbackTalkMessageItemPref, UIFeedbackTalkCheckItemPref,
           UIFeedbackTalkTitleItemPref)

    bool m_bCheckItemShowing = false;
    bool m_bCanShowCheckItem = false;
    bool m_bLoading = false;
    bool m_bLoadingOver = false;
    RoutineHandle m_corCheck;
    List<Ref<Node>> m_newRows;
};

} // namespace Zandrel
