/*
 * Builds the feedback talk as rows cloned from blueprints into one scrolled list. SetScrollState
 * empties the list and fills it either with the assistant's greeting and help questions or with
 * the stored conversation; tapping a question appends its answer. New rows wait in a queue until
 * the late frame switches them on, by which time their texts are set. The same late frame starts
 * the timer of the closing prompt and requests older messages, which are put in above the existing
 * rows.
 */
#include "game/social/feedback/UIFeedbackViewPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/io/Files.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/texts/ConfigMulFAQ.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/UIHeadPanel.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/social/feedback/FeedbackLogic.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFeedbackTalkRobotItem)
REGISTER_COMPONENT(UIFeedbackTalkPlayerItem)
REGISTER_COMPONENT(UIFeedbackTalkMessageItem)
REGISTER_COMPONENT(UIFeedbackTalkTitleItem)
REGISTER_COMPONENT(UIFeedbackTalkCheckItem)
REGISTER_COMPONENT(UIFeedbackViewPanel)

namespace {

constexpr auto KeyPrefix = "^text";
constexpr float ScrollSeconds = 0.3f;
// Distance kept free below the talk, with and without the send button.
constexpr float ButtonRoom = 165, NoButtonRoom = 30;
constexpr int OwnHead = -2, OwnFrame = -1;
constexpr int DownloadPriority = 255;

// Built-in messages come as text keys and typed ones as plain text, and both take this path:
// "^text_feedback_hi" is looked up, while other text passes through unchanged.
std::string Shown(const std::string& text) {
    return text.starts_with(KeyPrefix) ? Text(text) : text;
}

/// A picture name of the table stays inside the pictures' folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && Files::StaysInside(name);
}

} // namespace

// The rows

void UIFeedbackTalkRobotItem::ShowSpeaker(ERobotType type) {
    const bool staff = type == ERobotType::CustomerService;
    textName->SetText(staff ? "^text_artificial" : "^text_assistant");
    imageHead->SetSprite(
        UIAtlasMgr::Get()->GetSpriteByName(staff ? "head_img_artificial" : "head_img_helper", EAtlasType::Lobby));
}

void UIFeedbackTalkRobotItem::ShowInfo(ERobotType type, const std::string& content) {
    ShowSpeaker(type);
    textContent->SetLiteralText(Shown(content));
    imageFrame->SetActive(false);
}

void UIFeedbackTalkRobotItem::ShowInfo(ERobotType type, const Shared<ConfigMulFAQ>& faq) {
    // Kept because ShowPicture reads the picture's name from it, possibly much later when a
    // download ends. Rows filled from plain text leave it null.
    configMulFAQ = faq;
    ShowSpeaker(type);
    textContent->SetLiteralText(Text(faq->answer));
    imageFrame->SetActive(false);
    if (!IsPlainName(faq->image)) return;
    // One already on the device shows at once; the others come once downloaded.
    if (ShowPicture(true)) return;
    FileSystemMgr::Get()->TestDownloadFile(
        PictureFolder + faq->image, {this, &UIFeedbackTalkRobotItem::OnDownloadFinished}, false, DownloadPriority);
}

// The frame was hidden by ShowInfo and is opened here once there is a sprite to put in it, so a
// missing picture leaves a plain text answer. The first try uses FindSprite, and the one after a
// download uses LoadSprite.
bool UIFeedbackTalkRobotItem::ShowPicture(bool onlyIfPresent) {
    const std::string path = PictureFolder + configMulFAQ->image;
    const Shared<Sprite> sprite = onlyIfPresent ? ResLoader::FindSprite(path) : ResLoader::LoadSprite(path);
    if (!sprite) return false;
    imageFrame->SetActive(true);
    imagePicture->SetSprite(sprite);
    return true;
}

void UIFeedbackTalkRobotItem::OnDownloadFinished(Shared<DownloadFileInfo> file) {
    if (!file || file->status != EResDownloadStatus::Success || !configMulFAQ) return;
    ShowPicture(false);
}

