#include "standin/service/handlers/ads/AdGlobalState.h"

namespace Zandrel::Service::AdGlobalState {

namespace {

/// Day stamps lie just past midnight, as the client writes them.
constexpr int DayStampOffset = 10;

Json Read(const Call& call) {
    Json state;
    try {
        if (!call.account.adGlobal.empty()) state = Json::Parse(call.account.adGlobal);
    } catch (const Error&) {
        // A state that cannot be read starts again untriggered.
    }
    if (!state.IsObject()) state = Json::Object();
    for (const char* field : {"ut", "ts"})
        if (!state.Contains(field)) state.Set(field, 0);
    if (!state.Contains("dp") || !state["dp"].IsObject())
        state.Set("dp", Json::Object({{"bo", 0}, {"fa", 0}, {"fat", 0}}));
    return state;
}

void Write(Call& call, const Json& state) {
    call.account.adGlobal = state.Dump();
}

/// A new UTC day clears the day's counts.
Json ReadToday(Call& call) {
    Json state = Read(call);
    const int dayStart = call.now - call.now % DaySeconds;
    if (state["ut"].AsInt() < dayStart) {
        state.Set("ut", dayStart + DayStampOffset);
        state.Set("dp", Json::Object({{"bo", 0}, {"fa", 0}, {"fat", 0}}));
    }
    return state;
}

} // namespace

void Trigger(Call& call) {
    Json state = Read(call);
    state.Set("ts", 1);
    Write(call, state);
}

bool IsTriggered(const Call& call) {
    return Read(call)["ts"].AsInt() == 1;
}

int BoughtToday(Call& call) {
    return ReadToday(call)["dp"]["bo"].AsInt();
}

void CountBought(Call& call) {
    Json state = ReadToday(call);
    Json progress = state["dp"];
    progress.Set("bo", progress["bo"].AsInt() + 1);
    state.Set("dp", progress);
    Write(call, state);
}

} // namespace Zandrel::Service::AdGlobalState
