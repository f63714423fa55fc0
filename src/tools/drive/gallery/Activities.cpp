#include "game/activities/UITaskCenterWindow.h"
#include "game/activities/prompt/UIBookTaskProgressPromptWindow.h"
#include "game/activities/tasks/UIDailyTaskRewardWindows.h"
#include "game/activities/tasks/UIGetBoxRewardWindow.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigDailyTask.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The daily task that offers a video with its reward.
Shared<ConfigDailyTask> VideoTask() {
    return Config::Get()->daily_task->FindFirst([](const ConfigDailyTask& row) { return row.video == 1; });
}

void ShowTaskCentre(Driver& driver) {
    driver.Do("tap 752 1826");
    driver.Do("wait UITaskCenterWindow");
}

void ShowActivityCentre(Driver& driver) {
    driver.Do("tap 539 1826");
    driver.Do("wait UIActivityWindow");
}

void ShowVipOffer(Driver&) {
    UI::Get()->GetWindow<UIDailyTaskVipRewardWindow>()->ShowWindow(VideoTask());
}

void ShowVideoOffer(Driver&) {
    UI::Get()->GetWindow<UIDailyTaskVideoRewardWindow>()->ShowWindow(VideoTask());
}

void ShowBoxReward(Driver&) {
    UI::Get()->GetWindow<UIGetBoxRewardWindow>()->ShowWindow("1,10|2,2", 0, {}, true);
}

void ShowTaskPrompt(Driver& driver) {
    OpenBookClear(driver, "en_salt_letter");
    UI::Get()->GetWindow<UIBookTaskProgressPromptWindow>()->ShowWindow(ETaskPromptType::BonusRewards,
                                                                       "Read 3 chapters of any story", 2, 3);
}

const bool s_registered = GalleryEntry::Register({
    {"UIActivityWindow", ShowActivityCentre, 2},
    {"UITaskCenterWindow", ShowTaskCentre},
    {"UIDailyTaskVipRewardWindow", ShowVipOffer},
    {"UIDailyTaskVideoRewardWindow", ShowVideoOffer},
    {"UIGetBoxRewardWindow", ShowBoxReward, 3},
    {"UIBookTaskProgressPromptWindow", ShowTaskPrompt, 1.5f},
});

} // namespace
} // namespace Zandrel::Drive
