#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/Paths.h"
#include "standin/ControlClient.h"
#include "standin/service/support/Player.h"

namespace Zandrel::Service {
namespace {

constexpr int Players = 50;
constexpr int ChoicesEach = 10;
constexpr std::chrono::milliseconds Pause(10);
constexpr int MostTries = 6000;

/// A chapter of blocks named "0" to "9", whose option B costs 3.
std::string Choices() {
    std::string script;
    for (int choice = 0; choice < ChoicesEach; ++choice)
        script += Concat("(", choice, ")\\nA. Skip\\nB. Take (cost: 3)\\n* * *\\n");
    return script;
}

/// Pieces "0" to "9" of its fitting room, for 2 diamonds each.
std::string PiecePrices() {
    std::string prices;
    for (int piece = 0; piece < ChoicesEach; ++piece) prices += Concat(piece == 0 ? "{" : ",", "'", piece, "':2");
    return prices + "}";
}

/// A port of loopback that the service keeps across its restart. It lies below the range that the system hands out
/// for port 0, which every other test and program here asks for, so none of them can take it while the service is
/// down; a lock file in the temporary folder keeps it from a run of this test beside this one, in another build.
class KeptPort {
public:
    KeptPort() {
        for (int port = Lowest; port < LowestHandedOut(); ++port) {
            const std::string path =
                Concat(std::filesystem::temp_directory_path().string(), "/zandrel-kept-port-", port);
            const int lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (lock < 0) continue;
            if (flock(lock, LOCK_EX | LOCK_NB) == 0 && IsFree(port)) {
                m_lock = lock;
                m_port = port;
                return;
            }
            close(lock);
        }
        throw Error("no port of loopback below the system's own range is free");
    }
    ~KeptPort() { close(m_lock); }
    KeptPort(const KeptPort&) = delete;
    KeptPort& operator=(const KeptPort&) = delete;

    std::string Text() const { return Concat(m_port); }

private:
    static constexpr int Lowest = 20000;

    static int LowestHandedOut() {
        std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
        int lowest = 32768;
        range >> lowest;
        return lowest;
    }

    /// Whether the service could listen there now; it reuses addresses as this does, so a closing connection on the
    /// port does not count.
    static bool IsFree(int port) {
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (probe < 0) return false;
        const int yes = 1;
        setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool bound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return bound;
    }

    int m_lock = -1;
    int m_port = 0;
};

/// The real program, on the test's home.
class Program {
public:
    explicit Program(std::string port) {
        const std::string settings = Paths::Home() + "/settings.json";
        Files::Delete(settings);
        std::string program = Paths::Program() + "/zandrel-service", home = "--home=" + Paths::Home();
        port = "--port=" + port;
        char* arguments[] = {program.data(), home.data(), port.data(), nullptr};
        if (posix_spawn(&m_process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) throw Error(program);
        for (int tries = 0; !Files::Exists(settings) && tries < MostTries; ++tries) {
            if (waitpid(m_process, nullptr, WNOHANG) == m_process) throw Error("the service ended as it started");
            std::this_thread::sleep_for(Pause);
        }
        ControlClient::Send(Paths::Home(), {"set", "book:7.editions.en.chapters=[{'script':'" + Choices() + "'}]",
                                            "book:7.piecePrices=" + PiecePrices()});
        Settings::Load(settings);
    }
    ~Program() {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }

private:
    pid_t m_process = 0;
};

/// Resends until the request is granted; a service that has just come up does not know the book yet.
Json Insist(const std::string& request) {
    for (int times = 1; times < MostTries; ++times, std::this_thread::sleep_for(Pause)) {
        const HttpResponse response = Player::Post(request, times);
        if (!response.IsSuccess()) continue;
        if (const Json reply = Player::Decode(response.body); reply["code"].AsInt() == 0) return reply;
    }
    return Json::Object({{"payDiamond", 0}, {"diamond", 0}});
}

TEST(ServiceCrowd, EveryWalletIsExactAfterAKill) {
    const KeptPort port;
    std::optional<Program> service(std::in_place, port.Text());
    List<Player> players(Players);
    for (int i = 0; i < Players; ++i) players[i].SignIn(Concat("guest", i));

    std::atomic<int> choicesMade = 0;
    const auto play = [&](Player& player) {
        const int before = Insist(player.Request(6))["diamond"].AsInt();
        Insist(player.Request(92, "'bookId':7,'chapterId':1"));
        for (int choice = 0; choice < ChoicesEach; ++choice, ++choicesMade) {
            EXPECT_EQ(Insist(player.Request(98, player.Choice(7, 1, Concat(choice), 3)))["payDiamond"].AsInt(), 3);
            Insist(player.Request(101, Format("'bookId':7,'payItemId':'{}','price':2", choice)));
        }
        EXPECT_EQ(Insist(player.Request(6))["diamond"].AsInt(), before - 5 * ChoicesEach);
    };
    List<std::jthread> crowd;
    for (Player& player : players) crowd.emplace_back(play, std::ref(player));
    while (choicesMade < Players * ChoicesEach / 3) std::this_thread::sleep_for(Pause);
    service.emplace(port.Text());
    crowd.clear();
    Settings::Forget();
}

} // namespace
} // namespace Zandrel::Service
