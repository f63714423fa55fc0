/*
 * Gives the game one static front for its requests to the service: callers pass plain values, at
 * times with an Action, and get a SentRequest back at once. The pending table, keyed by message
 * id, ties the calls together: Submit checks and fills it, GetMsgRes takes out one id when its
 * reply comes in, and ClearReqMsg empties it on a connection status or when the player gives up
 * after a time-out. HttpMediator drives the receiving half, so a result comes through the handler
 * of the id, and a failure through the SentRequest.
 */
#pragma once

#include "game/net/transport/IDispatcher.h"

namespace Zandrel {

// Names are enough for these classes and structs, since the signatures use them only behind
// references or as template arguments. A caller that fills or reads one needs its full definition.
class DataOfficialBook;
// Declared without its values, a scoped enum has `int` beneath it, so the definition must not
// choose another type. It can still be passed by value, as SendGetUserRankInfo does.
enum class UserRankType;
struct BoardCancelLikeResDef;
struct BoardGetListReqDef;
struct BoardGetListResDef;
struct BoardGetReplyListReqDef;
struct BoardGetReplyListResDef;
struct BoardGiveLikeResDef;
struct BoardSendReqDef;
struct BoardSendResDef;
struct BookChoiceReq;
struct DataProp;
struct EditPlayerInfoReqDef;
struct GetChapterScriptListResDef;
struct GetYouMayAlsoLikeListReqDef;
struct GetYouMayAlsoLikeListResDef;
struct SearchBookResDef;
struct TransferAccountCheckRes;
struct UserFriend;
struct UserReadLinkLog;

/// Every call to the game service, and the table of those that still wait for a reply.
///
/// A send builds the request and returns at once. The reply goes to the handler registered for the message's id, which
/// alone calls the sender's callback. Most sends are locked: they show the waiting window, and while one is pending
/// another of the same id is refused without a word to its sender. To hear of failures:
///
///     HttpMsgReq::SendGetChapterEndAdReward().OnFailure({this, &UIBookEndingRewardWindow::Close});
class HttpMsgReq {
public:
    using DicReqInfo = Zandrel::DicReqInfo;

    /// Where every send ends. An unlocked request takes the place of a pending one of its id, and both go out.
    static SentRequest HttpSendMsg(int byMsgType, RequestRecord obj, bool lockWindow, std::any other = {},
                                   ConnectionType connectionType = ConnectionType::POST);
    /// The text must hold the head itself.
    static SentRequest HttpSendMsgJson(int byMsgType, std::string json, bool lockWindow,
                                       ConnectionType connectionType = ConnectionType::POST);
    /// Sends a record again as it went before, head and all. The service answers a repeat as it answered the first, so
    /// a request whose answer was lost is not acted on twice.
    static SentRequest HttpSendAgain(int byMsgType, RequestRecord obj, bool lockWindow, std::any other = {});
    /// Unlocked.
    static SentRequest SendMsgHttp(int msgType, RequestRecord obj);
    /// The client has no editor endpoint: this sends and records nothing.
    static void HttpSendEditorMsg(int byMsgType, RequestRecord obj,
                                  ConnectionType connectionType = ConnectionType::POST);

    /// Takes the id out of the table and gives its record. With the last locked request, the waiting window goes.
    static RequestRecord GetMsgRes(int byMsgType);
    /// Empty when the id is not pending.
    static Shared<DicReqInfo> GetMsgReq(int byMsgType);
    /// Whether the id is pending. It takes only eight bits; ask `GetMsgReq` about an id above 255.
    static bool MsgTypeWhetherSendReq(uint8_t byMsgType);
    /// Empties the table. Requests in flight go on, and the waiting window stays as it is.
    static void ClearReqMsg();

    /// The first request of a run.
    static SentRequest SendGetInitReq();

