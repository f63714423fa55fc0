// The replies and push frames of the wardrobe, the store, gift offers, ads, activities, timed events, the profile,
// social features, account transfers and removals, the reader's paid roads and chapter lists, props, sign-in bindings,
// the library's book lists, the settings and the companion records, each read and written back. The input's first byte
// picks the record; the rest is its JSON.

#include "fuzz/Fuzz.h"
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/records/account/LoginRecords.h"
#include "game/net/records/account/NoticeRecords.h"
#include "game/net/records/account/ReportRecords.h"
#include "game/net/records/account/SettingRecords.h"
#include "game/net/records/account/StartUpRecords.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/records/books/BookSaveRecords.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/net/records/books/ReadLogRecords.h"
#include "game/net/records/books/RoleAppearanceRecords.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/ChargeRecords.h"
#include "game/net/records/events/CounterRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/net/records/events/PuzzleRecords.h"
#include "game/net/records/events/RebateRecords.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/records/push/TcpRecords.h"
#include "game/net/records/shop/AdRecords.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/BoardRecords.h"
#include "game/net/records/social/CommentRecords.h"
#include "game/net/records/social/CompanionRecords.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/records/social/MailRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/records/social/WardrobeRecords.h"

namespace Zandrel {
namespace {

// Reads the text as one kind of record and writes that record back, so both halves of its JSON
// binding meet the same odd input. Each instance has the plain signature void(std::string_view),
// whatever the record, and that lets them sit side by side in Readers. A record type has to work
// with both Json::Read and Json::Write to be named there, otherwise the table does not compile.
template <class Record>
void ReadBack(std::string_view text) {
    // The written text is thrown away, not compared with the input: this exercises the two calls,
    // not the values. Writing matters all the same, as it takes the record just as the reader left
    // it, whatever the input did or did not fill in. Nothing here catches an exception, so one
    // thrown by either call leaves ReadBack.
    Json::Write(Json::Read<Record>(text));
}

// An input's first byte is an index into this table, so its order gives the seeds below their
// meaning. Add a new record at the end: one inserted further up shifts those after it, and the
// seed for index 189, now OfficalBookBuyItemRes, would go to AllowRatedAppResDef instead. There
// are 204 entries, indices 0 to 203. One byte can tell 256 apart, so an entry past index 255 would
// never be reached.
constexpr void (*Readers[])(std::string_view) = {
    &ReadBack<GetActivityAwardResDef>,
    &ReadBack<GetActivityDayAwardResDef>,
    &ReadBack<CustomActiGetInfoResDef>,
    &ReadBack<AccumulateChargeNumGetRewardRes>,
    &ReadBack<AccumulateChargeDayGetRewardRes>,
    &ReadBack<AccumOnlineTimeGetRewardRes>,
    &ReadBack<AccumOnlineTimeSyncTimeRes>,
    &ReadBack<HighQualityChoiceGetAwardRes>,
    &ReadBack<AnniversaryAddAwardRes>,
    &ReadBack<AnniversaryDayAwardRes>,
    &ReadBack<BpGetAllRewardResDef>,
    &ReadBack<BpGetRewardResDef>,
    &ReadBack<BpUpgradeLevelResDef>,
    &ReadBack<PuzzleGiftRandomResDef>,
    &ReadBack<AnniversaryGiftRandomResDef>,
    &ReadBack<GetMoneyTreeAwardResDef>,
    &ReadBack<GetMoneyTreePrizesResDef>,
    &ReadBack<ActivityMoneyTreeInitRes>,
    &ReadBack<ActivityMoneyTreePrizesRes>,
    &ReadBack<ActivityMoneyTreeGetAwardRes>,
    &ReadBack<FlipCardGetInfoRes>,
    &ReadBack<FlipCardRes>,
    &ReadBack<FlipCardGetRewardRes>,
    &ReadBack<WheelGetRecordResDef>,
    &ReadBack<WheelPrizesResDef>,
    &ReadBack<CollectPuzzleGetInfoResDef>,
    &ReadBack<CollectPuzzleExchangeResDef>,
    &ReadBack<CollectPuzzleGetMoreChanceResDef>,
    &ReadBack<CollectPuzzleExchangeWildResDef>,
    &ReadBack<CcGetInfoResDef>,
    &ReadBack<CcGetRewardResDef>,
    &ReadBack<GetSevenDaySigninRewardRes>,
    &ReadBack<GiveUpSevenDaySinginRes>,
    &ReadBack<SignInResDef>,
    &ReadBack<SupplySevenDaySigninRes>,
    &ReadBack<MonthlyAccumSigninRes>,
    &ReadBack<MonthlyAccumSupplyRes>,
    &ReadBack<MonthlyAccumRewardRes>,
    &ReadBack<MonthlyAccumVipRewardRes>,
    &ReadBack<GetDailyTaskRewardRes>,
    &ReadBack<RefreshBonusRewardsRes>,
    &ReadBack<LimitTaskGetRewardResDef>,
    &ReadBack<LtcGetExtraRewardResDef>,
    &ReadBack<GetVideoBigRewardResDef>,
    &ReadBack<GetVideoRewardResDef>,
    &ReadBack<GetAdShopRewardRes>,
    &ReadBack<GetNewAdShopRewardRes>,
    &ReadBack<GetNewAdDoubleRewardRes>,
    &ReadBack<GetChapterEndAdRewardRes>,
    &ReadBack<TriggerAdGlobalRes>,
    &ReadBack<StartWatchVideoResDef>,
    &ReadBack<EndWatchVideoResDef>,
    &ReadBack<WatchAdInAdShopRes>,
    &ReadBack<RecoverTicketResDef>,
    &ReadBack<RmoneyShopExchangeResDef>,
    &ReadBack<DiamondExchangeRes>,
    &ReadBack<DiamondSyncResDef>,
    &ReadBack<GetDiamondCardRes>,
    &ReadBack<GetFreeVipResDef>,
    &ReadBack<ExchangeCodeResDef>,
    &ReadBack<MonthCardGetAwardResDef>,
    &ReadBack<GetFreeGiftAwardResDef>,
    &ReadBack<UpdateLimitGiftResDef>,
    &ReadBack<UpdateGeneralGiftRes>,
    &ReadBack<OneTimeGiftResDef>,
    &ReadBack<RepurchaseRandomRes>,
    &ReadBack<GetGradientGiftInfoResDef>,
    &ReadBack<GetGradientGiftAwardResDef>,
    &ReadBack<RefreshExclusiveRes>,
    &ReadBack<LifeGiftGetInfoRes>,
    &ReadBack<GetNewUserGuildDiamondRes>,
    &ReadBack<SetUserBreakIceRes>,
    &ReadBack<ChoiceDayPassRes>,
    &ReadBack<DayPassRes>,
    &ReadBack<NewUserGetDayPassResDef>,
    &ReadBack<NewUserGetDayPassChoiceResDef>,
    &ReadBack<CreateDirectDayPassRes>,
    &ReadBack<BuyOutWholeBookRes>,
    &ReadBack<RecoverSubscriptionResDef>,
    &ReadBack<CreateQornOrderResDef>,
    &ReadBack<SubmitGPReceiptResDef>,
    &ReadBack<SubmitAppleReceiptRes>,
    &ReadBack<SubmitAppleReceiptResDef>,
    &ReadBack<CheckInfullResDef>,
    &ReadBack<GetAchievementNewRewardRes>,
    &ReadBack<GetPlayerLevelUpRewardRes>,
    &ReadBack<AchievementEquipResDef>,
    &ReadBack<AchievementFollowingOfficialResDef>,
    &ReadBack<BoardCancelLikeResDef>,
    &ReadBack<BoardDeleteResDef>,
    &ReadBack<BoardGetListResDef>,
    &ReadBack<BoardGetReplyListResDef>,
    &ReadBack<BoardGiveLikeResDef>,
    &ReadBack<BoardReportResDef>,
    &ReadBack<BoardSendResDef>,
    &ReadBack<CommentInfoRes>,
    &ReadBack<ReplyCommentInfoRes>,
    &ReadBack<MyCommentInfoRes>,
    &ReadBack<CommentGetListResDef>,
    &ReadBack<CommentGetReplyListResDef>,
    &ReadBack<CommentSendResDef>,
    &ReadBack<CommentGiveLikeResDef>,
    &ReadBack<CommentCancelLikeResDef>,
    &ReadBack<CommentReportResDef>,
    &ReadBack<CommentDeleteResDef>,
    &ReadBack<CommentGetMineResDef>,
    &ReadBack<CommentIgnoreAllReplyResDef>,
    &ReadBack<CommentLookReplyResDef>,
    &ReadBack<FriendFollowRes>,
    &ReadBack<FriendCancelFollowRes>,
    &ReadBack<FriendGetListRes>,
    &ReadBack<GetUserRankRes>,
    &ReadBack<BookShareResDef>,
    &ReadBack<HandleShareRes>,
    &ReadBack<InviteGetRoleInfoRes>,
    &ReadBack<InviteGetFriendsRes>,
    &ReadBack<InviteRewardRes>,
    &ReadBack<InviteInputCodeRes>,
    &ReadBack<ShareChatRoomRes>,
    &ReadBack<GetMailListResDef>,
    &ReadBack<GetMaillRewardResDef>,
    &ReadBack<GetSystemLetterAllAwardResDef>,
    &ReadBack<GetNewsInfoResDef>,
    &ReadBack<GetFeedbackListResDef>,
    &ReadBack<SendFeedbackResDef>,
    &ReadBack<GivesALikeRes>,
    &ReadBack<GetLikeRewardRes>,
    &ReadBack<GetUserLikeListRes>,
    &ReadBack<GetPlayerInfoRes>,
    &ReadBack<RefreshPersonalRes>,
    &ReadBack<EditPlayerInfoResDef>,
    &ReadBack<EquipPlayerMedalRes>,
    &ReadBack<EquipPlayerTitleRes>,
    &ReadBack<HeadFrameBuyResDef>,
    &ReadBack<HeadFrameChangeResDef>,
    &ReadBack<BuyHeadSculptureRes>,
    &ReadBack<SetHeadSculptureRes>,
    &ReadBack<GetUserWardrobeInfoRes>,
    &ReadBack<BuyUserWardrobeRes>,
    &ReadBack<ChangeUserWardrobeRes>,
    &ReadBack<FinishedWardrobeGuideRes>,
    &ReadBack<TcpLoginResDef>,
    &ReadBack<TcpHeartBeatResDef>,
    &ReadBack<TcpChatJoinResDef>,
    &ReadBack<TcpChatQuitResDef>,
    &ReadBack<TcpChatSendResDef>,
    &ReadBack<TcpChatTranslateResDef>,
    &ReadBack<TcpChatReportResDef>,
    &ReadBack<TcpChatGetHistoryResDef>,
    &ReadBack<TcpScrollNewsResDef>,
    &ReadBack<TcpGameScrollResDef>,
    &ReadBack<TcpChatMessageResDef>,
    &ReadBack<TransferAccountCheckRes>,
    &ReadBack<TransferAccountRecordRes>,
    &ReadBack<TransferAccountApplyRes>,
    &ReadBack<DeleteUserRequestResDef>,
    &ReadBack<BookChoiceRes>,
    &ReadBack<ClaimHideOptionRewardRes>,
    &ReadBack<OfficalComplateChapterRes>,
    &ReadBack<GetBookSaveResDef>,
    &ReadBack<BFGetInfoResDef>,
    &ReadBack<BFGetRoleInfoResDef>,
    &ReadBack<BFTouchRoleResDef>,
    &ReadBack<BFUncoverTagResDef>,
    &ReadBack<BFGivePresentResDef>,
    &ReadBack<BFPhoneUpdateStoryResDef>,
    &ReadBack<BFPrizesResDef>,
    &ReadBack<BFBuyClothesResDef>,
    &ReadBack<BFChangeClothesResDef>,
    &ReadBack<BFGetGiftResDef>,
    &ReadBack<GetOfficalBookInfoResDef>,
    &ReadBack<OfficalGetBooksResDef>,
    &ReadBack<OfficalGetModelListRes>,
    &ReadBack<OfficalGetRankListResDef>,
    &ReadBack<OfficalGetRecommendListResDef>,
    &ReadBack<GetYouMayAlsoLikeListResDef>,
    &ReadBack<SearchBookResDef>,
    &ReadBack<BookCancelLikeResDef>,
    &ReadBack<BookGiveLikeResDef>,
    &ReadBack<SetMusicResDef>,
    &ReadBack<SetLanguageResDef>,
    &ReadBack<SyncGameSettingResDef>,
    &ReadBack<GetLobbyInfoControlRes>,
    &ReadBack<ChangeRoleAppearanceResDef>,
    &ReadBack<OfficalShowBookFaceResDef>,
    &ReadBack<SaveReadLinkLogResDef>,
    &ReadBack<NetSenderNoticeResDef>,
    &ReadBack<RatedAppResDef>,
    &ReadBack<AllowRatedAppResDef>,
    &ReadBack<OfficalBookBuyItemRes>,
    &ReadBack<UsePropResDes>,
    &ReadBack<SyncBookSaveResDef>,
    &ReadBack<GetOfficalBookChapterListResDef>,
    &ReadBack<GetChapterScriptListResDef>,
    &ReadBack<OfficalResetBookRes>,
    &ReadBack<OfficalResetChapterRes>,
    &ReadBack<CloseBookResDef>,
    &ReadBack<DeleteUserRes>,
    &ReadBack<DeleteUserCancelResDef>,
    &ReadBack<TransferAccountDeleteRes>,
    &ReadBack<BindGoogleResDef>,
    &ReadBack<BindFBResDef>,
    &ReadBack<BindAppleResDef>,
    &ReadBack<GetPushServerAddressResDef>,
};

// Builds a seed in the layout the target takes apart: one byte for the record, then its JSON. The
// index has to stay below the length of Readers to name its own entry; 204 would wrap round to
// entry 0. Picking(90, text) gives a string one byte longer than text, and its JSON, from position
// 1 on, goes to BoardGetListResDef.
std::string Picking(int reader, std::string_view text) {
    // The constructor that takes a count and a character keeps a zero byte, which Picking(0, ...)
    // needs; built from a C string, that first part would be empty and the JSON would lose its
    // index. Where char is signed, an index from 128 up is held as a negative value, 153 as -103,
    // and the target's cast turns it back.
    return std::string(1, char(reader)) + std::string(text);
}

} // namespace

// The seeds are spread over the table, from entry 0 to entry 192. Between them they hold awkward
// shapes: JSON packed inside a string, nulls and empty objects within lists, a surrogate pair for
// one emoji, negative numbers, and 1e309, which is beyond the largest double, about 1.8e308. They
// are raw strings, so the backslashes reach the JSON reader untouched. The number before each JSON
// text is an index into Readers and has to be kept in step with it.
FUZZ_TARGET(FeatureReplies, Picking(0, R"({"code":0,"awardStr":"1,5|2,3","_pt":1798588940,"_layerTag":"A1"})"),
            Picking(40, R"({"code":0,"gift":"{\"gid\":2}","generalGift":[{"giftId":1,"expireTime":-1}]})"),
            Picking(90, R"({"code":0,"list":[{"id":1,"content":"\uD83D\uDE00","replyList":[{}]}],"total":2})"),
            Picking(130, R"({"code":0,"wardrobe":{"items":{"100024":1},"outfits":{"f":"[1,2]"}},"rMoney":1e309})"),
            Picking(150, R"({"msgType":257,"code":1,"element":{"1":"Ada"},"history":[{"msg":null}]})"),
            Picking(153, R"({"code":0,"recordList":[{"utrId":3,"fromUserId":7,"evidenceContent":"{\"a\":[1]}"},{}]})"),
            Picking(159, R"({"code":0,"roleList":[{"roleNum":1,"tags":[null]}],"propList":[{}]})"),
            Picking(170, R"({"code":0,"bookList":[{"BookId":1,"bookBase":{"BookName":"\uD83D\uDE00","tags":[1]}}]})"),
            Picking(189, R"({"code":0,"payItemId":"starlight_gown","_pt":1798588940,"diamond":-1})"),
            Picking(192, R"({"code":0,"chapterList":[{"chapterId":1e309,"payItemList":[null]},{}]})")) {
    // An empty input has no first byte to pick a record, and substr(1) would throw
    // std::out_of_range, as its start may not lie past the end. A single byte is enough to go on:
    // substr(1) then gives an empty text, which the chosen reader has to cope with.
    if (input.empty()) return;
    // The length comes from the table itself, so an added record is reached without a change here.
    // A longer table also alters where high bytes go: with 204 entries byte 204 wraps to entry 0,
    // with 205 it picks the new last one.
    constexpr int count = int(std::size(Readers));
    // The cast comes first because char may be signed: byte 153 would otherwise be -103, its
    // remainder by 204 would stay -103, and the index would fall before the table. With the cast
    // it picks entry 153, TransferAccountRecordRes. Bytes past the end wrap round, so 210 goes to
    // 210 - 204 = 6. Any byte therefore finds a reader, and entries 0 to 51 are each reached by
    // two bytes.
    Readers[static_cast<unsigned char>(input[0]) % count](input.substr(1));
}

} // namespace Zandrel
