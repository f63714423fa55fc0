#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The layered roles that wait for atlases. Each is redrawn when the last of its own has arrived.
class StaticActorDownloadLogic : public Object {
public:
    void AddToWaitingList(const std::string& roleName, const std::string& atlasId);
    /// Only the first report of an atlas counts.
    void OnAtlasDownloadSuccess(const std::string& atlasId);
    void RefreshActor(const std::string& roleName);

private:
    List<std::string> mDownloadedAtlasList;
    Dict<std::string, List<std::string>> m_WaitingDownloadDic;
};

} // namespace Zandrel