    // Login, account, settings and client reports
    static SentRequest SendHeartBeart();
    /// The pair goes into the fields of the current login type.
    static SentRequest SendLoginReq(const std::string& openId, const std::string& openKey);
    // With no Action to call, the result arrives only at the handler of the id. A caller that must
    // react to a failure has to use the returned SentRequest.
    static SentRequest SendUserInfoReq();
    static SentRequest SendNoticeReq(const std::string& key);
    static SentRequest SendUpdateFireBaseTokenReq();
    static SentRequest SendSetLanguageReq(int newLan);
    static SentRequest SendBindFBReq(const std::string& openId, const std::string& openKey);
    static SentRequest SendBindGoogleReq(const std::string& id, const std::string& token);
    // All four arguments are strings, so the compiler accepts them in any order; keep to id,
    // token, code and nickname.
    static SentRequest SendBindAppleReq(const std::string& appleUserID, const std::string& appleToken,
                                        const std::string& code, const std::string& nickName);
    // `int` and `bool` convert into each other silently, so the order matters: `(true, 3)`
    // compiles and means item 1 with the state true.
    static SentRequest SendSetMusicReq(int item, bool state);
    // Both settings travel in one call, so a caller that changes one has to pass the present value
    // of the other as well.
    static SentRequest SendSyncGameSettingReq(int receiveNotify, int receiveReminder);
    static SentRequest SendGetPushServerAddressReq();
    static SentRequest SendFootPrintReq(int recordId);
    static SentRequest SendChapterFootPrintReq(int bookId, int chapterId, int stepId);
    /// Each distinct text goes out once a run.
    static SentRequest SendClientErrorReq(const std::string& errorMsg, const std::string& modelName,
                                          const std::string& subModeName, const std::string& debugMsg, int errorLevel);
    static SentRequest SendGameEventStatisticsReq(int type, int childType, int childParam);
    static SentRequest SendGameNewsStatisticsReq(int type, int linkType, const std::string& value);
    static SentRequest SendAllowRatedAppReq();
    static SentRequest SendRatedAppReq(int starLevel);
    static SentRequest SendExchangeCodeReq(const std::string& exchangeCode);
    static SentRequest SendGetLobbyInfoControlReq();

