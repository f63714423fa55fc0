#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The root that carries the global managers, for the whole run.
class GlobalObject : public PersistentSingleton<GlobalObject> {
public:
    /// Attaches `FileSystemMgr` if it is not there yet, and starts the version check of every resource root.
    void SetupFileSystem();
    /// Creates the tester console.
    void InitDebugTools();

private:
    void OnCreated() override;

    void Init();
    void AttachManagers();
    void ForceFirstLobbyDownload();
    void OnAudioDeviceChanged();
};

} // namespace Zandrel
