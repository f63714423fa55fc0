/*
 * Keeps, for each role, the atlases it still lacks, and redraws the role once a finished download
 * empties its list.
 */
#include "game/reader/StaticActorDownloadLogic.h"

#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

// An atlas is listed once for a role, so a single report is enough to clear it.
void StaticActorDownloadLogic::AddToWaitingList(const std::string& roleName, const std::string& atlasId) {
    List<std::string>& atlases = m_WaitingDownloadDic.GetOrAdd(roleName);
    if (!atlases.Contains(atlasId)) atlases.push_back(atlasId);
}

void StaticActorDownloadLogic::OnAtlasDownloadSuccess(const std::string& atlasId) {
    if (mDownloadedAtlasList.Contains(atlasId)) return;
    mDownloadedAtlasList.push_back(atlasId);
    for (const std::string& roleName : m_WaitingDownloadDic.Keys()) {
        List<std::string>& atlases = m_WaitingDownloadDic[roleName];
        atlases.Remove(atlasId);
        // A list is made together with its first atlas and dropped once empty, so roles that wait
        // for other atlases stop here.
        if (!atlases.empty()) continue;
        m_WaitingDownloadDic.Remove(roleName);
        RefreshActor(roleName);
    }
}

void StaticActorDownloadLogic::RefreshActor(const std::string& roleName) {
    const auto reader = BookReaderMgr::Get();
    // Without a reader, its roles or this actor, only the avatar window is refreshed, if it is
    // visible.
    if (const auto actor = reader && reader->roleMgr ? reader->roleMgr->FindRole(roleName) : nullptr)
        actor->ShowStaticActor();
    if (const auto ui = UI::Get())
        if (const auto looks = ui->FindVisibleWindow<UIBookSelectAvatarWindow>()) looks->RefreshInfo();
}

} // namespace Zandrel
