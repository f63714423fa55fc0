/*
 * Shows one banner at a time and lets the skeleton's events drive it. Both ShowWindow overloads
 * load an entry into the members, show the window, fill the widgets and start the "in" clip.
 * OnSpineEvent then fades the parts in, holds the banner, plays "out" and at "play_over" loads the
 * next entry or hides. The list is borrowed through a pointer, so it has to outlive the playback,
 * and a null pointer stands for a single entry.
 */
#include "game/activities/prompt/UIBookTaskProgressPromptWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {
namespace {

constexpr float FadeInSeconds = 0.5f, FadeOutSeconds = 0.25f;
/// How long a banner stays up once its clip has settled.
constexpr float ReadSeconds = 3;

// Dropping the tracks along with the pose keeps a clip that was cut short from running on into the
// next one.
void Restart(SkeletonGraphic& spine) {
    if (!spine.HasSkeleton()) return;
    spine.GetSkeleton().SetToSetupPose();
    spine.Tracks().ClearAll();
}

} // namespace

REGISTER_COMPONENT(UIBookTaskProgressPromptWindow)

void UIBookTaskProgressPromptWindow::OnCreated() {
    UIWindow::OnCreated();
    if (mainSpine->HasSkeleton()) mainSpine->Tracks().OnEvent.Add(this, &UIBookTaskProgressPromptWindow::OnSpineEvent);
}

void UIBookTaskProgressPromptWindow::OnDeactivated() {
    // A wait still pending would play "out" on a window that is no longer active.
    m_leave.Stop();
    UIWindow::OnDeactivated();
}

void UIBookTaskProgressPromptWindow::ShowWindow(ETaskPromptType type, const std::string& taskContent, int progress,
                                                int taskNeed) {
    // Without a list, "play_over" goes straight to Hide after this one banner.
    mPlayList = nullptr;
    mPlayIndex = 0;
    Load({.type = type, .taskContent = taskContent, .progress = progress, .taskNeed = taskNeed});
    Show();
    Refresh();
    PlayIn();
}

void UIBookTaskProgressPromptWindow::ShowWindow(List<Shared<BookTaskProgress>>& list) {
    if (list.empty()) return;
    mPlayList = &list;
    mPlayIndex = 0;
    Load(*list[0]);
    Show();
    Refresh();
    PlayIn();
}

void UIBookTaskProgressPromptWindow::Load(const BookTaskProgress& entry) {
    mType = entry.type;
    mTaskContent = entry.taskContent;
    mProgress = entry.progress;
    mTaskNeed = entry.taskNeed;
}

void UIBookTaskProgressPromptWindow::Refresh() {
    // The type serves as a row index, so a value outside the table takes the nearest row: 5 reads
    // row 2.
    const auto& [icon, title] = BOOK_TASK_PROGRESS_PROMPT_RES_NAME[std::clamp(int(mType), 0, 2)];
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(icon, EAtlasType::Lobby));
    imgTitle->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(title, EAtlasType::MulLanguage));
    labTaskContent->SetText(mTaskContent);
    labProgress->SetText(Concat(mProgress, "/", mTaskNeed));
    // A target of 0 or less counts as full and avoids the division. Otherwise 3 of 4 gives 0.75,
    // and 6 of 4 is capped at 1.
    const float share = mTaskNeed > 0 ? std::min(float(mProgress) / float(mTaskNeed), 1.0f) : 1.0f;
    // The fill takes its share of the track whenever the track is laid out, as the track's width follows the banner's.
    progressBar->SetAnchors({0, 0}, {share, 1});
    progressBar->SetOffsetMin({0, 0});
    progressBar->SetOffsetMax({0, 0});
}

void UIBookTaskProgressPromptWindow::PlayIn() {
    Restart(*mainSpine);
    for (const Ref<Graphic>& graphic : {Ref<Graphic>(imgIcon), Ref<Graphic>(imgTitle)}) {
        // A fade left from the previous banner would go on changing the alpha that is set to 0
        // here.
        Tweens::Kill(graphic);
        graphic->SetAlpha(0);
    }
    Tweens::Kill(dynamicRootNode);
    dynamicRootNode->SetAlpha(0);
    if (mainSpine->HasSkeleton()) mainSpine->Play("in");
}

void UIBookTaskProgressPromptWindow::FadeHead(float alpha, float seconds) {
    Tweens::Fade(Ref<Graphic>(imgIcon), alpha, seconds);
    Tweens::Fade(Ref<Graphic>(imgTitle), alpha, seconds);
}

void UIBookTaskProgressPromptWindow::OnSpineEvent(const std::string& name) {
    if (name == "play_danru") return FadeHead(1, FadeInSeconds);
    if (name == "play_neirong") return void(Tweens::Fade(dynamicRootNode, 1, FadeInSeconds));
    if (name == "play_star") {
        Restart(*starSpine);
        if (starSpine->HasSkeleton()) starSpine->Play("in");
        return;
    }
    if (name == "play_end") {
        // The handle is kept so that Hide and OnDeactivated can cancel the wait.
        m_leave = Wait(ReadSeconds, {this, [this] { mainSpine->Play("out"); }});
        return;
    }
    if (name == "play_danchu") {
        FadeHead(0, FadeOutSeconds);
        Tweens::Fade(dynamicRootNode, 0, FadeOutSeconds);
        return;
    }
    if (name != "play_over") return;
    Restart(*mainSpine);
    // With two entries, the first "play_over" moves the index from 0 to 1 and plays on; the second
    // makes it 2, which is past the end, and hides.
    ++mPlayIndex;
    if (!mPlayList || mPlayIndex >= mPlayList->Count()) return Hide();
    Load(*(*mPlayList)[mPlayIndex]);
    Refresh();
    PlayIn();
}

void UIBookTaskProgressPromptWindow::Hide() {
    mPlayIndex = 0;
    mPlayList = nullptr;
    if (LogicMgr::Get() && LogicMgr::Get()->m_TaskLogic) LogicMgr::Get()->m_TaskLogic->bookTaskProgressList.clear();
    m_leave.Stop();
    UIWindow::Hide();
}

} // namespace Zandrel
