#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/events/LuckRecords.h"

namespace Zandrel::Service {

/// What the timed events keep of a player beyond the user information.
struct EventState {
    /// The battle pass's season that the account's pass fields belong to, as year × 100 + month in UTC; 0 before any.
    int bpSeason = 0;
    /// The UTC week, from Monday, that the week's pass experience belongs to; 0 before any.
    int bpWeek = 0;
    /// Advanced passes paid for while this season's was held already: each is the pass of a season to come, the
    /// next one first.
    int bpPassesAhead = 0;
    /// The cells (from 1) that the next wheel draws land on, before any are drawn by weight; scripts steer with it.
    List<int> wheelSlots;
    /// Every prize of both wheels, as paid, oldest first.
    List<UserWheelRecord> wheelLog;
    /// The next money-tree draws, a pair each: what it gives and its VIP part; scripts steer with it.
    List<int> treeDraws;
    /// The prizes (their places in the event's list, from 0) that the next turned cards hold; scripts steer with it.
    List<int> flipNext;
    /// The anniversary gift's next drawn extras; scripts steer with it.
    List<int> giftExtra;
    /// When the account last spoke to the service while its online-time event ran; 0 before any.
    int onlineHeard = 0;
    /// The seconds that the account has been heard online since its online time was last taken: a report counts no
    /// more than these.
    int onlineUntaken = 0;
    /// The pieces that the next drops of the collect-puzzle event bring; scripts steer with it.
    List<int> puzzleDrops;
    /// The puzzle gift's pack (its place from 0) that the next draw offers first; scripts steer with it.
    List<int> puzzlePack;
    FIELDS(EventState, bpSeason, bpWeek, bpPassesAhead, wheelSlots, wheelLog, treeDraws, flipNext, giftExtra,
           onlineHeard, onlineUntaken, puzzleDrops, puzzlePack)
};

} // namespace Zandrel::Service
