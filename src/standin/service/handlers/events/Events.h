#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel {
struct OfficalComplateChapterRes;
} // namespace Zandrel

/// The timed events' share of the service.
namespace Zandrel::Service::Events {

/// The code of an order refused because its item is not on sale to the player now.
constexpr int NotForSale = 103;
/// The code of a receipt refused because what its order was for has been taken by another order's: the client passes
/// it over, and the order stays open for the store to refund.
constexpr int ReceiptRefused = 125;

/// The account has spoken to the service (a signed-in request, or a beat on the push channel): while its online-time
/// event runs, the time since it last spoke counts as heard online, unless it was too long for the game to have run
/// meanwhile. True when the account changed.
bool HearOnline(Account& account, int now);

/// Each entry of a reward with its count doubled: a VIP's doubled reward is one entry of twice the count, as the
/// client shows it, rather than the same entry twice.
std::string Doubled(const std::string& reward);

/// Starts the battle pass's season and the monthly calendar afresh where their month has turned.
void Roll(Call& call);

/// The battle-pass experience that a story choice brings, added within the week's cap.
int ChoiceExperience(Call& call);

/// Whether this season's advanced pass is bought; an order for it is refused then.
bool HasPassUpgrade(Call& call);
/// The store has been paid for an advanced pass: this season's, or, where that is held already, that of the first
/// season to come without one. Returns the moment from which it counts.
int GrantPassUpgrade(Call& call);

/// The kinds of bonus task that the service counts from what it answers.
enum EBonusTask { Chapters = 2, Diamonds = 10, PaidOptions = 12, AnyOptions = 32 };
/// Adds to the open bonus tasks of that kind.
void CountBonusTask(Call& call, EBonusTask type, int amount);

/// The reading wheel of a chapter finished for the first time: while it runs and the player's books list the chapter,
/// draws its cell and pays the prize into the reply.
void SpinReadingWheel(Call& call, int bookId, int chapterId, int lastChapter, OfficalComplateChapterRes& reply);

/// The flip cards' tasks: chapters finished and diamonds spent, each worth one chance once its target is reached.
void CountFlipTask(Call& call, EBonusTask type, int amount);
/// Refuses an order of the flip gift unless the event runs, offers that very gift and it is not bought yet; notes in
/// the order the run it is for.
void TakeFlipGiftOrder(Call& call, int payId, Json& extend);
/// The flip gift bought: pays the turned prizes of the order's run, marks its gift held, and tells the purchase what
/// it paid ("rewardStr", "rewardIndexs"). Refused where another order has bought the run's gift (its cards turned
/// since are collected free); false where it would pay no prize and open no card to come, its run having ended.
bool PayFlipGift(Call& call, Json& extend);
/// Refuses an order of the anniversary pack unless the gift runs, its extra is drawn and it is not bought yet; notes in
/// the order its run, base and extra.
void TakeAnniversaryGiftOrder(Call& call, Json& extend);
/// The anniversary pack bought: pays the base and extra diamonds noted in the order, and marks the pack of the order's
/// run bought. Refused where another order has bought that run's pack; false where the order has nothing to pay.
bool PayAnniversaryGift(Call& call, Json& extend);
/// A story choice while the collect-puzzle event runs: every third drops a piece, kept for the player. Gives the
/// piece, or 0.
int DropPuzzle(Call& call);
/// The collect-puzzle event that runs, into which a puzzle-gift pack's wild cards go, or 0.
int RunningPuzzle(const Call& call);
/// Wild cards bought for that collect-puzzle event (0: the running one, else the one begun last), which may have ended
/// since the pack was ordered. False where it is no longer there to hold them, as once the operator withdrew it.
bool AddWildCards(Call& call, int puzzleId, int count);
/// Refuses an order of a puzzle-gift pack unless the gift runs and offers that very pack now, and, for a pack with
/// wild cards, the collect-puzzle event runs too; notes in the order its run, its reward and the cards' puzzle.
void TakePuzzleGiftOrder(Call& call, int payId, Json& extend);
/// A puzzle-gift pack bought: pays the reward noted in its order, offers the next pack of its run, and tells the
/// purchase both ("reward", "afterBuy"). Refused where another order has bought that pack of the run meanwhile; one
/// that the operator has changed or taken out since pays its pack and leaves the offer. False where it cannot pay all
/// of its pack.
bool PayPuzzleGift(Call& call, int payId, Json& extend);

/// Spending of a currency (1 diamonds, 2 tickets, 3 R coins) toward the rebate, while it runs.
void CountRebate(Call& call, int type, int amount);

/// A verified purchase of that many US cents toward the accumulated charges that run and are offered to the player.
void CountCharge(Call& call, int payUsd);

/// What the service counts of a task kind toward the running challenge's open stage.
void CountChallenge(Call& call, int type, int amount);

} // namespace Zandrel::Service::Events
