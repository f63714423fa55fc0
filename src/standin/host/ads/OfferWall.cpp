/*
 * Plays the part of an offer wall SDK: the game's calls act on one shared wall, which answers with
 * messages sent to the game later. Content goes through a cycle: a request makes it ready, a show
 * needs it ready, and closing uses it up. While the wall is on show an offer can be completed,
 * which posts a signed credit to the service and tells the game once the response is in.
 */
#include "standin/host/ads/OfferWall.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "engine/net/Http.h"
#include "engine/scene/Delay.h"
#include "standin/host/Host.h"
#include "standin/host/HostSheet.h"

namespace Zandrel::StandIn {

namespace {

using Arguments = IHost::Arguments;

constexpr auto Receiver = "TapjoyManager";
// Written as 24 hex digits.
constexpr int NoticeIdBytes = 12;

std::unique_ptr<OfferWall> s_wall;
// Dropping the wall takes its user id, readiness and request count along; the next `Get` starts a
// fresh one.
const bool s_endsWithTheGame = Loop::Join(EPhase::Reset, [] { s_wall.reset(); });

/// Later, as the SDK reports.
void Tell(const std::string& method, const std::string& text = {}) {
    // The journal line is written at once but the message goes out later, so the line does not
    // prove that the game has received it.
    Host::Get().Record(Concat("offer wall callback ", method, text.empty() ? "" : " ", text));
    Delay::AfterRealSeconds(
        0, Action<>(Owner::None(), [method, text] { HostBridge::SendMessage(Receiver, method, text); }));
}

std::string ServiceOrigin() {
    const std::string url = Settings::Text("serviceUrl");
    const std::size_t scheme = url.find("://");
    const std::size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    return path == std::string::npos ? url : url.substr(0, path);
}

} // namespace

OfferWall& OfferWall::Get() {
    if (!s_wall) s_wall.reset(new OfferWall());
    return *s_wall;
}

Json OfferWall::SetPrivacyPolicy(Phone&, const Arguments&) {
    return {};
}

Json OfferWall::Connect(Phone&, const Arguments& arguments) {
    OfferWall& wall = Get();
    const std::string key = arguments.empty() ? std::string() : arguments[0].ToText();
    // With `connectFails` set, even the right key is refused, and the game hears the same message
    // as for a wrong one.
    if (wall.connectFails || !Crypto::SecretsEqual(key, Settings::Text("offerWallKey"))) {
        Tell("HandleConnectFailed", "the key was refused");
        return {};
    }
    wall.m_connected = true;
    Tell("HandleConnectSuccess");
    return {};
}

Json OfferWall::IsConnected(Phone&, const Arguments&) {
    return Get().m_connected;
}

Json OfferWall::SetUserID(Phone&, const Arguments& arguments) {
    Get().m_userId = arguments.empty() ? std::string() : arguments[0].ToText();
    Tell("HandleSetUserIDSuccess");
    return {};
}

Json OfferWall::SetDebugEnabled(Phone&, const Arguments&) {
    return {};
}

Json OfferWall::CreatePlacement(Phone&, const Arguments&) {
    return {};
}

Json OfferWall::RequestContent(Phone&, const Arguments&) {
    OfferWall& wall = Get();
    // Taken over at the request, so changing `filled` later does not affect content that is
    // already ready.
    wall.m_ready = wall.filled;
    // The request succeeds even when there is nothing to show; the "0" and the absent
    // `OnContentReady` say so.
    Tell("OnRequestSuccess", wall.m_ready ? "1" : "0");
    if (wall.m_ready) Tell("OnContentReady");
    return {};
}

Json OfferWall::IsContentReady(Phone&, const Arguments&) {
    return Get().m_ready;
}

Json OfferWall::ShowContent(Phone&, const Arguments&) {
    OfferWall& wall = Get();
    if (!wall.m_ready) return {};
    wall.m_shown = true;
    Host::Get().Record(Concat("offer wall shown: ", Offers[0].title, "; ", Offers[1].title));
    Tell("OnContentShow");
    HostSheet::Ask(Format("The offer wall: \"{}\" pays {} diamonds. Complete it?", Offers[0].title, Offers[0].diamonds),
                   Action<bool>(Owner::None(), [](bool accepted) {
                       // The answer may come after a reset dropped the wall or after it was
                       // closed, so the wall is looked up again here and not captured.
                       if (!s_wall || !s_wall->m_shown) return;
                       // Must come before `Close`, because `Complete` does nothing once the wall
                       // is no longer shown.
                       if (accepted) s_wall->Complete(1);
                       s_wall->Close();
                   }));
    return {};
}

Json OfferWall::ActionComplete(Phone&, const Arguments&) {
    return {};
}

// The order of the fields and the bars between them are part of what is signed; a checker has to
// build the same text.
std::string OfferWall::Sign(std::string_view key, std::string_view noticeId, std::string_view userId, int diamonds) {
    return Hex::Lower(Crypto::HmacSha256(key, Concat(noticeId, '|', userId, '|', diamonds)));
}

void OfferWall::Complete(int offer) {
    // With two offers, 1 and 2 are accepted; 2 reads `Offers[1]`, which pays 12. The wall stays
    // open afterwards.
    if (!m_shown || offer < 1 || offer > int(std::size(Offers))) return;
    const int diamonds = Offers[offer - 1].diamonds;
    const std::string noticeId = Hex::Lower(Crypto::RandomBytes(NoticeIdBytes));
    const std::string requestId = Concat("reward-", ++m_requests);
    Json credit = Json::Object({{"noticeId", noticeId},
                                {"userId", m_userId},
                                {"diamonds", diamonds},
                                {"sign", Sign(Settings::Text("offerWallKey"), noticeId, m_userId, diamonds)}});
    Host::Get().Record(Concat("offer wall credit ", diamonds));
    Http::Send({.url = ServiceOrigin() + CreditPath,
                .method = EHttpMethod::Post,
                .headers = {{"Content-Type", "application/json"}},
                .body = credit.Dump()},
               {Owner::None(), [requestId, diamonds](const HttpResponse& response) {
                    Host::Get().Record(Concat("offer wall credit ", response.IsSuccess() ? "taken" : "failed"));
                    // Sent whether or not the credit was taken. The first completion of the first
                    // offer gives "reward-1|diamonds|5".
                    Tell("OnRewardRequest", Concat(requestId, "|diamonds|", diamonds));
                }});
}

void OfferWall::Close() {
    // A second close finds the flag cleared and sends no second dismissal.
    if (!std::exchange(m_shown, false)) return;
    m_ready = false;
    Tell("OnContentDismiss");
}

} // namespace Zandrel::StandIn
