/*
 * Builds a signed reward notice and posts it to the service as JSON, trying again at once after a
 * failure. `Send` fixes the id, time and signature, and `Post` then calls itself with the same
 * body until the notice is taken or the attempts run out.
 */
#include "standin/host/ads/RewardNotice.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "engine/net/Http.h"
#include "standin/host/Host.h"

namespace Zandrel::StandIn {

namespace {

// Written as 24 hex digits.
constexpr int NoticeIdBytes = 12;
constexpr float NoticeTimeout = 10;

/// "https://127.0.0.1:8443/data/handleMsg.do?" gives "https://127.0.0.1:8443".
std::string ServiceOrigin() {
    const std::string url = Settings::Text("serviceUrl");
    const std::size_t scheme = url.find("://");
    const std::size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    return path == std::string::npos ? url : url.substr(0, path);
}

void Post(std::string body, int attempt, Action<> done) {
    HttpRequest request{.url = ServiceOrigin() + RewardNotice::Path,
                        .method = EHttpMethod::Post,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = body,
                        .connectTimeout = NoticeTimeout,
                        .timeout = NoticeTimeout};
    // The request takes the owner of `done`, so both are tied to the same one.
    Http::Send(std::move(request), {done.GetOwner(), [body, attempt, done](const HttpResponse& response) {
                                        const bool taken = response.IsSuccess();
                                        Host::Get().Record(Concat("reward notice ", taken ? "taken" : "failed"));
                                        // Attempts count from 1: failures at 1 and 2 lead to
                                        // another post, a failure at 3 ends it. `done` is not told
                                        // which way it ended; only the journal shows that.
                                        if (taken || attempt >= RewardNotice::Attempts) return done();
                                        Post(body, attempt + 1, done);
                                    }});
}

} // namespace

// The signed text joins the fields with bars in this order, so a checker must do the same.
std::string RewardNotice::Sign(std::string_view key, std::string_view noticeId, std::string_view gaid, int64_t time) {
    return Hex::Lower(Crypto::HmacSha256(key, Concat(noticeId, '|', gaid, '|', time)));
}

void RewardNotice::Send(const std::string& gaid, Action<> done) {
    // Made once, before the first attempt, so that a repeated post carries the same notice id and
    // signature and not a second notice.
    const std::string noticeId = Hex::Lower(Crypto::RandomBytes(NoticeIdBytes));
    const int64_t time = Time::UnixSeconds();
    const std::string signature = Sign(Settings::Text("adNetworkKey"), noticeId, gaid, time);
    Json notice = Json::Object({{"noticeId", noticeId}, {"gaid", gaid}, {"time", time}, {"sign", signature}});
    Post(notice.Dump(), 1, std::move(done));
}

} // namespace Zandrel::StandIn
