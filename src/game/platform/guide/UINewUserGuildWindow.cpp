/*
 * Walks a new player through the rows of a table, one step at a time. After the intro,
 * UpdateCommand picks the next row and starts the routine for its kind; a tap, or the end of the
 * analysis, calls it again until a book opens or EndGuide runs. The current row is shared by
 * nearly all methods, so it is set before any of them start. Two animation flags decide whether a
 * tap is ignored, finishes the running line or moves on, and a third makes the ticked answer count
 * only when a question is being left.
 */
#include "game/platform/guide/UINewUserGuildWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/gfx/Sprite.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/lobby/ConfigNewUserGuild.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/SoundManager.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/platform/FootPrint.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/TATools.h"
#include "game/platform/guide/UINewUserGuildOptionItem.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/resources/ResLoader.h"
#include "game/shop/GuildLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto LobbyWindow = "UILobbyWindow";
constexpr float IntroSceneMargin = 100, IntroScenePos = 100, IntroRolePos = 324;
constexpr float SideStep = 10;
constexpr float OptionRowHeight = 120, OptionPanelBase = 350;
// The percentage at which each analysis line stops; lines past the fifth share the last target.
constexpr std::array AnalysisTargets{10, 30, 45, 75, 100};
constexpr float LineGap = 20;
/// The guide stands this far above the bottom edge (her template's margin), and keeps her head this far below the top.
constexpr float RoleFoot = 180, RoleHeadroom = 60;
/// As the template places them: the question's top margin, and how far the answers' centre lies below the screen's.
constexpr float QuestionTop = 200, OptionPanelDrop = 80;
constexpr auto QuestionDecoPlay = "play", QuestionDecoIdle = "idle";
/// The analysis keeps its last line this far above the bottom edge, and its title at least this far below the top.
constexpr float AnalysisFoot = 40, AnalysisLeastTop = 60;

// The table may mark a field as unused with "0" as well as by leaving it empty.
bool IsSet(const std::string& value) {
    return !value.empty() && value != "0";
}

} // namespace

REGISTER_COMPONENT(UINewUserGuildWindow)

void UINewUserGuildWindow::OnCreated() {
    UIWindow::OnCreated();
    chatContinue->onClick.Add(this, &UINewUserGuildWindow::OnClickContinue);
    continueBtn->onClick.Add(this, &UINewUserGuildWindow::OnClickContinueBtn);
    // The typing effect sits on the same node as the chat label.
    chatTyping = chatText->GetNode()->Get<TextAnimation>();
    m_option->SetActive(false);
    progressItem->SetActive(false);
    progressPanel->SetActive(false);
    // The template stays hidden and is only cloned; its height sets the spacing of the analysis
    // lines.
    processItemHeight = progressItem->Size().y;
    guildCommandList = Config::Get()->new_user_guild->values();
}

void UINewUserGuildWindow::OnStarted() {
    UIWindow::OnStarted();
    const Vec2 screen = GetNode()->Size();
    // The scale is 1 on a 16:9 portrait screen and grows with taller ones: 1080 by 2400 gives 2.22
    // / 1.78, or 1.25. A width of zero is skipped because it is the divisor.
    if (screen.x > 0) imgScene->GetNode()->SetLocalScale((screen.y / screen.x) / (16.f / 9.f));
    // On a short screen she stands smaller, so that her face is not cut off at the top.
    if (const float tall = role->Size().y; tall > 0)
        role->SetLocalScale(std::min(1.f, (screen.y - RoleFoot - RoleHeadroom) / tall));
    chatBubble->SetAlpha(0);
    questionBubble->SetAlpha(0);
    hint->SetActive(false);
    optionPanel->SetActive(false);
    bottomArea->SetActive(false);
    ShowLobby(false);
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_909);
    StartRoutine(Intro());
}

// The first step starts about three seconds in: one second of rest, 1.5 for the scene's slide and
// half a second for the character. The chat button stays hidden meanwhile, so that a tap cannot
// start the first step early.
Routine UINewUserGuildWindow::Intro() {
    const Ref<Node> scene = imgScene->GetNode();
    Vec2 at = scene->AnchoredPosition();
    scene->SetAnchoredPosition({scene->Size().x + IntroSceneMargin, at.y});
    chatContinue->SetActive(false);
    co_await Seconds(1);
    Tweens::SlideX(scene, IntroScenePos, 1.5f);
    co_await Seconds(1.5f);
    MoveRole(IntroRolePos, 0.5f);
    co_await Seconds(0.5f);
    chatContinue->SetActive(true);
    UpdateCommand();
}

