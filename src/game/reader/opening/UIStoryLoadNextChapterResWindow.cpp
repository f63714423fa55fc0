/*
 * Keeps a share in the batch it is given, starts it at once, and copies its progress to the slider
 * each frame; frames before that leave the slider alone.
 */
#include "game/reader/opening/UIStoryLoadNextChapterResWindow.h"

#include "game/resources/ResDownloadList.h"

namespace Zandrel {

REGISTER_COMPONENT(UIStoryLoadNextChapterResWindow)

void UIStoryLoadNextChapterResWindow::SetProperty(const Shared<ResDownloadList>& resDownloadList) {
    mResDownloadList = resDownloadList;
    mResDownloadList->DownloadStart({this, [] { Log::Info("chapter res load finished"); }});
}

void UIStoryLoadNextChapterResWindow::OnFrame() {
    UIWindow::OnFrame();
    if (mResDownloadList) slider->SetValue(mResDownloadList->GetProgress());
}

} // namespace Zandrel
