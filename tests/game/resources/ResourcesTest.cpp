/*
 * Gives each test packed sample content and an HTTP server on the local machine over its server
 * folder. BeforeStart points the game at the server's port, Boot takes over the versions of the
 * last packing and waits for the roots, and Load then waits for single files. The server answers
 * on its own threads, so the log of requests and the faults are shared with the test under one
 * mutex.
 */
#include "game/resources/ResourcesTest.h"

#include <httplib.h>

#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LogCollection.h"
#include "game/playerdata/DataCenter.h"

namespace Zandrel {

struct ResourcesTest::Server {
    explicit Server(const std::string& folder) {
        http.set_tcp_nodelay(true);
        // One request per connection, so that no idle client keeps a server thread waiting.
        http.set_keep_alive_max_count(1);
        http.Get(".*", [this, folder](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            requests.push_back(Files::NameOf(request.path));
            const std::optional<std::string> file = Files::TryRead(folder + request.path);
            std::pair<int, std::string> answer{file ? 200 : 404, file.value_or("")};
            // A fault replaces the answer even for a file that was found. The loop does not stop
            // at a match, so of several matching parts the last one visited counts.
            for (const auto& [part, fault] : faults)
                if (Strings::Contains(request.path, part)) answer = fault;
            response.status = answer.first;
            response.set_content(answer.second, "application/octet-stream");
        });
        // Binding before the thread starts makes the port known at once. The wait below keeps the
        // server from being asked or stopped before it listens.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ~Server() {
        http.stop();
        thread.join();
    }

    httplib::Server http;
    std::thread thread;
    int port;
    std::mutex mutex;
    List<std::string> requests;
    Dict<std::string, std::pair<int, std::string>> faults;
};

ResourcesTest::ResourcesTest() : m_server(std::make_unique<Server>(m_content.options.outputFolder + "/server")) {
    Repack();
    // Members are initialised before this body runs, so m_packedFolder already holds the earlier
    // folder that the destructor restores.
    Assets::SetContentFolder(m_content.options.outputFolder);
}

ResourcesTest::~ResourcesTest() {
    Assets::SetContentFolder(m_packedFolder);
}

void ResourcesTest::BeforeStart() {
    Settings::Set("contentUrl", Format("http://127.0.0.1:{}/", m_server->port));
}

void ResourcesTest::Boot() {
    // There is no service to report errors to.
    Log::OnEntry().RemoveAllOf(LogCollection::Get());
    const Json versions = Json::Parse(m_content.Output("service/versions.json"));
    DataCenter::Get()->m_sResVersion = versions["res_ver"].AsString();
    DataCenter::Get()->m_sLobbyVersion = versions["lobby_ver"].AsString();
    DataCenter::Get()->m_sWardrobeVersion = versions["wardrobe_ver"].AsString();
    GlobalObject::Get()->SetupFileSystem();
    ASSERT_FALSE(Roots().IsReady());
    ASSERT_TRUE(RunUntil([] { return Roots().IsReady(); }));
}

void ResourcesTest::Repack() {
    ASSERT_THAT(m_content.Repack().messages, testing::IsEmpty());
}

void ResourcesTest::Load(EResDownloadDir dir, const std::string& name) {
    // The callback shares ownership of the flag, so one that comes after the wait was given up
    // still writes to live memory.
    const auto done = MakeShared<bool>(false);
    Roots().LoadFile(dir, name, {this, [done] { *done = true; }});
    ASSERT_TRUE(RunUntil([&] { return *done; }));
}

FileSystemMgr& ResourcesTest::Roots() {
    return *FileSystemMgr::Get();
}

std::string ResourcesTest::DataFile(std::string_view path) {
    return Files::Join(Paths::Data(), path);
}

void ResourcesTest::Fault(const std::string& part, int status, const std::string& body) {
    const std::lock_guard lock(m_server->mutex);
    m_server->faults.Set(part, {status, body});
}

void ResourcesTest::LiftFaults() {
    const std::lock_guard lock(m_server->mutex);
    m_server->faults.clear();
}

List<std::string> ResourcesTest::TakeRequests() {
    const std::lock_guard lock(m_server->mutex);
    return std::exchange(m_server->requests, {});
}

} // namespace Zandrel
