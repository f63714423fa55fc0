#pragma once

#include "tools/pack/Faults.h"

namespace Pack {

/// Bytes that are made only when someone needs them. The key is a digest of all that they depend on, so equal keys
/// mean equal bytes.
struct Job {
    using Maker = std::function<std::string(const List<std::string_view>& inputs)>;

    std::string key;
    Place place;
    List<Shared<Job>> inputs;
    Maker make;
    /// Slow to make, so kept in the cache folder.
    bool cached = false;
    std::optional<std::string> bytes;
};

/// Describes jobs and runs them, on every core.
class Jobs {
public:
    enum class ECost { Quick, Slow };

    /// Other runs may use the cache folder at the same time.
    Jobs(std::string cacheFolder, Faults& faults) : m_cacheFolder(std::move(cacheFolder)), m_faults(faults) {}

    Shared<Job> Literal(std::string bytes);
    /// `recipe` must differ whenever `make` would give other bytes for the same inputs.
    Shared<Job> Describe(std::string_view recipe, const Place& place, List<Shared<Job>> inputs, ECost cost,
                         Job::Maker make);
    /// Fills in the bytes of these jobs. One that fails is reported, and it and its users stay without.
    void Run(const List<Shared<Job>>& jobs);
    /// As `Faults::Try`.
    bool Try(const Place& place, const std::function<void()>& work) { return m_faults.Try(place, work); }
    /// How many slow jobs the cache could not answer.
    int SlowJobsRun() const { return m_slowJobsRun; }

private:
    /// Jobs by the length of their longest chain of inputs still to be made.
    struct Plan {
        List<List<Shared<Job>>> rounds;
        Dict<const Job*, int> roundOf;
    };

    int Schedule(const Shared<Job>& job, Plan& plan);
    void Make(Job& job);
    std::string CachePath(const Job& job) const;

    std::string m_cacheFolder;
    Faults& m_faults;
    Dict<std::string, Shared<Job>> m_described;
    std::atomic<int> m_slowJobsRun = 0;
};

/// Calls `work` with every number below `count`, on every core. It must not throw.
void InParallel(int count, const std::function<void(int)>& work);

/// As file lists have it: MD5 in upper case.
std::string DigestOf(std::string_view bytes);

} // namespace Pack