// Chooses the next row and starts it. An answer's jump goes before the row's own: if the one
// ticked answer has jumpId 7 and the row has 5, row 7 follows; with two answers ticked it is row
// 5. If both are 0, or no row has that id, the guide ends.
void UINewUserGuildWindow::UpdateCommand() {
    if (guildCommandList.empty()) return EndGuide();
    Shared<ConfigNewUserGuild> next;
    // The first call takes the first row whatever its id; later calls follow the jumps of the
    // current one.
    if (!std::exchange(m_begun, true)) {
        next = guildCommandList.front();
    } else {
        if (!curGuildCommand) return EndGuide();
        lastGuildCommand = curGuildCommand;
        // Only an answer, and only the one answer chosen, picks the way out of a question.
        int jump = 0;
        // The flag is cleared as it is read. The slots keep their ticks after the question, and
        // without this a later chat would jump by that old answer again.
        if (std::exchange(m_leavingQuestion, false)) {
            const auto chosen = guildOptionItemList.Filter(
                [](const Ref<UINewUserGuildOptionItem>& slot) { return slot->GetNode()->IsActive() && slot->select; });
            if (chosen.Count() == 1) jump = chosen[0]->config.jumpId;
        }
        if (jump == 0 && curGuildCommand->jumpId == 0) return EndGuide();
        const int id = jump != 0 ? jump : curGuildCommand->jumpId;
        next = guildCommandList.Find([id](const Shared<ConfigNewUserGuild>& row) { return row->id == id; });
    }
    if (!next) return EndGuide();
    // Set before anything starts, since EnterBook, the routines and SetBottom all read the row
    // from here.
    curGuildCommand = next;

    if (next->GetGuildType() == GuildType::Book) return EnterBook();
    // A row without music leaves the earlier track playing.
    if (IsSet(next->bgm)) PlayMusic(next->bgm);
    // This goes before the row's type, so a row marked this way shows the analysis even if it is
    // typed as a chat or a question.
    if (next->personalProgress == 1) {
        StartRoutine(AnalysisRoutine());
        return;
    }
    if (next->GetGuildType() == GuildType::Chat) {
        // The handle is kept so that OnClickContinue can cut this routine short.
        m_chatRoutine = StartRoutine(ChatRoutine());
    } else {
        // Set as the question opens and used up by the next call, which is the one that leaves it.
        m_leavingQuestion = true;
        StartRoutine(QuestionRoutine());
    }
    SetBottom();
    RefreshSelection({});
    if (IsSet(next->roleModel)) SetRoleSkin(next->roleModel);
}

// A question hides the chat button, so only the continue button leads on, and RefreshSelection
// shows that one once an answer is ticked.
void UINewUserGuildWindow::SetBottom() {
    const bool question = curGuildCommand->GetGuildType() == GuildType::Option;
    bottomArea->SetActive(question);
    if (!question) return;
    chatContinue->SetActive(false);
    hint->SetActive(true);
    continueBtn->SetActive(false);
}

// Brings in one spoken line: clears away a question that is still up, moves the character to her
// place, fits the bubble and types the text. OnClickContinue repeats the final steps when it cuts
// this short, so a change to the end state here belongs there too.
Routine UINewUserGuildWindow::ChatRoutine() {
    chatContinue->SetActive(false);
    isChatAniming = true;
    questionDeco->SetActive(false);
    if (optionPanel->GetNode()->IsActive()) {
        // Her reaction to the answer goes with the question, or she would speak from two boxes at once.
        Tweens::Fade(optionPanel, 0, 0.5f);
        Tweens::Fade(questionBubble, 0, 0.5f);
        Tweens::Fade(bottomArea, 0, 0.5f);
        co_await Seconds(0.5f);
        optionPanel->SetActive(false);
    }
    chatText->SetText(Text(curGuildCommand->chat));
    chatName->SetText(Text(curGuildCommand->title));
    // Scaled to nothing rather than deactivated: the text stays out of sight while the bubble is
    // measured from it and grows.
    chatText->GetNode()->SetLocalScale(0);
    co_await NextFrame();
    // The wait is spent only when she has to move. From 358 to 258 is 100, well over the 10
    // allowed, so she slides; after another chat she already stands there.
    if (std::abs(role->AnchoredPosition().x - roleLeftPos) > SideStep) {
        MoveRole(roleLeftPos, 0.7f);
        co_await Seconds(0.7f);
    }
    if (chatBubble->Alpha() < 1) Tweens::Fade(chatBubble, 1, 0.2f);
    FitBubble(chatBg, chatText, 300, 350, 0.4f);
    co_await Seconds(0.5f);
    // The button comes before the typing, while isChatAniming is still true, so a tap in this
    // stretch completes the line instead of leaving it.
    chatContinue->SetActive(true);
    chatTyping->StopAll(false);
    chatText->GetNode()->SetLocalScale(1);
    chatTyping->Play("TypeWriter");
    co_await NextFrame();
    co_await Seconds(1.5f);
    isChatAniming = false;
}

