/*
 * Collects the fuzz targets and turns each into a GoogleTest case that runs a short, repeatable
 * round. Register, called by the statics that FUZZ_TARGET defines, stores a target and gives
 * GoogleTest a factory for its ShortRoundTest. SetUp points the service addresses at a loopback
 * listener, TestBody runs the seeds as they are and then mutated ones through Target::Try, and
 * TearDown fails the test if the listener was reached.
 */
#include "fuzz/Fuzz.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <thread>

#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "support/UnansweredHost.h"

using namespace Engine;

namespace Fuzz {
namespace {

constexpr int ShortRound = 1500;
constexpr int MostMutations = 4;

// A local static is built on the first call, so it exists even when a static in another source
// file registers its target first.
List<Target>& Registry() {
    static List<Target> targets;
    return targets;
}

// The generator is default-constructed and so begins from the same fixed state, which makes a
// target's inputs repeat from run to run.
class Mutator {
public:
    std::string Next(const List<std::string>& seeds) {
        std::string input = seeds[Below(seeds.size())];
        for (int count = 1 + Below(MostMutations); count > 0; --count) Mutate(input, seeds[Below(seeds.size())]);
        return input;
    }

private:
    // The limit must be above zero, as it is a divisor: TestBody makes sure that there are seeds,
    // and Mutate adds 1 to sizes that may be zero.
    std::size_t Below(std::size_t limit) { return m_random() % limit; }

    void Mutate(std::string& input, const std::string& other) {
        static const List<std::string> awkward = {
            "\xff\xff\xff\x7f", {'\0', '\0', '\0', '\0'}, "2147483648", "-1", "\xf0\x9f", "\n", "\t", "\"", "[", "{"};
        // The position may equal the size, so "abc" gives 0 to 3; the string methods below accept
        // that and throw only beyond it.
        const std::size_t at = Below(input.size() + 1), length = 1 + Below(16);
        // Of the values 0 to 6 the default takes both 5 and 6, so overwriting a byte comes up
        // twice as often as any other case; at the end of the input it appends one.
        switch (Below(7)) {
            case 0: input.resize(at); break;
            case 1: input.erase(at, length); break;
            case 2: input.insert(at, input.substr(at, length)); break;
            case 3: input.insert(at, other.substr(Below(other.size() + 1), length)); break;
            case 4: input.replace(at, Below(5), awkward[Below(awkward.size())]); break;
            default: input.replace(at, 1, 1, static_cast<char>(m_random())); break;
        }
    }

    std::mt19937 m_random;
};

/// A service at the settings' address for as long as it lives, which counts the connections made to it and closes each
/// at once. A target that starts the game must send it nothing: it points the game at `UnansweredHost` first.
class SettingsAddressListener {
public:
    SettingsAddressListener() {
        // Non-blocking, so that the loop in AcceptWaiting ends with -1 once no connection waits,
        // instead of hanging.
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still zero here, so the system picks a free one and getsockname writes it
        // back for the URLs below.
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
            listen(m_socket, SOMAXCONN) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw Error("no port of the loopback can be listened on");
        for (const char* key : ServiceAddressSettings) {
            const std::string url = Settings::Text(key);
            const std::size_t host = url.find("://"), path = url.find('/', host == std::string::npos ? 0 : host + 3);
            Settings::Set(key, Format("https://127.0.0.1:{}{}", ntohs(address.sin_port),
                                      path == std::string::npos ? "/" : url.substr(path)));
        }
        m_thread = std::thread([this] { Listen(); });
    }
    ~SettingsAddressListener() {
        // The thread must have ended before the socket is closed, or it could poll a closed
        // descriptor; it sees the flag after at most about one poll timeout.
        m_stop = true;
        m_thread.join();
        close(m_socket);
        Settings::Forget();
    }
    SettingsAddressListener(const SettingsAddressListener&) = delete;
    SettingsAddressListener& operator=(const SettingsAddressListener&) = delete;

    /// Those made so far, the ones still waiting to be taken too.
    int Connections() {
        AcceptWaiting();
        return m_connections;
    }

private:
    static constexpr int PollMilliseconds = 20;

    void Listen() {
        while (!m_stop) {
            pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, PollMilliseconds) > 0) AcceptWaiting();
        }
    }
    void AcceptWaiting() {
        for (int peer; (peer = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(peer)) ++m_connections;
    }

    int m_socket = -1;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};

class ShortRoundTest : public testing::Test {
public:
    explicit ShortRoundTest(Target target) : m_target(target) {}

    void SetUp() override {
        Log::SetFilter(ELogLevel::Exception);
        m_listener.emplace();
    }
    void TearDown() override {
        // What the round left in flight has its chance to reach the listener.
        Workers::Drain();
        EXPECT_EQ(m_listener->Connections(), 0) << "the game that the target started spoke to the settings' address";
        m_listener.reset();
        Log::SetFilter(ELogLevel::Info);
    }
    void TestBody() override {
        const List<std::string> seeds = m_target.seeds();
        ASSERT_FALSE(seeds.empty());
        // The seeds go to the body directly and not through Try, so even an Error fails the test
        // here.
        for (const std::string& seed : seeds) ASSERT_NO_THROW(m_target.body(seed)) << "a seed is refused: " << seed;
        Mutator mutator;
        for (int round = 0; round < ShortRound; ++round) {
            const std::string input = mutator.Next(seeds);
            ASSERT_NO_THROW(m_target.Try(input)) << "the input, in hexadecimal: " << Hex::Lower(input);
        }
    }

private:
    Target m_target;
    std::optional<SettingsAddressListener> m_listener;
};

} // namespace

void Target::Try(std::string_view input) const {
    // A copy of the exact size, so that the sanitizer sees a read just past the end.
    const std::vector<char> exact(input.begin(), input.end());
    try {
        // The data() of an empty vector may be null, so an empty input is passed as "" to give the
        // body a valid pointer.
        body(exact.empty() ? "" : std::string_view(exact.data(), exact.size()));
    } catch (const Error&) {
    }
}

bool Register(Target target) {
    Registry().push_back(target);
    return testing::RegisterTest("Fuzz", target.name, nullptr, nullptr, __FILE__, __LINE__,
                                 [target] { return new ShortRoundTest(target); });
}

const List<Target>& Targets() {
    return Registry();
}

void Require(bool holds, const char* what) {
    // This is not an Error, so Try lets it through and the test fails.
    if (!holds) throw std::logic_error(what);
}

} // namespace Fuzz
