/*
 * Times the two requests that follow a purchase: the one that hands in the signed receipt and the
 * one that asks for the order's state. Each pass makes a new order and signs a new receipt with
 * the timer paused, and an unexpected answer to either request ends the benchmark with an error.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "standin/service/LocalService.h"
#include "standin/service/support/Player.h"
#include "support/TempFolder.h"

namespace Zandrel::Service {
namespace {

/// What follows Buy on the store's sheet: the signed receipt and the order's state, each on a kept connection,
/// for a new order each time. The order itself is made before the sheet opens and is not timed.
void StoreReceiptToGrant(benchmark::State& state) {
    const TempFolder home;
    LocalService service({home.Path(), Assets::ContentFolder()});
    const Json settings = service.ClientSettings();
    for (const auto& [key, value] : settings.AsObject()) Settings::Set(key, value);
    const Crypto::SigningKeys keys = Crypto::NewSigningKeys();
    // Set after the service's own settings, so that this key stands even if they hold one. Its
    // private half signs every receipt below.
    Settings::Set("storePublicKey", Json(Base64::Encode(keys.publicKey)));
    Player player;
    player.SignIn();

    int purchase = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string order = player.Send(40972, "'IAPID':202,'InfullType':51")["centerOrderNo"].AsString();
        // Braced values are evaluated from left to right, so the count goes up at orderId before
        // purchaseToken reads it: the first receipt has GPA.1 and token1. The payload ties the
        // receipt to the order just made.
        const std::string receipt = Json::Object({{"orderId", Concat("GPA.", ++purchase)},
                                                  {"packageName", Settings::Text("androidAppId")},
                                                  {"productId", "zandrel.diamonds60"},
                                                  {"purchaseTime", 1},
                                                  {"purchaseState", 1},
                                                  {"developerPayload", order},
                                                  {"purchaseToken", Concat("token", purchase)}})
                                        .Dump();
        // The receipt's double quotes are escaped for the request only; the signature is made over
        // the receipt as it was before that.
        const std::string fields =
            Format("'CenterOrderNo':'{}','ReceiptData':'{}','SignatureData':'{}','subscriptionIapid':202", order,
                   Strings::Replace(receipt, "\"", "\\\""), Base64::Encode(Crypto::Sign(receipt, keys.privateKey)));
        state.ResumeTiming();
        if (player.Send(40973, fields)["code"].AsInt() != 0) state.SkipWithError("receipt refused");
        if (player.Send(40971, Format("'centerOrderNo':'{}'", order))["iInfullState"].AsInt() != 1)
            state.SkipWithError("not granted");
    }
    Settings::Forget();
}
BENCHMARK(StoreReceiptToGrant)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Zandrel::Service
