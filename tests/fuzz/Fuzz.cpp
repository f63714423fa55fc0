#include "fuzz/Fuzz.h"

#include <random>

#include "engine/io/Encoding.h"

using namespace Engine;

namespace Fuzz {
namespace {

constexpr int ShortRound = 1500;
constexpr int MostMutations = 4;

List<Target>& Registry() {
    static List<Target> targets;
    return targets;
}

class Mutator {
public:
    std::string Next(const List<std::string>& seeds) {
        std::string input = seeds[Below(seeds.size())];
        for (int count = 1 + Below(MostMutations); count > 0; --count) Mutate(input, seeds[Below(seeds.size())]);
        return input;
    }

private:
    std::size_t Below(std::size_t limit) { return m_random() % limit; }

    void Mutate(std::string& input, const std::string& other) {
        static const List<std::string> awkward = {
            "\xff\xff\xff\x7f", {'\0', '\0', '\0', '\0'}, "2147483648", "-1", "\xf0\x9f", "\n", "\t", "\"", "[", "{"};
        const std::size_t at = Below(input.size() + 1), length = 1 + Below(16);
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

class ShortRoundTest : public testing::Test {
public:
    explicit ShortRoundTest(Target target) : m_target(target) {}

    void SetUp() override { Log::SetFilter(ELogLevel::Exception); }
    void TearDown() override { Log::SetFilter(ELogLevel::Info); }
    void TestBody() override {
        const List<std::string> seeds = m_target.seeds();
        ASSERT_FALSE(seeds.empty());
        for (const std::string& seed : seeds) ASSERT_NO_THROW(m_target.body(seed)) << "a seed is refused: " << seed;
        Mutator mutator;
        for (int round = 0; round < ShortRound; ++round) {
            const std::string input = mutator.Next(seeds);
            ASSERT_NO_THROW(m_target.Try(input)) << "the input, in hexadecimal: " << Hex::Lower(input);
        }
    }

private:
    Target m_target;
};

} // namespace

void Target::Try(std::string_view input) const {
    // A copy of the exact size, so that the sanitizer sees a read just past the end.
    const std::vector<char> exact(input.begin(), input.end());
    try {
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
    if (!holds) throw std::logic_error(what);
}

} // namespace Fuzz
