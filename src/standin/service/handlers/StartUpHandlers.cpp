/*
 * Answers the messages with which a client starts and then keeps itself current. `Greet` and
 * `TellNotices` work from the service's settings alone, while `TellUserInfo` builds the large
 * sign-in reply from the account, the lobby and the stores. Its order matters: the language is
 * settled first, the events and offers are rolled, `CountLogin` copies the account into the reply,
 * and only then are books and counters added to that copy. Large lists travel with a key, and the
 * client's own key decides whether they are sent again.
 */
#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"
#include "game/net/records/account/StartUpRecords.h"
#include "standin/service/handlers/Shelves.h"
#include "standin/service/handlers/activities/Banners.h"
#include "standin/service/handlers/activities/DailyTasks.h"
#include "standin/service/handlers/activities/PopUpRules.h"
#include "standin/service/handlers/activities/RechargeBoosts.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/profile/ProfileHandlers.h"
#include "standin/service/handlers/shop/GiftOffers.h"
#include "standin/service/handlers/shop/gifts/GiftTriggers.h"
#include "standin/service/handlers/social/CommentStore.h"
#include "standin/service/handlers/social/FeedbackStore.h"
#include "standin/service/handlers/social/MailStore.h"
#include "standin/service/handlers/social/invite/InviteStore.h"