// Taps are ignored until the answers have faded in, because OnClickContinue returns while
// isOptionAniming is set.
Routine UINewUserGuildWindow::QuestionRoutine() {
    isOptionAniming = true;
    MoveRole(roleRightPos, 0.3f);
    questionText->SetText(IsSet(curGuildCommand->chat) ? Text(curGuildCommand->chat) : "");
    questionName->SetText(Text(curGuildCommand->title));
    co_await NextFrame();
    if (chatBubble->Alpha() > 0) {
        Tweens::Fade(chatBubble, 0, 0.2f);
        co_await Seconds(0.2f);
    }
    // The flourish is what moves while she thinks of the question.
    questionDeco->SetActive(true);
    if (questionDeco->HasSkeleton()) {
        questionDeco->Play(QuestionDecoPlay);
        questionDeco->Tracks().Queue(0, QuestionDecoIdle, true);
    }
    co_await Seconds(0.8f);
    if (IsSet(curGuildCommand->chat)) {
        Tweens::Fade(questionBubble, 1, 0.2f);
        FitBubble(questionBg, questionText, 100, 380, 0);
    }
    // The order matters: PlaceOptionsUnderQuestion reads the height FitBubble gave the question
    // and the height BuildOptions gives the answers' background. The bubble is fitted with zero
    // seconds for this reason, as a tween would still show the old height.
    BuildOptions();
    PlaceOptionsUnderQuestion(IsSet(curGuildCommand->chat));
    optionPanel->SetActive(true);
    optionPanel->SetAlpha(0);
    bottomArea->SetAlpha(0);
    Tweens::Fade(optionPanel, 1, 0.2f);
    Tweens::Fade(bottomArea, 1, 0.2f);
    co_await Seconds(0.2f);
    isOptionAniming = false;
}

// The height is the text's, rounded down, plus a margin, but not below the least. With 300 and
// 350, a text 120.6 high gives 420 and one 30 high gives 350. Zero seconds sets the size at once.
void UINewUserGuildWindow::FitBubble(const Ref<Node>& background, const Ref<Label>& text, float extra, float least,
                                     float seconds) {
    const float height = std::max(std::floor(text->PreferredHeight()) + extra, least);
    const Vec2 size{background->SizeDelta().x, height};
    if (seconds <= 0) return background->SetSizeDelta(size);
    Tweens::SizeDelta(background, size, seconds).Ease(EEase::OutBounce);
}

// On a screen 1920 high with a question of 380, the answers may start at 200 + 380 + 20 = 600. A
// panel 1000 high centred at 1040 would start at 540, so it moves. With a background of 1190 and a
// bottom area of 300, the scale is 1020 / 1190, about 0.86, and the centre is 600 + 500 * 0.86,
// about 1029.
void UINewUserGuildWindow::PlaceOptionsUnderQuestion(bool withQuestion) {
    const Ref<Node> panel = optionPanel->GetNode();
    const float screen = GetNode()->Size().y, half = panel->Size().y / 2, tall = optionBg->SizeDelta().y;
    const float top = QuestionTop + (withQuestion ? questionBg->SizeDelta().y + LineGap : 0);
    const float bottom = screen - bottomArea->GetNode()->Size().y;
    // Distances from the top edge; the panel scales about its centre, and its answers fill it from the top.
    float scale = 1, centre = screen / 2 + OptionPanelDrop;
    if (centre - half < top && tall > 0) {
        scale = std::min(1.f, (bottom - top) / tall);
        centre = top + half * scale;
    }
    panel->SetLocalScale(scale);
    // The centre was measured downwards from the top edge, while the anchored position counts
    // upwards from the middle of the screen, hence the subtraction.
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, screen / 2 - centre});
}