    // Books, chapters and reading
    /// The callback is given no book when the service refuses.
    static SentRequest SendGetOfficalBookInfoReq(int bookId, int bigBookId, Action<Shared<DataOfficialBook>> callback,
                                                 bool isDebugOpenBook = false);
    // Takes lists, so that several books can share one request. Pending requests are told apart by
    // message id, not by arguments: if this goes out locked, a second call for other books is
    // refused while the first one waits, and the second callback never runs.
    static SentRequest SendOfficalGetBooksReq(const List<int>& bookIds, const List<int>& bigBookIds, Action<> callback);
    // The callback gets the list by const reference, so copy it if it must outlive the call. The
    // books in it are shared pointers and can be kept singly.
    static SentRequest SendOfficalGetRecommendListReq(int englishBookSupplement, int bookTag, int bookRemindPerfer,
                                                      int page, int count,
                                                      Action<const List<Shared<DataOfficialBook>>&> callback);
    // The callback has no arguments, unlike that of SendOfficalGetRecommendListReq: it learns that
    // the list is there but not what it holds, and has to read the ranks from wherever the handler
    // put them.
    static SentRequest SendOfficalGetRankListReq(int orderType, int page, int count, Action<> callback);
    // The request and the reply are both const references; a receiver that needs either of them
    // after the callback returns should copy it.
    static SentRequest SendGetYouMayAlsoLikeListReq(
        int page, int count,
        Action<const GetYouMayAlsoLikeListReqDef&, const GetYouMayAlsoLikeListResDef&, const List<int>&> callback);
    static SentRequest SendSearchBookReq(const std::string& name, int page, int count,
                                         Action<const SearchBookResDef&> onHistorySearchBooks);
    static SentRequest SendOfficalShowBookFaceReq(const std::string& openSource, int bookId, bool readed);
    static SentRequest SendGetOfficalChapterListReq(int bookId, int page, int count);
    /// Only an editor would send this; the client does not.
    /// The scripts of every chapter of an edition, in order, for the tester's checks; the service answers testers only.
    static SentRequest SendGetChapterScriptListReq(int bookId, Action<const GetChapterScriptListResDef&> callback);
    // `tester` is a bool among ints, and an int passed in its place turns into true for every
    // value but 0, so a shifted argument list can still compile.
    static SentRequest SendOpenOfficalBookReq(int bookId, int chapterId, int type, const std::string& openSource,
                                              bool tester, int initSource, int buyoutType, int buyoutPrice);
    // The book, the chapter and `initSource` appear in SendOpenOfficalBookReq too. This class
    // remembers none of them between the two sends, so the caller has to keep them.
    static SentRequest SendOpenOfficalBookFinishReq(int bookId, int chapterId, int initSource, int initSourceTime);
    static SentRequest SendGetBookSaveReq(int bookId, int chapterId);
    // Nothing in the signature ties the length of the chapter list to that of the save list, so a
    // caller that pairs them by position has to keep the two in step.
    static SentRequest SendSyncBookSaveReq(int bookId, const List<int>& chapterIdArr,
                                           const List<std::string>& saveRecordArr, const std::string& progressPercent);
    /// Locked only when the player pays.
    static SentRequest SendBookChoiceReq(int bookId, int chapterId, const std::string& title,
                                         const std::string& choiceItem, int price, int v, int propId, int expireTime,
                                         bool isVideoChoice, int priceFrom, int newAd);
    static SentRequest SendOfficalShowChoiceReq(int bookId, int chapterId, const std::string& title);
    static SentRequest SendOfficalBookBuyItemReq(int bookId, const std::string& payItemId, int price);
    // `readTime` is 64 bits wide, so a time should not pass through an int on its way here.
    // `isWatch` and `first` are ints, and a bool given for them becomes 0 or 1.
    static SentRequest SendOfficalCompleteChapterReq(int bookId, int chapterId, int64_t readTime, int isWatch,
                                                     const std::string& LocalSave,
                                                     const std::string& progressPercentInter, int first);
    // The callback is run by the reply's handler, so it stays silent when the connection fails or
    // the player gives up after a time-out. A window that waits for it should also use OnFailure,
    // or it would wait for good.
    static SentRequest SendOfficalResetBookReq(int bookId, Action<> callback);
    static SentRequest SendOfficalResetChapterReq(int bookId, int chapterId, int type, Action<> callback);
    static SentRequest SendCloseBookReq(int closeType, int bookId);
    static SentRequest SendReadBookExceptionReq(int type, const std::string& content);
    static SentRequest SendRecoverTicketReq();
    static SentRequest SendSaveReadLinkLogReq(const List<UserReadLinkLog>& logs);
    static SentRequest SendClearReadBook();
    // Giving a like and taking it back are separate sends, not a toggle, so the caller has to know
    // the present state before it chooses.
    static SentRequest SendBookGiveLikeReq(int bookId, Action<int, int> callback);
    // An Action handed on as `other` sits in a `std::any`, and `std::any_cast` matches the exact
    // type only: a handler that asks for `Action<int>` does not find an `Action<int, int>`. Change
    // the type here and in the handler together.
    static SentRequest SendBookCancelLikeReq(int bookId, Action<int, int> callback);
    static SentRequest SendBookShareReq(int bookId, int chapterId);
    // Takes a `bigBookId` where SendBookShareReq takes a `bookId`. Both are ints, so the compiler
    // does not notice the wrong one.
    static SentRequest SendClaimHideOptionReward(int bigBookId);
    static SentRequest SendHighQualityChoiceGetAward(int type, int step);

