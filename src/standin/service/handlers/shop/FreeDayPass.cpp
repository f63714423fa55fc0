// A new player's free day pass: once the player has read a story, the service offers a few finished stories that the
// player has not opened, and the one chosen is open for a day. It is given once an account.

#include "game/net/records/shop/PassRecords.h"
#include "standin/service/handlers/Shelves.h"

namespace Zandrel::Service {
namespace {

constexpr int OfferedStories = 3;
/// A player is new for the first seven days of logging in, as the client counts them.
constexpr int NewPlayerLoginDays = 8;
enum EDayPassSource { ChosenByNewPlayer = 9 };

/// The stories on offer: the most read of those finished in English that the player has not opened.
List<int> Offered(const Call& call) {
    List<int> offered;
    for (const int id : call.world.catalogue.RankedBy(&Book::readers)) {
        const Book& book = call.world.catalogue.Books()[id];
        const EditionTexts* english = book.editions.Find("en");
        if (!english || !english->finished || call.account.books.Contains(id)) continue;
        offered.push_back(id);
        if (offered.Count() == OfferedStories) break;
    }
    return offered;
}

void CheckOwed(const Call& call) {
    const Account& account = call.account;
    if (account.loginDays >= NewPlayerLoginDays || account.fudpBookId != 0)
        throw Refusal("The free day pass is a new player's, once.");
    if (account.books.empty()) throw Refusal("The free day pass comes after a first story.");
}

NewUserGetDayPassResDef Offer(Call& call, const NewUserGetDayPassReqDef&) {
    CheckOwed(call);
    const List<int> offered = Offered(call);
    if (offered.empty()) throw Refusal("There is no story to offer.");
    return {.bookList = Shelves(call).Describe(offered)};
}

NewUserGetDayPassChoiceResDef Choose(Call& call, const NewUserGetDayPassChoiceReqDef& request) {
    CheckOwed(call);
    if (!Offered(call).Contains(request.bigBookId)) throw Refusal("This story was not offered.");
    Account& account = call.account;
    const int end = call.now + DaySeconds;
    account.dayPassList.RemoveIf([&](const DayPassRes& held) { return held.bookId == request.bigBookId; });
    account.dayPassList.push_back({request.bigBookId, end, ChosenByNewPlayer});
    account.fudpBookId = request.bigBookId;
    account.fudpExpireDate = end;
    return {.bookId = request.bigBookId, .expireDate = end};
}

const bool s_registeredFreeDayPass = Handler::Register({
    {HttpMsgId::NEW_USER_GET_DAYPASS, Offer},
    {HttpMsgId::FREE_DAYPASS_LIST_CHOICE, Choose},
});

} // namespace
} // namespace Zandrel::Service