void UIFeedbackTalkPlayerItem::ShowInfo(const std::string& content) {
    textName->SetLiteralText(UserData().m_sNickName);
    textContent->SetLiteralText(Shown(content));
    uiHeadPanel->RefreshHeadIcon(OwnHead, 0);
    uiHeadPanel->RefreshHeadFrame(OwnFrame);
}

void UIFeedbackTalkMessageItem::OnCreated() {
    OwnNode().Get<Button>()->onClick.Add(this, &UIFeedbackTalkMessageItem::OnButtonClick);
}

// A null row stands for the way to write to support: it gets a fixed title here and reports
// WriteToUs instead of an id when tapped.
void UIFeedbackTalkMessageItem::ShowInfo(Shared<ConfigMulFAQ> faq, Action<int> action) {
    faqData = std::move(faq);
    clickAction = std::move(action);
    textTitle->SetText(faqData ? faqData->question : "^text_feedback_quick_q6");
}

void UIFeedbackTalkMessageItem::OnButtonClick() {
    // Calling a copy keeps the callback alive even if it replaces or destroys this row while it
    // runs.
    const Action<int> action = clickAction;
    if (action) action(faqData ? faqData->id : WriteToUs);
}

void UIFeedbackTalkTitleItem::ShowInfo(const std::string& title) {
    textTitle->SetText(title);
}

void UIFeedbackTalkCheckItem::OnCreated() {
    btnEnd->onClick.Add(this, &UIFeedbackTalkCheckItem::OnEndBtnClick);
}

void UIFeedbackTalkCheckItem::OnEndBtnClick() {
    if (const auto window = UI::Get()->FindWindow<UIFeedbackWindow>()) window->ShowWindow(true);
}

// The panel

void UIFeedbackViewPanel::OnCreated() {
    // The blueprints are kept off the screen; ShowNewRows switches on the clones made from them.
    for (const Ref<Node>& blueprint :
         {UIFeedbackTalkRobotItemPref, UIFeedbackTalkPlayerItemPref, UIFeedbackTalkMessageItemPref,
          UIFeedbackTalkCheckItemPref, UIFeedbackTalkTitleItemPref})
        blueprint->SetActive(false);
    sendBtn->onClick.Add(this, [] {
        if (const auto window = UI::Get()->FindWindow<UIFeedbackWindow>()) window->Panel()->MetProblemClick();
    });
}

template <class Row>
Ref<Row> UIFeedbackViewPanel::Add(const Ref<Node>& blueprint) {
    // Filled before it is shown, so that its first layout has its texts.
    const Ref<Node> row = blueprint->Clone(Content);
    m_newRows.push_back(row);
    return row->Get<Row>();
}

void UIFeedbackViewPanel::ShowNewRows() {
    // SetScrollState may have destroyed a row that was still waiting here, hence the test of each
    // reference.
    for (const Ref<Node>& row : m_newRows)
        if (row) row->SetActive(true);
    m_newRows.clear();
}

void UIFeedbackViewPanel::SetScrollState(bool showButton) {
    for (const Ref<Node>& row : Content->Children()) ResLoader::DestroyObjectImmediatly(row);
    if (showButton) {
        // Must come before InitCustomGrids, which turns the empty-list background on when there
        // are no messages; the other way round, this call would hide it again.
        ShowMetProblem(false);
        InitCustomGrids();
    } else {
        HideMetProblem();
        InitAutoGrids();
    }
}

void UIFeedbackViewPanel::ShowMetProblem(bool showBg) {
    sendBtn->SetActive(true);
    talkScroll->OwnNode().SetOffsetMin({0, ButtonRoom});
    noneFbBg->SetActive(showBg);
}

void UIFeedbackViewPanel::HideMetProblem() {
    sendBtn->SetActive(false);
    talkScroll->OwnNode().SetOffsetMin({0, NoButtonRoom});
}