    // Shop, purchases, currencies and offers
    static SentRequest SendCreateQornOrderReq(int id, const std::string& scene,
                                              const std::optional<Dict<std::string, std::string>>& extendParame,
                                              int infullType, int propId, int expireTime);
    // The receipt comes first and the order third. The last two arguments are an int and a bool,
    // which convert into each other, so a swap of them compiles.
    static SentRequest SendSubmitGPReceiptReq(const std::string& receipt, const std::string& signature,
                                              const std::string& order, bool isSub, bool conSub, int iapId,
                                              bool isReOrder);
    // The order comes before the receipt here, but after it in SendSubmitGPReceiptReq. Both are
    // strings, so a call copied from one to the other compiles with the two exchanged.
    static SentRequest SendSubmitAppleReceipt(const std::string& order, const std::string& receipt, bool isSub,
                                              bool conSub, int subId);
    static SentRequest SendCheckInfullReq(const std::string& order);
    static SentRequest SendRecoverSubscription(const std::string& receiptData);
    // Calling this again makes a new request; only HttpSendAgain repeats a record under its old
    // head. After a lost reply, that decides whether the service can recognise the second request
    // as the first.
    static SentRequest SendRmoneyShopExchangeReq(int itemId, int exchangeCount, int price);
    static SentRequest SendDiamondExchange(int _rCoinNum, int _diamondNum);
    static SentRequest SendDiamondSyncReq();
    static SentRequest SendGetDiamondCardReward();
    static SentRequest SendMonthCardGetAwardReq();
    static SentRequest SendGetFreeVipReq();
    static SentRequest SendUsePropReq(const DataProp& prop, int useCount, int bigBookId);
    static SentRequest SendGetFreeGiftAwardReq(int giftId);
    static SentRequest SendUpdateLimitGiftReq(int phase, const std::string& limitGift, Action<> callback);
    static SentRequest SendUpdateGeneralGift();
    static SentRequest SendOneTimeGift(int operateType);
    // Returns a SentRequest like the other sends, though its name lacks their `Send`, so a search
    // by that word misses it.
    static SentRequest SetUserBreakIceInfo(int id, int payId);
    static SentRequest SendNewUserGetDayPassReq(int first);
    static SentRequest SendDayPassChoice(int bigBookid, Action<> action);
    static SentRequest SendCreateDirectionalDayPass(int bigBookId);
    // Both are ints, with the book first: `(12, 300)` is book 12 at a price of 300, and the
    // reverse compiles just as well.
    static SentRequest SendBuyOutWholeBook(int bookId, int price);
    static SentRequest SendGetGradientGiftInfoReq();
    static SentRequest SendGetGradientGiftAwardReq(int giftNum);
    static SentRequest SendRefreshExclusiveGift();
    static SentRequest SendLifeGiftGetInfoReq();
    static SentRequest SendNewUserGuildDiamondReward();

    // Ads and videos
    static SentRequest SendStartWatchVideoReq(const std::string& openSource, int bookId, int chapterId);
    // The source, book and chapter have to be given again, since this class keeps nothing from
    // SendStartWatchVideoReq. The result stands between them, second in the list.
    static SentRequest SendEndWatchVideoReq(const std::string& openSource, int watchResult, int bookId, int chapterId);
    static SentRequest SendGetVideoBigRewardReq();
    static SentRequest SendWatchAdInAdShop(int id);
    static SentRequest SendTriggerAdGlobal();
    static SentRequest SendGetChapterEndAdReward();
    // The callback takes no result code, so it cannot tell why a reward was withheld. The failure
    // notice of the SentRequest is given the code of a reply that did not succeed.
    static SentRequest SendGetNewAdShopReward(int type, Action<> succCallback);
    static SentRequest SendGetAdDoubleReward(int type);

