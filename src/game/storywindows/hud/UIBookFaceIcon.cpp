/*
 * Puts up whatever face the loader has at once, and asks for a download when that was only the
 * default. The action kept under the file's name then loads the face a second time, once
 * OnDownloadFinished hears of a success under that name.
 */
#include "game/storywindows/hud/UIBookFaceIcon.h"

#include "engine/canvas/CanvasKit.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/resources/FileSystemMgr.h"

namespace Zandrel {
namespace {

constexpr int FacePriority = 255;

Shared<BookResLoader> Loader() {
    const auto reader = BookReaderMgr::Get();
    return reader ? reader->storyResLoader : nullptr;
}

} // namespace

REGISTER_COMPONENT(UIBookFaceIcon)

void UIBookFaceIcon::LoadRoleFace(const std::string& roleName, const std::string& sex) {
    mRoleName = roleName;
    mRoleSex = sex;
    // Emptied before any early return, so an action left from an earlier face no longer matches
    // and can't overwrite this one.
    m_lastFile.clear();
    const auto loader = Loader();
    if (!loader) return;
    bool isDefault = false;
    if (const auto sprite = loader->LoadIconFace(roleName, isDefault, sex)) image->SetSprite(sprite);
    if (!isDefault) return;

    const std::string file = loader->IconFaceResName(roleName, sex);
    m_lastFile = file;
    // Stored before the request, so that the action is already there when the download reports
    // back.
    AddCallback(file, {this, [this, roleName, sex, file] {
                           // An icon that has been asked for another face since keeps that one.
                           if (m_lastFile != file) return;
                           const auto again = Loader();
                           bool stillDefault = false;
                           if (const auto sprite = again ? again->LoadIconFace(roleName, stillDefault, sex) : nullptr)
                               image->SetSprite(sprite);
                       }});
    if (const auto files = FileSystemMgr::Get())
        files->TestDownloadFile(file, {this, &UIBookFaceIcon::OnDownloadFinished}, true, FacePriority);
}

void UIBookFaceIcon::AddCallback(const std::string& key, Action<> cb) {
    mDicDownloadCb[key] = std::move(cb);
}

void UIBookFaceIcon::OnDownloadFinished(Shared<DownloadFileInfo> info) {
    // A failed download leaves the default face up, and its action stays stored under the file
    // name.
    if (!info || info->status != EResDownloadStatus::Success) return;
    if (const Action<>* action = mDicDownloadCb.Find(info->fileName)) (*action)();
}

} // namespace Zandrel