// Rows follow the table: a title for each type, then that type's questions. Without a table the
// greeting stands alone.
void UIFeedbackViewPanel::InitAutoGrids() {
    noneFbBg->SetActive(false);
    Add<UIFeedbackTalkRobotItem>(UIFeedbackTalkRobotItemPref)
        ->ShowInfo(ERobotType::SmartAssistant, "^text_feedback_hi");
    const Shared<ConfigMulFAQList> table = Config::Get()->mul_faq;
    if (!table) return;
    for (const auto& [type, rows] : table->configMulFAQs) {
        Add<UIFeedbackTalkTitleItem>(UIFeedbackTalkTitleItemPref)->ShowInfo(type);
        for (const Shared<ConfigMulFAQ>& row : rows)
            Add<UIFeedbackTalkMessageItem>(UIFeedbackTalkMessageItemPref)
                ->ShowInfo(row, {this, &UIFeedbackViewPanel::OnMessageClick});
    }
}

void UIFeedbackViewPanel::OnMessageClick(int id) {
    LoadMessageQuestion(id);
    if (id == UIFeedbackTalkMessageItem::WriteToUs) {
        ShowMetProblem(false);
    } else {
        HideMetProblem();
        // OnLateFrame starts the prompt's timer when the prompt is allowed and not yet showing, so
        // a further question needs both flags reset to bring the prompt back.
        m_bCheckItemShowing = false;
        m_bCanShowCheckItem = true;
    }
    // Last, since the rows to scroll to have been added by now.
    StartRoutine(MoveToBottom());
}

void UIFeedbackViewPanel::LoadMessageQuestion(int id) {
    if (id == UIFeedbackTalkMessageItem::WriteToUs) {
        Add<UIFeedbackTalkPlayerItem>(UIFeedbackTalkPlayerItemPref)->ShowInfo("^text_feedback_quick_q6");
        Add<UIFeedbackTalkRobotItem>(UIFeedbackTalkRobotItemPref)
            ->ShowInfo(ERobotType::SmartAssistant, "^text_feedback_quick_a6");
        return;
    }
    const Shared<ConfigMulFAQList> table = Config::Get()->mul_faq;
    const Shared<ConfigMulFAQ> row = table ? table->Find(id) : nullptr;
    // An id that the table lacks adds no rows at all, not even the player's question.
    if (!row) return;
    Add<UIFeedbackTalkPlayerItem>(UIFeedbackTalkPlayerItemPref)->ShowInfo(row->question);
    Add<UIFeedbackTalkRobotItem>(UIFeedbackTalkRobotItemPref)->ShowInfo(ERobotType::SmartAssistant, row);
    // Each answer is followed by a row without a question, which offers to write to support.
    Add<UIFeedbackTalkMessageItem>(UIFeedbackTalkMessageItemPref)
        ->ShowInfo(nullptr, {this, &UIFeedbackViewPanel::OnMessageClick});
}

// A message without a reply yet gets the assistant's standard text; otherwise the reply appears
// under the staff's name and head.
Ref<UIFeedbackTalkRobotItem> UIFeedbackViewPanel::AddReply(const FeedbackJson& feedback) {
    const Ref<UIFeedbackTalkRobotItem> reply = Add<UIFeedbackTalkRobotItem>(UIFeedbackTalkRobotItemPref);
    if (feedback.replyContent.empty())
        reply->ShowInfo(ERobotType::SmartAssistant, "^text_feedback_quick_a5");
    else
        reply->ShowInfo(ERobotType::CustomerService, feedback.replyContent);
    return reply;
}

// The sort works in place on a shared list, so its other holders see the new order too. An empty
// list returns early and arms no closing prompt.
void UIFeedbackViewPanel::InitCustomGrids() {
    if (!m_listFbJson || m_listFbJson->empty()) return noneFbBg->SetActive(true);
    // Dates compare as texts, as the service's have always been ordered.
    std::stable_sort(m_listFbJson->begin(), m_listFbJson->end(),
                     [](const FeedbackJson& a, const FeedbackJson& b) { return a.messageDate < b.messageDate; });
    // Oldest first, so the newest message ends up at the bottom, where the talk then scrolls.
    for (const FeedbackJson& feedback : *m_listFbJson) InitGrid(feedback);
    StartRoutine(MoveToBottom());
    m_bCheckItemShowing = false;
    m_bCanShowCheckItem = true;
}