// Needs the lines already laid out, as it compares their real rectangles with the screen's. If the
// last line needs 140 of lift but the title has room for only 100, the column rises by 100.
void UINewUserGuildWindow::KeepAnalysisOnScreen(int lineCount) {
    if (lineCount <= 0 || lineCount > guildProgressItemList.Count()) return;
    const Ref<Node> column = progressList->Parent();
    const Rect screen = GetNode()->WorldRect();
    const Rect title = column->WorldRect();
    const Rect last = guildProgressItemList[lineCount - 1]->GetNode()->WorldRect();
    // World units per canvas unit, so that the distances below can be added to an anchored
    // position. The lower bound of 1 keeps the divisor from being zero.
    const float unit = screen.Width() / std::max(1.f, GetNode()->Size().x);
    // World y grows upwards.
    const float below = (screen.min.y - last.min.y) / unit + AnalysisFoot;
    const float room = (screen.max.y - title.max.y) / unit - AnalysisLeastTop;
    if (below <= 0 || room <= 0) return;
    const Vec2 at = column->AnchoredPosition();
    column->SetAnchoredPosition({at.x, at.y + std::min(below, room)});
}

// Slots are reused from question to question and cloned only when there are too few. All are
// hidden first, so a question with three answers after one with five leaves two slots hidden.
void UINewUserGuildWindow::BuildOptions() {
    for (const Ref<UINewUserGuildOptionItem>& slot : guildOptionItemList) slot->GetNode()->SetActive(false);
    const List<OptionItem>& options = curGuildCommand->GetOptionList();
    optionTitle->SetText(Text(curGuildCommand->optionTittle));
    for (int i = 0; i < options.Count(); ++i) {
        if (i >= guildOptionItemList.Count())
            guildOptionItemList.push_back(m_option->Clone(optionList)->Get<UINewUserGuildOptionItem>());
        const Ref<UINewUserGuildOptionItem>& slot = guildOptionItemList[i];
        slot->SetConfig(options[i], {this, &UINewUserGuildWindow::OnOptionClicked});
        // Every question starts with nothing chosen.
        slot->SetSelected(false);
        slot->GetNode()->SetActive(true);
    }
    // Three answers give 3 * 120 + 350 = 710.
    optionBg->SetSizeDelta({optionBg->SizeDelta().x, options.Count() * OptionRowHeight + OptionPanelBase});
    RefreshSelection({});
}

void UINewUserGuildWindow::OnOptionClicked(const Ref<UINewUserGuildOptionItem>& slot) {
    RefreshSelection(slot);
}

// Hidden slots may still carry a tick from an earlier question, so only visible ones count.
void UINewUserGuildWindow::RefreshSelection(const Ref<UINewUserGuildOptionItem>& tapped) {
    if (!curGuildCommand) return;
    const auto shown = [](const Ref<UINewUserGuildOptionItem>& slot) { return slot->GetNode()->IsActive(); };
    const auto selected = [&](const Ref<UINewUserGuildOptionItem>& slot) { return shown(slot) && slot->select; };
    // A limit of zero or less in the table counts as one answer.
    const int most = std::max(1, curGuildCommand->maxChoose);
    // Only a fresh tick can exceed the limit, and it then clears every other one. With a limit of
    // 1, ticking B unticks A, which works as a single choice.
    if (tapped && tapped->select && guildOptionItemList.Filter(selected).Count() > most) {
        for (const Ref<UINewUserGuildOptionItem>& other : guildOptionItemList)
            if (other != tapped && selected(other)) {
                other->SetSelected(false);
                ShowReaction(other);
            }
    }
    const int count = guildOptionItemList.Filter(selected).Count();
    optionCount->SetText(Format("{0}/{1}", count, most));
    hint->SetActive(count == 0 && curGuildCommand->GetGuildType() == GuildType::Option);
    countBg->SetSprite(Sprite::Find(count == 0 ? "ui_kit/beginner_guide_yeqian1" : "ui_kit/beginner_guide_yeqian2"));
    continueBtn->SetActive(count > 0);
    // Shown last, so that the tapped answer's reaction replaces those of the answers just
    // unticked.
    if (tapped) ShowReaction(tapped);
}

