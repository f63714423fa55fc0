/*
 * Takes a request from its JSON text to its reply. AnswerRequest calls Run inside one world
 * transaction; Run finds the handler registered for the message id, checks the login, looks for a
 * reply kept for the same text, lets the handler change the account in memory, and then saves the
 * account and the reply. A handler that throws therefore skips both saves. The exception leaves
 * the transaction and becomes an error reply, whose sentence is translated in a second
 * transaction.
 */
#include "standin/service/handlers/Handler.h"

#include "engine/io/Crypto.h"
#include "standin/service/handlers/ServiceTexts.h"
#include "standin/service/handlers/ads/LayerTags.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/social/delete/AccountRemoval.h"

namespace Zandrel::Service {
namespace {

// A static inside a function is built on first use, so the table exists whichever file's static
// initialiser registers first.
Dict<int, Handler>& Handlers() {
    static Dict<int, Handler> handlers;
    return handlers;
}

// An unknown user and a wrong token get the same refusal.
Account SignedIn(Store& store, const ReqHeadDef& head) {
    std::optional<Account> account = store.FindAccount(head.userId);
    if (!account || !account->HoldsToken(head.token))
        throw Refusal("Your session has ended. Please sign in again.", HttpResultCode::TOKEN_EXPIRY);
    return std::move(*account);
}

Answer Run(World& world, const ReqHeadDef& head, std::string_view json) {
    // Comes before any account is looked up, so that the checks below see only the accounts that
    // are left.
    AccountRemoval::RemoveDue(world, Numbers::Narrow(world.clock.Seconds()));
    // An unknown id gives null and so counts as not open: the asker must pass the login before
    // being told that the message is not available.
    const Handler* handler = Handlers().Find(head.msgType);
    const bool isOpen = handler && handler->access == Handler::EAccess::Anyone;
    // The request that removed an account is answered again when it is resent.
    if (!isOpen && !world.store.FindAccount(head.userId))
        if (std::optional<std::string> earlier = world.store.FindReply(head.userId, Hex::Lower(Crypto::Sha256(json))))
            return {.json = std::move(*earlier), .replayed = true};
    Account account = isOpen ? Account() : SignedIn(world.store, head);
    if (!isOpen) world.spokenLanguages.Set(account.userId, head.language);
    if (!handler) throw Refusal("This is not available yet.");
    if (handler->access == Handler::EAccess::Tester && !account.tester) throw Refusal("This is for testers.");
    Call call{world, account, world.clock.Seconds(), head.language};
    // Nothing below applies to an open message: its account is a blank one that is not saved, and
    // no reply is kept. A handler such as SignIn saves what it changes itself.
    if (isOpen) return {handler->answer(call, json)};

    // A resend repeats the whole text, its timestamp included.
    const std::string digest = Hex::Lower(Crypto::Sha256(json));
    if (std::optional<std::string> earlier = world.store.FindReply(head.userId, digest))
        return {.json = std::move(*earlier), .replayed = true};
    // Kept apart from what the request itself changes, which alone decides whether its reply is kept for a resend.
    if (Events::HearOnline(account, call.now)) world.store.Save(account);
    Answer answer{LayerTags::Tell(call, head.msgType, handler->answer(call, json))};
    // The user information charges nothing, and may hold the tester key.
    const bool accountChanged = world.store.Save(account);
    // A request that changed nothing is not kept, so its resend simply runs again.
    if ((accountChanged || call.changed) && head.msgType != HttpMsgId::HANDLE_USER_INFO)
        world.store.SaveReply(head.userId, digest, answer.json);
    if (AccountRemoval::IsDue(account, call.now)) AccountRemoval::Remove(world, account.userId, digest);
    return answer;
}

} // namespace

Edition Call::EditionOf(int editionId) const {
    const std::optional<Edition> edition = world.catalogue.FindEdition(editionId);
    // A testers' book is refused in the same words as a missing one, so the reply does not reveal
    // that it exists.
    if (!edition || (edition->book.testers && !account.tester)) throw Refusal("This story is not in the library.");
    return *edition;
}

Reading& Call::ReadingOf(const Book& book) const {
    Reading* reading = account.books.Find(book.id);
    if (!reading) throw Refusal("You have not started this story.");
    return *reading;
}

// Counts calendar days in the player's region, not spans of 24 hours: from 23:00 to 01:00 the next
// morning is 1.
int Call::DaysSince(int time) const {
    return world.rules.DayOf(now, account.regCountry) - world.rules.DayOf(time, account.regCountry);
}

std::string Call::InLanguage(const std::string& english) const {
    return ServiceTexts::Refusal(world, english, language);
}

// The result is only there to initialise a constant at namespace scope, which is what makes the
// call run at start-up.
bool Handler::Register(std::initializer_list<Handler> handlers) {
    for (const Handler& handler : handlers) Handlers().Add(handler.id, handler);
    return true;
}

Answer Answer::Refused(int code, const std::string& message, const Json& fields) {
    const std::string head = Json::Write(ResHeadDef{.code = code, .errorMsg = message});
    if (fields.IsNull()) return {head, code};
    Json reply = Json::Parse(head);
    for (const auto& [name, value] : fields.AsObject()) reply.Set(name, value);
    return {reply.Dump(), code};
}

namespace {

/// A refusal in the asker's language. It is worded after the request's transaction has ended, so it takes the
/// content's folder under the world's lock, and a table that cannot be read leaves it in English.
Answer Worded(World& world, int code, const std::string& english, int language, const Json& fields = {}) {
    // Set before the attempt, so that there is a sentence to send if the transaction throws.
    std::string text = english;
    try {
        world.Transact([&] { text = ServiceTexts::Refusal(world, english, language); });
    } catch (const std::exception& error) {
        Log::Warning("The refusal \"{}\" could not be worded: {}", english, error.what());
    }
    return Answer::Refused(code, text, fields);
}

} // namespace

Answer AnswerRequest(World& world, const ReqHeadDef& head, std::string_view json) {
    // Clauses are tried in order, so the general one has to stay last; placed earlier, it would
    // hide the messages and codes of the others.
    try {
        Answer answer;
        world.Transact([&] { answer = Run(world, head, json); });
        return answer;
    } catch (const Refusal& refusal) {
        return Worded(world, refusal.code, refusal.what(), head.language, refusal.fields);
    } catch (const JsonError&) {
        return Worded(world, HttpResultCode::COMMON_ERROR, "The request was not understood.", head.language);
    } catch (const std::exception& error) {
        Log::Warning("Message {} failed: {}", head.msgType, error.what());
        return Worded(world, HttpResultCode::SYSTEM_ERROR, "Something went wrong. Please try again.", head.language);
    }
}

} // namespace Zandrel::Service
