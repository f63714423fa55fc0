#pragma once

#include "game/net/records/HttpMsgId.h"
#include "game/net/records/HttpResultCode.h"
#include "standin/service/state/World.h"

namespace Zandrel::Service {

/// Ends a request without any effect. The player is shown the message.
class Refusal : public Error {
public:
    explicit Refusal(const std::string& message, int code = HttpResultCode::COMMON_ERROR)
        : Error(message), code(code) {}
    /// A refusal whose reply also carries these fields of the message's reply, such as the price that holds now,
    /// so that the client can show what the service would take instead of what it refused.
    Refusal(const std::string& message, Json replyFields)
        : Error(message), code(HttpResultCode::COMMON_ERROR), fields(std::move(replyFields)) {}

    int code;
    Json fields;
};

/// One request being answered. What a handler changes in the account is stored along with its reply.
struct Call {
    /// Refuses an id that the catalogue lacks, and one of a testers' book to anyone else.
    Edition EditionOf(int editionId) const;
    /// Refuses a book that the player has never opened.
    Reading& ReadingOf(const Book& book) const;
    /// How many of the player's midnights have passed since then.
    int DaysSince(int time) const;
    /// A refusal's sentence in the asker's language, for a reply that refuses yet keeps what the handler changed;
    /// a thrown `Refusal` is worded where it is caught.
    std::string InLanguage(const std::string& english) const;

    World& world;
    /// Blank for a message that needs no login.
    Account& account;
    int now;
    int language;
    /// Set by a handler that wrote to a table of its feature's own rather than to the account, so that a resend
    /// of the request is answered with this reply and changes nothing more.
    bool changed = false;
};

/// Answers one message id. Each feature's file registers its own, under a name of the file's (here Tickets.cpp), as
/// the optimised builds compile a few files in one unit:
///
///     const bool s_registeredTickets = Handler::Register({{HttpMsgId::RECOVER_TICKET, RecoverTickets}});
struct Handler {
    /// `Tester` needs an account that the service itself marks as one.
    enum class EAccess { SignedIn, Anyone, Tester };

    template <class Reply, class Request>
    Handler(int id, Reply (*handle)(Call&, const Request&), EAccess access = EAccess::SignedIn)
        : id(id), access(access), answer([handle](Call& call, std::string_view json) {
              Reply reply = handle(call, Json::Read<Request>(json));
              reply._pt = call.now;
              return Json::Write(reply);
          }) {}

    static bool Register(std::initializer_list<Handler> handlers);

    int id;
    EAccess access;
    std::function<std::string(Call&, std::string_view json)> answer;
};

struct Answer {
    /// `fields`, an object when not null, are written beside the code and the reason.
    static Answer Refused(int code, const std::string& message, const Json& fields = {});

    std::string json;
    int code = HttpResultCode::SUCCESS;
    /// The request was a resend, and this is the reply that it got before.
    bool replayed = false;
};

/// Checks the token, and runs the request's handler unless it has taken effect already. Never throws.
Answer AnswerRequest(World& world, const ReqHeadDef& head, std::string_view json);

} // namespace Zandrel::Service
