#pragma once

#include "game/resources/FileSystemMgr.h"
#include "game/support/GameTest.h"
#include "tools/SampleContent.h"

namespace Zandrel {

/// A game whose package is the sample content, with a content server over the same.
class ResourcesTest : public GameTest {
protected:
    ResourcesTest();
    ~ResourcesTest() override;
    void BeforeStart() override;

    /// What the boot does for the roots, with the versions of the last packing.
    void Boot();
    void Repack();
    /// Runs until the file has arrived in that root, or has failed to.
    void Load(EResDownloadDir dir, const std::string& name);
    static FileSystemMgr& Roots();
    static std::string DataFile(std::string_view path);

    /// Requests whose path contains `part` get this answer, until the faults are lifted.
    void Fault(const std::string& part, int status, const std::string& body = {});
    void LiftFaults();
    /// The last parts of the paths requested since the last call.
    List<std::string> TakeRequests();

    SampleContent m_content;

private:
    struct Server;
    std::unique_ptr<Server> m_server;
    std::string m_packedFolder = Assets::ContentFolder();
};

} // namespace Zandrel