void UIFeedbackViewPanel::InitGrid(const FeedbackJson& feedback) {
    Add<UIFeedbackTalkPlayerItem>(UIFeedbackTalkPlayerItemPref)->ShowInfo(feedback.messageContent);
    AddReply(feedback);
}

// Each row is moved to the very top, so the reply goes first and the player's message then lands
// above it.
void UIFeedbackViewPanel::InitGrid2(const FeedbackJson& feedback) {
    AddReply(feedback)->OwnNode().SetAsFirstSibling();
    const Ref<UIFeedbackTalkPlayerItem> player = Add<UIFeedbackTalkPlayerItem>(UIFeedbackTalkPlayerItemPref);
    player->ShowInfo(feedback.messageContent);
    player->OwnNode().SetAsFirstSibling();
}

void UIFeedbackViewPanel::OnLateFrame() {
    ShowNewRows();
    // Stopping the previous timer makes the wait count from the latest question. Clearing the flag
    // keeps the following frames from starting it again.
    if (m_bCanShowCheckItem && !m_bCheckItemShowing) {
        m_corCheck.Stop();
        m_corCheck = StartRoutine(AskEndConversation());
        m_bCanShowCheckItem = false;
    }
    // The position is 1 at the top and 0 at the bottom, so 1.1 is reached by pulling beyond the
    // top. The two flags hold back a request while one is under way or once an empty page has
    // come.
    if (talkScroll->VerticalPosition() <= PullPastTop || m_bLoading || m_bLoadingOver) return;
    const auto logic = LogicMgr::Get()->m_FeedbackLogic;
    m_bLoading = true;
    logic->ReqGetFeedbackList(logic->m_page + 1, logic->m_count, {},
                              {this, &UIFeedbackViewPanel::OnGetFeedbackListRes});
}

void UIFeedbackViewPanel::OnGetFeedbackListRes(const GetFeedbackListResDef& res) {
    if (res.code != 0) return;
    if (res.fbList.empty()) {
        m_bLoadingOver = true;
        return;
    }
    List<FeedbackJson> page = res.fbList;
    // Newest first, the reverse of InitCustomGrids, because rows go in at the top: days 3 and 2
    // inserted in that order leave day 2 above day 3.
    std::stable_sort(page.begin(), page.end(),
                     [](const FeedbackJson& a, const FeedbackJson& b) { return a.messageDate > b.messageDate; });
    for (const FeedbackJson& feedback : page) InitGrid2(feedback);
    // Leaves the pulled position before m_bLoading is cleared; otherwise the next late frame could
    // ask for another page at once.
    talkScroll->SetVerticalPosition(0.5f);
    m_bLoading = false;
}

void UIFeedbackViewPanel::OnDeactivated() {
    m_bLoading = false;
    m_bLoadingOver = false;
}

Routine UIFeedbackViewPanel::MoveToBottom() {
    // Rows added in this frame are switched on in OnLateFrame, so scrolling waits until they count
    // towards the height.
    co_await EndOfFrame();
    Tweens::ScrollY(talkScroll, 0, ScrollSeconds);
}

Routine UIFeedbackViewPanel::AskEndConversation() {
    co_await Seconds(EndPromptSeconds);
    // A player who has scrolled up to read is not interrupted: at 0.05 the prompt comes, at 0.4 it
    // does not. It then stays away until a question or a reload arms it again.
    if (talkScroll->VerticalPosition() >= AtBottom) co_return;
    Add<UIFeedbackTalkCheckItem>(UIFeedbackTalkCheckItemPref);
    StartRoutine(MoveToBottom());
    m_bCheckItemShowing = true;
}

} // namespace Zandrel
