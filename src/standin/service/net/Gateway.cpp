/*
 * Sends each web request by its path to the messages, the downloads or a fixed route, and lets an
 * injected fault replace, alter or delay the reply. A message is read from its wire form, answered
 * by its handler, tampered with, logged and encoded, in that order. A download is a stored outfit
 * picture or a file of the download folder. Requests are logged before Hold, so one that is being
 * delayed can already be seen in its journal.
 */
#include "standin/service/net/Gateway.h"

#include "engine/io/Encoding.h"
#include "standin/service/handlers/Handler.h"
#include "standin/service/handlers/wardrobe/OutfitPictures.h"
#include "standin/service/net/Routes.h"
#include "standin/service/net/ScaledPicture.h"

namespace Zandrel::Service {
namespace {

constexpr int ForcedUpdate = 2;
/// Longer than any time-out of the client's.
constexpr float StallSeconds = 120;
/// A stepped clock stands still for a while before it lets a silent peer's time pass, and it may never move again.
constexpr float SpareRealSeconds = 10;
constexpr std::chrono::milliseconds HoldPoll(1);

/// The faults that take the place of any reply.
std::optional<WebReply> Failure(const Fault& fault) {
    // Without a value the request goes on as usual, and the other kinds take effect later. For
    // Status the fault's number is the HTTP status, such as 503.
    switch (fault.kind) {
        case EFault::Status: return WebReply{Numbers::Truncate(fault.number), "An injected fault."};
        case EFault::Drop: return WebReply::Dropped();
        case EFault::Empty: return WebReply{};
        default: return std::nullopt;
    }
}

std::string Tampered(const std::string& json, const Fault& fault) {
    Json reply = Json::Parse(json);
    for (const Term& term : fault.terms) term.AssignIn(reply);
    // Done after the terms, so a forged signature also replaces one that a term has set. A reply
    // without a signature gets none.
    for (const char* signature : {"s", "sign"})
        if (fault.kind == EFault::Signature && reply.Contains(signature)) reply.Set(signature, "forged");
    if (fault.kind == EFault::Update) {
        reply.Set("updateLevel", ForcedUpdate);
        reply.Set("updateUrl", fault.text);
    }
    return reply.Dump();
}

WebReply Encoded(const std::string& json, const std::optional<Fault>& fault) {
    // By now the request has been carried out and its changes stand, though the client hears
    // nothing. Drop, in contrast, ends the request before it is answered.
    if (fault && fault->kind == EFault::DropAfter) return WebReply::Dropped();
    if (fault && fault->kind == EFault::Base64) return {.body = "<not Base64>"};
    if (fault && fault->kind == EFault::Gzip) return {.body = Wire::Encrypt(Base64::Encode(json))};
    // Json wraps half of the text in a whole body, so the fault shows only when the text is
    // parsed: of 100 bytes, 50 are encoded. Cut below halves the finished body instead.
    if (fault && fault->kind == EFault::Json) return {.body = Wire::WriteBody(json.substr(0, json.size() / 2))};
    WebReply reply{.body = Wire::WriteBody(json)};
    if (fault && fault->kind == EFault::Cut) reply.body.resize(reply.body.size() / 2);
    return reply;
}

WebReply FileAt(const std::string& folder, const std::string& name) {
    if (!Files::StaysInside(name)) return {WebReply::Forbidden};
    // Tells an empty file from a missing one: the first is sent with an empty body, the second
    // gives NotFound.
    std::optional<std::string> bytes = Files::TryRead(Files::Join(folder, name));
    return bytes ? WebReply{.body = std::move(*bytes)} : WebReply{WebReply::NotFound};
}

Json FaultName(const std::optional<Fault>& fault) {
    return fault ? Json(Strings::ToLower(EnumName(fault->kind))) : Json();
}

} // namespace

Gateway::Gateway(World& world, Faults& faults, Journals& journals, int port, const LocalCertificates& certificates)
    : m_world(world),
      m_faults(faults),
      m_journals(journals),
      m_server(port, &certificates, [this](const WebRequest& request) { return Serve(request); }) {}

WebReply Gateway::Serve(const WebRequest& request) {
    // The message path answers in the form that the client can show; elsewhere a bare status is
    // enough.
    if (request.isTooLong) return request.path == MessagePath ? RefuseTooLong() : WebReply{WebReply::BadRequest};
    if (request.path == MessagePath) return ServeMessage(request.content);
    if (request.path.starts_with(ContentPath))
        return ServeDownload(request.path.substr(ContentPath.size()), request.content);
    if (const Routes::Serve serve = Routes::Find(request.path)) return ServeRoute(serve, request);
    return {WebReply::NotFound};
}

WebReply Gateway::ServeRoute(Routes::Serve serve, const WebRequest& request) {
    const std::optional<Fault> fault = m_faults.TakeForDownload(request.path);
    const std::optional<WebReply> failure = fault ? Failure(*fault) : std::nullopt;
    // A failure takes the place of the route's work, so the route is not run at all. Only the
    // kinds known to Failure and Hold have an effect here.
    WebReply reply = failure ? *failure : serve(m_world, request.content);
    m_journals.downloads.Add(Json::Object({{"path", request.path},
                                           {"status", reply.isDropped ? 0 : reply.status},
                                           {"bytes", static_cast<int64_t>(reply.body.size())},
                                           {"fault", FaultName(fault)}}));
    if (fault) Hold(*fault);
    return reply;
}

WebReply Gateway::ServeMessage(std::string_view form) {
    Wire::Request request;
    try {
        // Text that cannot be read is turned away before a fault is counted or anything is logged.
        request = Wire::ReadRequest(form);
    } catch (const Error&) {
        return {WebReply::BadRequest, "The request cannot be read."};
    }
    if (request.isTooLong) return RefuseTooLong();
    // Taken before the work, so the fault is used up even when the request is then refused.
    const std::optional<Fault> fault = m_faults.TakeForMessage(request.head.msgType);
    Json entry = Json::Parse(request.json);
    entry.Set("times", request.times);
    entry.Set("fault", FaultName(fault));
    // The request is logged without a code or a reply, because no handler has seen it.
    if (const std::optional<WebReply> failure = fault ? Failure(*fault) : std::nullopt) {
        m_journals.requests.Add(std::move(entry));
        return *failure;
    }

    // A Code fault refuses in the handler's stead, so the account stays unchanged. Any other kind
    // that gets this far lets the request run for real.
    Answer answer = fault && fault->kind == EFault::Code
                        ? Answer::Refused(Numbers::Truncate(fault->number), fault->text)
                        : AnswerRequest(m_world, request.head, request.json);
    if (fault) answer.json = Tampered(answer.json, *fault);
    entry.Set("code", answer.code);
    entry.Set("replayed", answer.replayed);
    // The log holds the reply as tampered with, but the code as it was before.
    m_journals.requests.Add(std::move(entry), answer.json);
    if (fault) Hold(*fault);
    return Encoded(answer.json, fault);
}

// Its head cannot be read, but the client hears why, in the form of any refusal, rather than that the line broke.
WebReply Gateway::RefuseTooLong() {
    const Answer answer = Answer::Refused(HttpResultCode::COMMON_ERROR,
                                          "This is too large to send. Please attach fewer or smaller pictures.");
    m_journals.requests.Add(Json::Object({{"msgType", 0}, {"tooLong", true}, {"code", answer.code}}), answer.json);
    return Encoded(answer.json, std::nullopt);
}

WebReply Gateway::ServeDownload(const std::string& name, const std::string& query) {
    std::string folder;
    std::optional<std::string> picture;
    // Only the lookups happen inside the transaction; reading the file and scaling the picture
    // come after it, so they do not keep others from the world.
    m_world.Transact([&] {
        folder = m_world.downloadFolder;
        picture = OutfitPictures::Find(m_world.store.Sql(), name);
    });
    // Faults and the log see the path without the content prefix: "/update/a.zip" is matched and
    // written as "/a.zip".
    const std::string path = "/" + name;
    const std::optional<Fault> fault = m_faults.TakeForDownload(path);
    const std::optional<WebReply> failure = fault ? Failure(*fault) : std::nullopt;
    // A stored picture is preferred to a file of the same name.
    WebReply reply = failure ? *failure : picture ? WebReply{.body = std::move(*picture)} : FileAt(folder, name);
    // Scaling comes before the two faults below, so that they damage the bytes that are really
    // sent.
    if (const std::optional<int> percent = ScaledPicture::PercentOf(query); percent && reply.status == WebReply::Ok)
        reply.body = ScaledPicture::Scaled(std::move(reply.body), *percent);
    // Inverts the second half and keeps the length, so only a check of the content can notice: of
    // 4 bytes, the last 2 change.
    if (fault && fault->kind == EFault::Corrupt)
        for (std::size_t i = reply.body.size() / 2; i < reply.body.size(); ++i) reply.body[i] = ~reply.body[i];
    if (fault && fault->kind == EFault::Cut) reply.body.resize(reply.body.size() / 2);
    m_journals.downloads.Add(Json::Object({{"path", path},
                                           {"status", reply.isDropped ? 0 : reply.status},
                                           {"bytes", static_cast<int64_t>(reply.body.size())},
                                           {"fault", FaultName(fault)}}));
    if (fault) Hold(*fault);
    return reply;
}

void Gateway::Hold(const Fault& fault) const {
    if (fault.kind != EFault::Delay && fault.kind != EFault::Stall) return;
    const float seconds = fault.kind == EFault::Delay ? fault.number : StallSeconds;
    // The wait ends by whichever clock gets there first. A delay of 5 seconds lasts until the
    // device clock has moved on by 5, or until 15 real seconds have passed.
    const int64_t end = m_world.clock.DeviceMilliseconds() + Numbers::Round(seconds * 1000);
    const auto realEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds + SpareRealSeconds);
    // Stopping the gateway or clearing the faults also ends the wait: a fault from round 3 is let
    // go once the round is 4.
    while (!m_isStopping && m_faults.Round() == fault.round && m_world.clock.DeviceMilliseconds() < end &&
           std::chrono::steady_clock::now() < realEnd)
        std::this_thread::sleep_for(HoldPoll);
}

} // namespace Zandrel::Service