namespace Zandrel::Service {
namespace {

// Keyed by the two lower-case letters that begin a device's language code; a code that is not here
// falls back to English.
const Dict<std::string, int> s_languageOfDevice{{"es", 3}, {"fr", 4}, {"de", 5}, {"pt", 6}, {"ru", 8}, {"id", 9}};

std::string KeyOf(const std::string& text) {
    return Hex::Lower(Crypto::Md5(text));
}

// One key covers all three lists, so a change in any of them sends all three again. The key itself
// is in the reply either way; when it matches the held one, the lists stay empty and `same` is
// "1".
template <class Reply>
void AddNotices(const Config& config, const std::string& heldKey, Reply& reply) {
    reply.noticeKey =
        KeyOf(Json::Write(config.maintain) + Json::Write(config.gameList) + Json::Write(config.popupList));
    reply.same = reply.noticeKey == heldKey ? "1" : "0";
    if (reply.noticeKey == heldKey) return;
    reply.maintain = config.maintain;
    reply.gameList = config.gameList;
    reply.popupList = config.popupList;
}

GetInitResDef Greet(Call& call, const GetInitReqDef& request) {
    const World& world = call.world;
    GetInitResDef reply;
    reply.serverTime = world.clock.Milliseconds();
    reply.res_ver = world.versions.res_ver;
    reply.lobby_ver = world.versions.lobby_ver;
    reply.wardrobe_ver = world.versions.wardrobe_ver;
    reply.updateUrl = world.versions.updateUrl;
    reply.needStep = 1;
    // Only the first two letters count, in either case: "pt-BR" and "PT" both give 6, and "ja"
    // gives English.
    reply.language = s_languageOfDevice.Get(Strings::ToLower(request.languageCode.substr(0, 2)), English);
    AddNotices(world.config, request.noticeKey, reply);
    // The loading list has a key of its own, so a new notice does not make the client fetch the
    // loading pictures again.
    if (const std::string key = KeyOf(Json::Write(world.config.loadingList)); key != request.loadingKey) {
        reply.loadingKey = key;
        reply.loadingList = world.config.loadingList;
    }
    return reply;
}

NetSenderNoticeResDef TellNotices(Call& call, const NetSenderNoticeReqDef& request) {
    NetSenderNoticeResDef reply;
    AddNotices(call.world.config, request.noticeKey, reply);
    return reply;
}

/// Counts this login, and gives the account as the reply tells it: with the time of the login before.
UserInfoResDef CountLogin(Call& call) {
    Account& account = call.account;
    // Nothing is counted for a second login on the same day. After one day the streak grows, from
    // 4 to 5 for example; after three days it starts again at 1, while `loginDays` goes up by one
    // in both cases.
    const int daysAway = call.DaysSince(account.lastLoginTime);
    if (daysAway > 0) {
        ++account.loginDays;
        account.loginContinueDay = daysAway == 1 ? account.loginContinueDay + 1 : 1;
        account.dayOnlineTime = 0;
    }
    // An `expireTime` of 0 marks a prop that does not expire, so it must be tested before the
    // comparison with the present.
    account.propList.RemoveIf([&](const DataProp& prop) { return prop.expireTime > 0 && prop.expireTime <= call.now; });
    if (account.wardrobeOssFolder.empty()) account.wardrobeOssFolder = OutfitPictureFolder;
    // The copy is taken after the counters are brought up to date but before `lastLoginTime` is
    // overwritten. Later changes to the account do not reach the reply by themselves.
    UserInfoResDef reply = account;
    reply.firstLogin = daysAway > 0;
    // Zero stands for an account that has never logged in, so this must be read before the next
    // assignment.
    reply.newUser = account.lastLoginTime == 0;
    account.lastLoginTime = call.now;
    return reply;
}

// Relies on `newUser`, which `CountLogin` sets, and so must run after it.
void AddLobby(Call& call, const Shelves& shelves, UserInfoResDef& reply) {
    const Lobby lobby = shelves.Layout();
    reply.recommend292 = shelves.Recommendations();
    reply.freeBookArray = reply.recommend292->freeBookArray;
    reply.bookTagList = *lobby.tags;
    reply.hotTagList = lobby.hotTags;
    if (call.world.catalogue.Books().Contains(lobby.loadingCover))
        reply.appLoadingCover = MakeShared<AppLoadingCover>(AppLoadingCover{.bookId = lobby.loadingCover});
    // Only a player's first sign-in is offered a first book. The game looks these up by their big book id, and finds
    // the edition in the player's language among the books that the reply describes.
    if (!reply.newUser) return;
    if (call.world.catalogue.Books().Contains(lobby.newUserBook)) reply.newUserIntoBookId = lobby.newUserBook;
    // A book kept for testers is offered only to a tester's account; the others simply get a
    // shorter choice.
    for (int id : *lobby.newUserChoices)
        if (const Book* book = call.world.catalogue.Books().Find(id); book && (!book->testers || call.account.tester))
            reply.newUserChooseBook.Append({Json(id), Json(book->name)});
}

/// The editions that the reply names outside the lobby's lists.
List<int> OwnEditions(Call& call, const Shelves& shelves) {
    const Lobby lobby = shelves.Layout();
    // Big book ids are gathered first and converted together. The loading cover and the new user's
    // book need no check here, because `EditionIds` passes over ids without a book.
    List<int> books = call.account.books.Keys();
    for (const LikeBookRes& favourite : call.account.likeBookList) books.push_back(favourite.bookId);
    for (const DayPassRes& pass : call.account.dayPassList) books.push_back(pass.bookId);
    books.Append(*lobby.newUserChoices);
    books.Append({lobby.loadingCover, lobby.newUserBook});
    List<int> editions = shelves.EditionIds(books);
    // Added after the conversion, because `DescribeLayout` expects edition ids and this one is
    // used as it is.
    editions.push_back(call.account.readingBookId);
    return editions;
}

UserInfoResDef TellUserInfo(Call& call, const UserInfoReqDef& request) {
    const Account& account = call.account;
    // The client changes to the account's language before it reads the books.
    if (account.language > 0) call.language = account.language;
    // The rolls come before `CountLogin`, so that any change they make to the account is in the
    // copy that becomes the reply, and they still find the time of the login before.
    Events::Roll(call);
    GiftOffers::RollExclusive(call);
    GiftOffers::RollGeneral(call);
    RechargeBoosts::Roll(call);
    UserInfoResDef reply = CountLogin(call);
    reply.keyTester = account.tester ? Settings::Text("testerKey") : "";
    reply.ossUrl = call.world.contentUrl;
    reply.pushServer = call.world.pushAddress;
    // The guide travels as JSON text inside a string field, not as a nested object.
    reply.userGuild = Json::Write(account.guide);
    reply.dailyTask = DailyTasks::Record(call);
    const Banners::Answer banners = Banners::For(call, request.actBannerKey);
    reply.activityBannerKey = banners.key;
    reply.activityBanner = banners.banners;
    reply.festivalName = banners.festivalName;
    const Banners::Activities custom = Banners::CustomFor(call, request.activityKey);
    reply.activityKey = custom.key;
    reply.activityList = custom.activities;
    // The book's id is only the key of the dictionary, so it is written into each copied record by
    // hand.
    for (const auto& [id, reading] : account.books) reply.readBookList.emplace_back(reading).bookId = id;

    // The client's cached keys go in here, so descriptions that it already holds are left out of
    // `bookList`.
    const Shelves shelves(call, request.bookCacheIndex);
    AddLobby(call, shelves, reply);
    reply.bookList = shelves.DescribeLayout(OwnEditions(call, shelves));
    DescribeProfile(call, reply);
    CommentStore::Describe(call, reply);
    MailStore::Describe(call, reply);
    FeedbackStore::Describe(call, reply);
    InviteStore::Describe(call, reply);
    TellAnnouncements(request, reply);
    reply.limitGift = GiftTriggers::Describe(call);
    return reply;
}

// Most counters are read from the account as they stand, but unseen replies are counted in the
// database at each heartbeat. The stores then add their own to the finished record.
HeartBeatResDef TellCounters(Call& call, const HeartBeatReqDef&) {
    const Account& account = call.account;
    HeartBeatResDef reply{.pInfo = account.pInfo,
                          .pFeedback = account.pFeedback,
                          .pMail = account.pMail,
                          .pComment = CommentStore::UnseenReplies(call.world.store.Sql(), account.userId),
                          .pUpdate = account.pUpdate,
                          .pActivity = account.pActivity,
                          .tapjoyOfferWallSwitch = account.enableTapjoyOfferWall,
                          .pInviteFriends = account.pInviteFriends,
                          .pInviteRewards = account.pInviteRewards};
    MailStore::Describe(call, reply);
    FeedbackStore::Describe(call, reply);
    InviteStore::DescribeCounters(call, reply);
    return reply;
}

GetPushServerAddressResDef TellPushAddress(Call& call, const GetPushServerAddressReqDef&) {
    return {.address = call.world.pushAddress};
}

// The first two are open to anyone because they read nothing from an account; the others keep the
// default access.
const bool s_registeredStartUpHandlers = Handler::Register({
    {HttpMsgId::HANDLE_GET_INIT, Greet, Handler::EAccess::Anyone},
    {HttpMsgId::HANDLE_NOTICE, TellNotices, Handler::EAccess::Anyone},
    {HttpMsgId::HANDLE_USER_INFO, TellUserInfo},
    {HttpMsgId::HANDLE_HEARTBEAT, TellCounters},
    {HttpMsgId::GET_PUSH_SERVER_ADDRESS, TellPushAddress},
});

} // namespace
} // namespace Zandrel::Service