    // Activities, tasks and sign-in
    static SentRequest SendSignInReq();
    static SentRequest SendCustomActiGetInfoReq();
    static SentRequest SendGetActivityAwardReq(int actiId, int index, int watchVideo);
    static SentRequest SendGetActivityDayAwardReq(int actiId, int index);
    static SentRequest SendBpGetRewardReq(int type, int level);
    static SentRequest SendBpUpgradeLevelReq(int addExp, int price);
    // One request without arguments. Calling SendBpGetRewardReq in a loop is no substitute if that
    // goes out locked: every call after the first would be refused until the first had its reply.
    static SentRequest SendBpGetAllRewardReq();
    static SentRequest SendCcGetInfoReq();
    static SentRequest SendCcGetRewardReq(int type, int order);
    static SentRequest SendCollectPuzzleGetInfoReq();
    static SentRequest SendCollectPuzzleExchangeReq(int groupId, int type);
    static SentRequest SendCollectPuzzleGetMoreChanceReq(int groupId, int type);
    static SentRequest SendCollectPuzzleExchangeWildReq(int wantId);
    static SentRequest SendAnniversaryGiftRandomReq(int action);
    static SentRequest SendPuzzleGiftRandomReq();
    static SentRequest SendAnniversarySignInReq();
    static SentRequest SendAnniversaryAddReq(int taskId);
    static SentRequest SendWheelPrizesReq(int type, int count, int price);
    static SentRequest SendWheelGetRecordReq(int page, int count);
    static SentRequest SendFlipCardGetInfo();
    static SentRequest SendFlipCard(int index);
    static SentRequest SendFlipCardGetReward();
    // This send, SendActivityMoneyTreePrizes and SendActivityMoneyTreeGetAward are independent
    // calls. No state here links them or checks their order, which is left to the caller.
    static SentRequest SendActivityMoneyTreeInit();
    static SentRequest SendActivityMoneyTreePrizes(int price);
    static SentRequest SendActivityMoneyTreeGetAward();
    static SentRequest SendGetAccChargeNumReward();
    static SentRequest SendGetAccChargeDayReward();
    static SentRequest SendAccunOnlineTimeGetRewardReq(int onlineTimeId);
    static SentRequest SendAccumOnlineTimeSyncTimeReq(int time);
    static SentRequest SendGetBonusRewardReward(int taskId, int type);
    static SentRequest SendRefreshBonusRewards();
    static SentRequest SendLimitTaskGetRewardReq(int taskId);
    static SentRequest SendGetDailyTaskReward(int taskId, int step, int video);
    static SentRequest SendGetSevenDaySignIn(int signinType, int signinId, int day);
    // Starts with the sign-in id, while SendGetSevenDaySignIn starts with a type and has the id
    // second.
    static SentRequest SendSupplySevenDaySignIn(int signinId, int cost);
    static SentRequest SendGiveUpSevenDaySignIn();
    static SentRequest SendMonthlyAccumSignin(int group, int day);
    static SentRequest SendMonthlyAccumSupply(int group, int day, int supplyType, int cost);
    // Group and day lead, as in SendMonthlyAccumSignin and SendMonthlyAccumSupply, and the month
    // comes last. SendMonthlyAccumVipReward takes the day alone, so its first argument is not a
    // group.
    static SentRequest SendMonthlyAccumReward(int group, int day, int month);
    static SentRequest SendMonthlyAccumVipReward(int day);

    // Profile, progression, likes, follows and ranks
    static SentRequest SendGetPlayerInfo(int playerId);
    static SentRequest SendRefreshPersonalInfo(Action<> action);
    // The callback is given the edit request, not a reply, so it works with the values that were
    // sent. The birthday and sign edits use the same callback type, so one receiver can serve all
    // three.
    static SentRequest SendEditNickNameReq(const std::string& nickName, int price,
                                           Action<const EditPlayerInfoReqDef&> callback);
    static SentRequest SendEditBirthdayReq(int birthday, Action<const EditPlayerInfoReqDef&> callback);
    static SentRequest SendEditSignReq(const std::string& personalSign, Action<const EditPlayerInfoReqDef&> callback);
    static SentRequest SendEquipMedal(const List<int>& medalIds, Action<> succCallback);
    static SentRequest SendEquipTitle(int title, Action<> succCallback);
    // The cost is text, though SendEditNickNameReq takes its price as an int. Do not pass a
    // literal `0`: it can turn into a null `const char*`, from which no string can be made.
    static SentRequest SendBuyHeadFrameReq(int frameNum, const std::string& cost);
    static SentRequest SendChangeHeadFrameReq(int frameNum);
    static SentRequest SendBuyHeadSculpture(int headNum, const std::string& cost);
    static SentRequest SendSetHeadSculpture(int headNum);
    static SentRequest SendGetPlayerLevelUpReward();
    static SentRequest SendGetAchievementReward(int achievementId, int step);
    static SentRequest SendAchievementEquipReq(int achievementNum, int operate);
    static SentRequest SendAchievementFollowingOfficialReq(int appType);
    // A result code dealt with centrally can stop the reply before its handler, and then
    // `callBack` does not run. The SentRequest is still told of the failure, with the code.
    static SentRequest SendGivesALike(int userId, Action<> callBack);
    static SentRequest SendGetUserLikeReward();
    // Takes a start and a count where SendGetUserRankInfo takes a page, so a page number cannot be
    // passed on as it is.
    static SentRequest SendGetLikeUserList(int start, int count);
    static SentRequest SendFriendFollowReq(int followUserId, Action<int> callBack);
    static SentRequest SendFriendCancelFollowReq(int followUserId, Action<int> callBack);
    static SentRequest SendFirendGetListReq(int requestId, int dataType, int page, int count,
                                            Action<const List<UserFriend>&, int> callBack);
    // The scoped enum keeps the rank type from being mixed up with the two ints after it, since a
    // plain number does not convert to it. The ints themselves can still be swapped unnoticed.
    static SentRequest SendGetUserRankInfo(UserRankType rankType, int page, int pageCount);

