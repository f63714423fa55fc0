#pragma once

#include "game/activities/tasks/BookTaskProgress.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Graphic;
class Group;
class Image;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

/// Plays reading-task progress as banners at the top of the reading screen, one entry after another. The banner's own
/// skeleton paces it: each step waits for an event of its clip, so the art decides the timing. Listeners go with the
/// window.
class UIBookTaskProgressPromptWindow : public UIWindow {
public:
    /// Icon and title sprites per `ETaskPromptType`: the icon from the lobby atlas, the title from the language atlas.
    static constexpr std::pair<const char*, const char*> BOOK_TASK_PROGRESS_PROMPT_RES_NAME[] = {
        {"seven_day_task_img_icon", "lobby_new_img_events_7_day_challenge_en"},
        {"bonus_reward_img_icon", "lobby_new_img_events_bonus_reward_en"},
        {"lobby_new_btn_events_weekly_task", "lobby_new_img_events_new_challenge_en"},
    };

    /// One entry, outside any list.
    void ShowWindow(ETaskPromptType type, const std::string& taskContent, int progress, int taskNeed);
    /// The hub's own list, which it may change while this plays: its length is read again after every banner.
    void ShowWindow(List<Shared<BookTaskProgress>>& list);
    /// Ends the prompt and empties the hub's pending list.
    void Hide() override;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void Load(const BookTaskProgress& entry);
    void Refresh();
    void PlayIn();
    void OnSpineEvent(const std::string& name);
    void FadeHead(float alpha, float seconds);

    Ref<SkeletonGraphic> mainSpine;
    Ref<Image> imgIcon;
    Ref<Image> imgTitle;
    Ref<Group> dynamicRootNode;
    Ref<Node> progressBar;
    Ref<Label> labTaskContent;
    Ref<Label> labProgress;
    Ref<SkeletonGraphic> starSpine;
    FIELDS(UIBookTaskProgressPromptWindow, mainSpine, imgIcon, imgTitle, dynamicRootNode, progressBar, labTaskContent,
           labProgress, starSpine)

    ETaskPromptType mType{};
    std::string mTaskContent;
    int mProgress = 0;
    int mTaskNeed = 0;
    List<Shared<BookTaskProgress>>* mPlayList = nullptr;
    int mPlayIndex = 0;
    RoutineHandle m_leave;
};

} // namespace Zandrel
