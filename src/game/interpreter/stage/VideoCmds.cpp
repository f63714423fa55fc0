/*
 * Plays a video by queuing two steps: one opens the video window on the file found for the line's
 * name, the next holds the story until that window has closed. The same name lookup serves the
 * resource list, the check on disk and the playback, so all three mean the same file.
 */
#include "game/interpreter/stage/VideoCmds.h"

#include "engine/io/Files.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/storywindows/things/UIStoryVideoWindow.h"

namespace Zandrel {

namespace {

// The wait step looks the window up by this text while the show step goes by type, so both must
// mean one window.
constexpr std::string_view VideoWindow = "UIStoryVideoWindow";

} // namespace

std::string BookScriptCmd_VideoBegin::Format() const {
    return Engine::Format("*+{0}", name);
}

void BookScriptCmd_VideoBegin::InitCmdList() {
    // The window closes itself when the video has run, or when it cannot be made ready in time.
    Add<BookSubCmdVideoWindowShow>(name);
    Add<BookSubCmdWaitWindowClosed>(VideoWindow);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_VideoBegin::FetchResInfo() {
    return Reading::Need(EStoryResType::Video, Reading::Resources().VideoResName(name));
}

void BookScriptCmd_VideoBegin::CheckResExist() {
    const auto files = FileSystemMgr::Get();
    const Ref<FileSystem> disk = files ? files->diskFileSystem() : Ref<FileSystem>();
    const std::string fileName = Reading::Resources().VideoResName(name);
    // Tested from left to right: the path is built only with a disk and a file name at hand.
    if (!disk || fileName.empty() || !Files::Exists(disk->GetFullPath(fileName))) LogError("video not found:" + name);
}

std::string BookScriptCmd_VideoEnd::Format() const {
    return Engine::Format("*-{0}", name);
}

void BookSubCmdVideoWindowShow::Do() {
    const auto window = Reading::Window<UIStoryVideoWindow>();
    if (!window) return;
    // The file is set before the window is shown, so it opens knowing what to play.
    window->SetProperty(Reading::Resources().VideoResName(mResName));
    window->Show();
}

} // namespace Zandrel