// The reaction takes over the question's own bubble, so an answer without one fades the bubble out
// along with whatever it said.
void UINewUserGuildWindow::ShowReaction(const Ref<UINewUserGuildOptionItem>& slot) {
    if (slot->config.optionChat.empty()) {
        Tweens::Fade(questionBubble, 0, 0.2f);
        return;
    }
    questionText->SetText(Text(slot->config.optionChat));
    FitBubble(questionBg, questionText, 100, 380, 0);
    Tweens::Fade(questionBubble, 1, 0.2f);
}

// A tap has three outcomes: ignored while a question comes in, finishing the line while a chat
// comes in, and otherwise the next step.
void UINewUserGuildWindow::OnClickContinue() {
    if (isOptionAniming) return;
    if (isChatAniming) {
        // Stopped before the rest, or the routine would wake later and start the typing again over
        // the finished line.
        m_chatRoutine.Stop();
        chatTyping->StopAll(false);
        Tweens::Kill(chatBg, true);
        Tweens::Kill(chatBubble, true);
        chatBubble->SetAlpha(1);
        chatText->GetNode()->SetLocalScale(1);
        chatContinue->SetActive(true);
        isChatAniming = false;
        return;
    }
    UpdateCommand();
}

// Answers whose keys end in "_2" and "_4" are stored as 2 and 4. The step itself goes through
// OnClickContinue, so the same guard against early taps applies.
void UINewUserGuildWindow::OnClickContinueBtn() {
    // Taken before the next step reuses the slots.
    List<int> answers;
    for (const Ref<UINewUserGuildOptionItem>& slot : guildOptionItemList)
        if (slot->GetNode()->IsActive() && slot->select) answers.push_back(slot->Number());
    OnClickContinue();
    LogicMgr::Get()->m_guildLogic->m_selectItem = answers;
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_910);
}

// Runs without taps: lays out the lines, plays them one after another while the percentage climbs,
// then starts the next step by itself. The panel fades only after that, so the next step begins
// underneath it.
Routine UINewUserGuildWindow::AnalysisRoutine() {
    questionDeco->SetActive(false);
    progressPanel->SetActive(true);
    progressPanel->SetAlpha(0);
    blur->SetActive(true);
    heartGroup->SetAlpha(1);
    Tweens::Fade(progressPanel, 0.999f, 0.5f);
    chatContinue->SetActive(false);
    bottomArea->SetActive(false);
    Tweens::Fade(optionPanel, 0, 0.5f);
    Tweens::Fade(questionBubble, 0, 0.5f);
    Tweens::Fade(chatBubble, 0, 0.5f);
    const List<std::string> lines = LogicMgr::Get()->m_guildLogic->GetFakeAnalyticsList();
    for (int i = 0; i < lines.Count(); ++i) {
        if (i >= guildProgressItemList.Count())
            guildProgressItemList.push_back(progressItem->Clone(progressList)->Get<UINewUserGuildProgressItem>());
        const Ref<UINewUserGuildProgressItem>& line = guildProgressItemList[i];
        line->GetNode()->SetActive(true);
        line->SetText(lines[i]);
        // Lines are stacked downwards by the template's height plus the gap: at a height of 60
        // they sit at 0, -80 and -160.
        line->GetNode()->SetLocalPosition({0, -(processItemHeight + LineGap) * i, 0});
    }
    // The new lines get a frame to be laid out before their rectangles are read.
    co_await NextFrame();
    KeepAnalysisOnScreen(lines.Count());
    int percent = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        const int target = AnalysisTargets[std::min<int>(i, AnalysisTargets.size() - 1)];
        guildProgressItemList[i]->Play();
        // The percentage rises by one each frame up to the target, and the line must also finish
        // its own animation. Whichever takes longer holds back the next line: from 10 to 30 takes
        // 20 frames, and the figure then rests until the tick is in.
        while (percent < target || !guildProgressItemList[i]->isFinish) {
            if (percent < target) ++percent;
            percentText->SetText(Concat(percent, "%"));
            heartMeter->SetValueWithoutNotify(percent / 100.f);
            co_await NextFrame();
        }
    }
    // The question's panel faded as the analysis began: gone, it keeps the line after it from waiting for its fade.
    optionPanel->SetActive(false);
    UpdateCommand();
    blur->SetActive(false);
    // A chat that is still bringing its line in offers the tap itself, once its bubble has come.
    Tweens::Fade(progressPanel, 0, 0.8f).OnComplete({this, [this] {
                                                         progressPanel->SetActive(false);
                                                         if (curGuildCommand &&
                                                             curGuildCommand->GetGuildType() == GuildType::Chat &&
                                                             !isChatAniming)
                                                             chatContinue->SetActive(true);
                                                     }});
    Tweens::Fade(heartGroup, 0, 0.5f);
}