    // Comments, message board, mail, feedback, sharing and invites
    static SentRequest SendCommentGetListReq(int moduleType, int bookId, int orderType, int page);
    // Has no count, like SendCommentGetListReq, so the caller cannot choose how many replies a
    // page holds.
    static SentRequest SendCommentGetReplyListReq(int moduleType, int bookId, int commentId, int page);
    static SentRequest SendCommentWriteReq(int moduleType, int bookId, const std::string& content, int replyId,
                                           int subReplyId, const std::string& extendParams);
    static SentRequest SendCommentGiveLikeReq(int moduleType, int bookId, int commentId, int oppType);
    static SentRequest SendCommentCancelLikeReq(int moduleType, int bookId, int commentId, int oppType);
    // There is no default for the images; a report without one passes an empty list.
    static SentRequest SendCommentReportReq(int moduleType, int bookId, int commentId, int issueType,
                                            const std::string& reportNote, const List<std::string>& detailImage);
    static SentRequest SendCommentDeleteReq(int moduleType, int bookId, int commentId);
    /// Asks for ten, whatever `count` says.
    static SentRequest SendCommentGetMineReq(int type, int page, int count);
    static SentRequest SendCommentIgnoreAllReplyReq();
    /// Asks for ten, whatever `count` says.
    static SentRequest SendCommentLookReply(int bookId, int commentId, int count);
    static SentRequest SendBoardSendReq(int fromUserId, int replyId, int subReplyId, const std::string& content,
                                        Action<const BoardSendReqDef&, const BoardSendResDef&> callback);
    // Only the reply comes back, without the request, so a callback that needs the comment's id
    // has to capture it. The same goes for SendBoardGiveLikeReq.
    static SentRequest SendBoardCancelLikeReq(int fromUserId, int commentId,
                                              Action<const BoardCancelLikeResDef&> callback);
    static SentRequest SendBoardDeleteReq(int fromUserId, int commentId, Action<> callback);
    // The request comes back beside the reply, so a receiver can tell which of its calls is being
    // answered without capturing the arguments.
    static SentRequest SendBoardGetListReq(int fromUserId, int orderType, int page, int count,
                                           Action<const BoardGetListReqDef&, const BoardGetListResDef&> callback);
    static SentRequest SendBoardGetReplyListReq(
        int fromUserId, int commentId, int page, int count,
        Action<const BoardGetReplyListReqDef&, const BoardGetReplyListResDef&> callback);
    static SentRequest SendBoardGiveLikeReq(int fromUserId, int commentId, Action<const BoardGiveLikeResDef&> callback);
    static SentRequest SendBoardReportReq(int fromUserId, int commentId, Action<> callback);
    static SentRequest SendGetMailListReq();
    static SentRequest SendGetMailRewardReq(int id);
    // Takes the letters as a list of ids, so one request and one pending entry cover them all,
    // where SendGetMailRewardReq takes a single id.
    static SentRequest SendGetSystemLetterAllAwardReq(const List<int>& ids);
    static SentRequest SendGetNewsInfoReq(int id);
    static SentRequest SendGetFeedbackListReq(int page, int count);
    static SentRequest SendFeedbackRes(int issueType, const std::string& emailAddr, const std::string& messageContent,
                                       const List<std::string>& detailImage);
    // An empty string still counts as a source; only `std::nullopt` says that there is none.
    static SentRequest SendHandleShare(const std::optional<std::string>& source);
    static SentRequest SendShareChatRoom();
    static SentRequest SendGetInviteRoleInfo();
    static SentRequest SendGetInviteFriendsInfo(int invitedId);
    static SentRequest SendInputInviteCode(const std::string& code);
    static SentRequest SendGetInviteReward(int type, int id, int gotNum);

