/*
 * Times single requests from a player to a service started in the same process, each benchmark
 * with its own home folder and a fresh sign-in.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "standin/service/LocalService.h"
#include "standin/service/support/Player.h"
#include "support/TempFolder.h"

namespace Zandrel::Service {
namespace {

/// A whole round trip on a kept connection, with 500 books in the catalogue. The budget is 5 ms.
void ServiceRoundTrip(benchmark::State& state, int id, const char* fields) {
    const TempFolder home;
    LocalService service({home.Path(), Assets::ContentFolder()});
    const Json settings = service.ClientSettings();
    // The client's settings come from the service, and have to be in place before the player signs
    // in.
    for (const auto& [key, value] : settings.AsObject()) Settings::Set(key, value);
    service.Control({"catalogue", "500"});
    Player player;
    player.SignIn();

    for (auto _ : state)
        if (player.Send(id, fields)["code"].AsInt() != 0) state.SkipWithError("refused");
    // Clears the settings of this service, so that the next benchmark does not start with them.
    Settings::Forget();
}
BENCHMARK_CAPTURE(ServiceRoundTrip, HeartBeat, 105, "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ServiceRoundTrip, Payment, 406, "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ServiceRoundTrip, UserInfo, 6, "")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Zandrel::Service