// A book number stored from a deep link goes before the row's own book.
void UINewUserGuildWindow::EnterBook() {
    const int deepLinkBook = ISavedPrefs::GetInt(NativeReceiver::DeepLinkBookKey, 0, false);
    if (deepLinkBook < 1)
        return BookData().GetLocalBookAndServerBookByBigid(curGuildCommand->bookId,
                                                           {this, &UINewUserGuildWindow::OnGuideBook});
    BookData().GetLocalBookAndServerBookByBigid(deepLinkBook, {this, &UINewUserGuildWindow::OnDeepLinkBook});
    TATools::SendUserDeepLinkBookId(deepLinkBook);
    // Used once: the stored number is reset, so entering a book again takes the row's own.
    ISavedPrefs::SetInt(NativeReceiver::DeepLinkBookKey, 0, false);
}

// A missing book or one without chapters cannot be opened, so the guide ends in the lobby instead.
void UINewUserGuildWindow::OnGuideBook(Shared<DataOfficialBook> book) {
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_911);
    if (!book || book->m_iChapterCount <= 0) return EndGuide();
    // The edition opened, as its reading's log names it.
    const auto exposure = BookExposureData::On(EBookLinkPage::NewbieInto, book->m_iId);
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, exposure, "new_user_single", ETicketType::Normal);
    StopMusic();
    ShowLobby(true);
    Hide();
    TATools::SendOpenChapter(book->m_sName, book->m_iId, BookData().GetCurChapterIdById(book->m_iId), 1,
                             book->GetDayPassSource(), "guild");
}

// Makes the same check as OnGuideBook, but the exposure and the logs name the deep link as the
// source.
void UINewUserGuildWindow::OnDeepLinkBook(Shared<DataOfficialBook> book) {
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_911);
    if (!book || book->m_iChapterCount <= 0) return EndGuide();
    const auto exposure = BookExposureData::On(EBookLinkPage::DeepLink, book->m_iId);
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, exposure, "new_user_deep", ETicketType::Normal);
    TATools::SendOpenChapter(book->m_sName, book->m_iId, BookData().GetCurChapterIdById(book->m_iId), 1,
                             book->GetDayPassSource(), "deep_link");
}

// The shared way out when no step or no readable book follows. Routines are stopped so that none
// goes on working on the hidden window.
void UINewUserGuildWindow::EndGuide() {
    Log::Warning("The guide has no next step; the lobby takes over");
    StopAllRoutines();
    StopMusic();
    ShowLobby(true);
    Hide();
}

// A picture that cannot be loaded leaves the current one in place.
void UINewUserGuildWindow::SetRoleSkin(const std::string& skin) {
    if (const Shared<Texture> picture = ResLoader::LoadTexture(Concat("Guide/role_", skin)))
        imgRole->SetTexture(picture);
}

void UINewUserGuildWindow::MoveRole(float x, float seconds) {
    Tweens::SlideX(role, x, seconds).Ease(EEase::OutCubic);
}

// The clip is checked before the source is touched, so a missing one leaves the current track
// playing.
void UINewUserGuildWindow::PlayMusic(const std::string& name) {
    const Ref<SoundManager> sound = SoundManager::Get();
    const Shared<AudioClip> clip = ResLoader::LoadAudioClip(Concat("Guide/", name));
    if (!sound || !clip) return;
    const Ref<AudioSource> source = sound->m_music->GetAudioSource();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

// The source belongs to the sound manager, so this stops whatever it is playing, not only a track
// started here.
void UINewUserGuildWindow::StopMusic() {
    if (const Ref<SoundManager> sound = SoundManager::Get()) sound->m_music->GetAudioSource()->Stop();
}

// Does nothing when there is no lobby window to be found.
void UINewUserGuildWindow::ShowLobby(bool visible) {
    const Ref<UIWindow> lobby = UI::Get()->FindWindow(LobbyWindow);
    if (!lobby) return;
    visible ? lobby->Show() : lobby->Hide();
}

} // namespace Zandrel
