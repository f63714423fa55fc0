/*
 * Makes byte strings on demand from a graph of jobs, sharing equal ones and keeping the slow ones
 * in a cache folder. Describing a job only records it; a run sorts what still lacks bytes into
 * rounds by dependency and makes the rounds one after another, each in parallel. The map of
 * described jobs has no lock, so jobs must be described from one thread at a time.
 */
#include "tools/pack/Jobs.h"

#include <thread>

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

namespace Pack {

Shared<Job> Jobs::Literal(std::string bytes) {
    auto job = MakeShared<Job>();
    job->key = DigestOf(bytes);
    job->bytes = std::move(bytes);
    return job;
}

Shared<Job> Jobs::Describe(std::string_view recipe, const Place& place, List<Shared<Job>> inputs, ECost cost,
                           Job::Maker make) {
    std::string everything(recipe);
    for (const auto& input : inputs) everything += "\n" + input->key;
    const std::string key = DigestOf(everything);

    // An equal key gives back the job described first, so its bytes are made once; the later place
    // and maker are dropped.
    Shared<Job>& job = m_described.GetOrAdd(key);
    if (!job) job = MakeShared<Job>(Job{key, place, std::move(inputs), std::move(make), cost == ECost::Slow});
    return job;
}

void Jobs::Run(const List<Shared<Job>>& jobs) {
    Plan plan;
    for (const auto& job : jobs) Schedule(job, plan);
    for (const auto& round : plan.rounds) InParallel(round.Count(), [&](int i) { Make(*round[i]); });
}

int Jobs::Schedule(const Shared<Job>& job, Plan& plan) {
    constexpr int Done = -1;
    // A cache hit returns before the inputs are scheduled, so they are not made for its sake.
    if (!job->bytes && job->cached && !plan.roundOf.Contains(job.Get())) job->bytes = Files::TryRead(CachePath(*job));
    if (job->bytes && job->cached && job->bytes->empty()) job->bytes.reset(); // What a power cut leaves behind.
    if (job->bytes) return Done;
    if (const int* round = plan.roundOf.Find(job.Get())) return *round;

    int round = 0;
    // Done is -1, so finished inputs give round 0. An uncached picture in round 0 puts its bundle
    // in round 1 and a zip of that in round 2.
    for (const auto& input : job->inputs) round = std::max(round, Schedule(input, plan) + 1);
    if (round == plan.rounds.Count()) plan.rounds.emplace_back();
    plan.rounds[round].push_back(job);
    return plan.roundOf.Set(job.Get(), round);
}

void Jobs::Make(Job& job) {
    List<std::string_view> inputs;
    for (const auto& input : job.inputs) {
        // The fault was reported where the input failed, so its users stop silently.
        if (!input->bytes) return;
        inputs.push_back(*input->bytes);
    }
    if (!m_faults.Try(job.place, [&] { job.bytes = job.make(inputs); }) || !job.cached) return;
    ++m_slowJobsRun;
    try {
        Files::Write(CachePath(job), *job.bytes, {.sync = false});
    } catch (const FileError&) {
        // Without a cache the next run is only slower.
    }
}

std::string Jobs::CachePath(const Job& job) const {
    return Files::Join(m_cacheFolder, job.key);
}

void InParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto takeWork = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    // Declared last, so the threads are joined before `next` and `takeWork` go. Three items on
    // eight cores start two threads beside the caller; a reported core count of 0 starts none.
    std::vector<std::jthread> others;
    for (int i = 1; i < std::min<int>(count, std::thread::hardware_concurrency()); ++i) others.emplace_back(takeWork);
    takeWork();
}

std::string DigestOf(std::string_view bytes) {
    return Hex::Upper(Crypto::Md5(bytes));
}

} // namespace Pack
