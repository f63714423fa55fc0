/*
 * Stages the hidden-branch task list and the detail of one task, with made-up progress in place of
 * a player's. Tasks builds the task centre and enters it in the game's logic; ShowTasks and
 * ShowDetail go to the lobby first, then call it and open their window.
 */
#include "game/kernel/LogicMgr.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/storywindows/tasks/UIHideOptionTaskWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The Salt Letter, with three hidden branches of which the player has reached `found`.
Shared<DataChoiceTaskCenter> Tasks(int found) {
    constexpr int BigId = 1002;
    auto config = MakeShared<HideOptionConfigInfo>();
    config->task = {{1, 1}, {2, 2}, {3, 1}};
    config->rewardStr = "2,30";
    auto center = MakeShared<DataChoiceTaskCenter>();
    // The configuration goes in before the progress that counts against it. With found at 2, tasks
    // 1 and 2 advance by one call each and task 3 stays untouched.
    center->InitConfig(BigId, config);
    for (int id = 1; id <= found; ++id) center->AddProgress(id);
    LogicMgr::Get()->m_HideOptionTaskLogic->dataChoiceTaskCenter.Set(BigId, center);
    return center;
}

// Searches the list by global name, and gives null when the list lacks the book.
Shared<DataOfficialBook> SaltLetter() {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->m_sGlobalName == "en_salt_letter") return book;
    return nullptr;
}

// A template argument carries the count, so each instance is a function of the driver alone, as
// the table's entries are.
template <int found>
void ShowTasks(Driver& driver) {
    driver.Do("lobby");
    Tasks(found);
    UI::Get()->GetWindow<UIHideOptionTaskWindow>()->ShowWindow(SaltLetter(), {});
}

template <int task>
void ShowDetail(Driver& driver) {
    driver.Do("lobby");
    const auto center = Tasks(3);
    // Tasks count from 1 and the list from 0, so ShowDetail<2> shows tasks[1]; the argument must
    // lie within 1 to 3.
    UI::Get()->GetWindow<UIHideOptionDetailWindow>()->ShowWindow(center->tasks[task - 1], center, {});
}

const bool s_registeredStoryTasks = GalleryEntry::Register({
    {"UIHideOptionTaskWindow", ShowTasks<2>},
    {"UIHideOptionTaskWindow-all", ShowTasks<3>},
    {"UIHideOptionDetailWindow", ShowDetail<1>},
    {"UIHideOptionDetailWindow-picture", ShowDetail<2>, 2},
});

} // namespace
} // namespace Zandrel::Drive