    // Wardrobe
    static SentRequest SendGetUserWardrobeInfo();
    // `{}` passed for `wardrobes` means no list at all, while `List<int>{}` is a list that is
    // present and empty. The callback gets an optional list too, and has to check it before
    // reading.
    static SentRequest SendChangeUserWardrobe(const std::optional<List<int>>& wardrobes, const std::string& headIcon,
                                              const std::string& photo, const std::string& curWardrobeName,
                                              Action<int, const std::optional<List<int>>&> finished, bool isShowLock);
    // `diamond` and `rMoney` stand side by side as ints, so a swap charges the wrong amounts to
    // the request without a compile error. `useProp` and `propNum` convert into each other as
    // well.
    static SentRequest SendBuyUserWardrobe(const List<int>& wardrobeList, int diamond, int rMoney, bool useProp,
                                           int propNum);
    static SentRequest SendFinishedWardrobeGuide();

    // Account deletion and transfer
    static SentRequest SendDeleteUser();
    static SentRequest SendDeleteUserRequestReq();
    // The one deletion send with a callback; SendDeleteUser and SendDeleteUserRequestReq leave
    // their results to the handlers.
    static SentRequest SendDeleteUserCancelReq(Action<> callback);
    // The result is a const reference, so a window that shows it after the callback returns should
    // keep a copy.
    static SentRequest SendTransferAccountCheck(int fromUserId, Action<const TransferAccountCheckRes&> action);
    static SentRequest SendTransferAccountRecord();
    static SentRequest SendTransferAccountApply(int fromId, const std::string& method,
                                                const std::string& evidenceContent,
                                                const List<std::string>& evidenceImage);
    // Wants the `utrId`, not the `fromId` given to SendTransferAccountApply; both are ints, and
    // the compiler cannot tell them apart.
    static SentRequest SendTransferAccountDelete(int utrId);

    /// The signature that ties a choice's book, chapter, title, item and price to the login.
    static std::string BookChoiceRequestMD5(const BookChoiceReq& request);

    /// Of the latest send, in seconds since the year 1.
    static inline int64_t m_sendMsgTime = 0;
    /// For tests of the heart beat by a patch; clearing the table zeroes them.
    static inline int m_iCSendHeartTestCount = 0;
    // ClearReqMsg zeroes this and the other counters, while Forget leaves them as they are.
    static inline int m_iCReciveHeartTestCount = 0;
    static inline int m_iSReciveHeartTestCount = 0;
    static inline int m_iHeartTestOutTime = 0;

private:
    // The entry should carry either a record or JSON text: if a record is there it is the one
    // sent, and the text is ignored. A refused entry is dropped and gives an empty SentRequest; an
    // accepted one enters the table only after the transport has taken it.
    static SentRequest Submit(int byMsgType, DicReqInfo entry, ConnectionType connectionType);
    // Runs in the Reset phase, so that no pending entry or reported error text lasts into the next
    // run.
    static void Forget();

    // Holds at most one entry for an id. The entries are shared with the transport and the
    // SentRequest, so taking one out does not destroy it while they still hold it.
    static inline Dict<int, Shared<DicReqInfo>> m_dicSendReqMsg;
    // A set despite its name: only the presence of a text counts, and Forget empties it.
    static inline std::unordered_set<std::string> m_dicClientError;
    // Defined in the source file, not inline as the fields above, since its initialiser does the
    // joining and has to run in one place.
    static const bool s_forgetsOnReset;
};

} // namespace Zandrel
