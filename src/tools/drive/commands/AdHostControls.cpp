#include "standin/host/ads/AdClipPlayer.h"
#include "standin/host/ads/AdNetwork.h"
#include "standin/host/ads/OfferWall.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {

using StandIn::AdNetwork;
using StandIn::AdPlan;

namespace {

// Both words are checked before the network is touched, so a mistyped line changes nothing.
void Fill(const Line& line) {
    const Dict<std::string, AdNetwork::EFormat> formats{{"rewarded", AdNetwork::EFormat::Rewarded},
                                                        {"interstitial", AdNetwork::EFormat::Interstitial},
                                                        {"banner", AdNetwork::EFormat::Banner}};
    if (!formats.Contains(line.WordOr(2)) || (line.WordOr(3) != "yes" && line.WordOr(3) != "no"))
        throw Failure("it is: host ad fill rewarded|interstitial|banner yes|no");
    AdNetwork::Get().SetFill(formats[line.Word(2)], line.Word(3) == "yes");
}

void Next(const Line& line) {
    const auto kind = ParseEnum<AdPlan::EKind>(line.WordOr(2), true);
    if (!kind) throw Failure("it is: host ad next watch | close SECONDS | fail [CODE] | silent | vanish");
    AdPlan plan{.kind = *kind};
    // Only `close` needs its argument: without a number it throws before a plan is made. The code
    // of `fail` may be left out and is then empty.
    if (plan.kind == AdPlan::EKind::Close) plan.seconds = line.Number(3);
    if (plan.kind == AdPlan::EKind::Fail) plan.code = line.WordOr(3);
    AdNetwork::Get().Plan(plan);
}

/// A clip over whatever the game shows, with no show of the game's behind it: for looking and for measuring.
void Play(const Line& line) {
    if (line.WordOr(2) != "rewarded" && line.WordOr(2) != "interstitial")
        throw Failure("it is: host ad play rewarded|interstitial");
    // A running clip is not replaced; the script has to let it end first.
    if (StandIn::AdClipPlayer::Current()) throw Failure("a clip is playing already");
    StandIn::AdClipPlayer::Play(line.Word(2) == "rewarded", {}, "drive");
}

} // namespace

/// The lines `host offerwall ...`; see docs/host.md.
void ControlOfferWall(Driver&, const Line& line) {
    StandIn::OfferWall& wall = StandIn::OfferWall::Get();
    const std::string word = line.WordOr(1);
    // `fill` and `connect` set states that stay until another line changes them. With a word other
    // than the two accepted ones, they fall through to the usage message.
    if (word == "fill" && line.WordOr(2) == "no") {
        wall.filled = false;
    } else if (word == "fill" && line.WordOr(2) == "yes") {
        wall.filled = true;
    } else if (word == "connect" && line.WordOr(2) == "fail") {
        wall.connectFails = true;
    } else if (word == "connect" && line.WordOr(2) == "succeed") {
        wall.connectFails = false;
    } else if (word == "complete") {
        if (!wall.IsShown()) throw Failure("the offer wall is not shown");
        // The amount is cut to a whole number, so 2.9 counts as 2.
        wall.Complete(int(line.Number(2)));
    } else if (word == "close") {
        wall.Close();
    } else {
        throw Failure("it is: host offerwall fill yes|no | connect fail|succeed | complete N | close");
    }
}

/// The lines `host ad ...`; see docs/host.md.
void ControlAdNetwork(Driver&, const Line& line) {
    if (line.WordOr(1) == "fill") return Fill(line);
    if (line.WordOr(1) == "next") return Next(line);
    if (line.WordOr(1) == "play") return Play(line);
    throw Failure("the ad network's controls are fill, next and play");
}

} // namespace Zandrel::Drive
