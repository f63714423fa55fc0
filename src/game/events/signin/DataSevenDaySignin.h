#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct SevenDaySignIn;
struct ConfigSevenDaySignin;

/// The player's task-centre sign-in: which calendar, how far, and when the next claim opens. Times are Unix seconds
/// of the service's clock. A new or returning player's calendar opens a rolling day after each claim; the loop
/// calendar opens at each of the player's local midnights. It keeps no timers and sends nothing: the task centre
/// drives it from the service's replies.
class DataSevenDaySignin : public Object {
public:
    /// Replaces the state from a reply's record; no record clears it.
    void ParseInfo(const Shared<SevenDaySignIn>& info);
    void ClearData();
    /// Raises the highest level stored for the player, and its red dot, when this one passes it.
    void SetLevel(int level);
    /// After the service accepted a claim, at the time its answer gives (0 for none, now): an answer that comes after
    /// a midnight that the claim was made before counts for the day the service signed.
    void HandleSignin(int signedAt);
    bool CanCalim() const;
    int GetNextClaimTime() const;
    /// Day numbers count from 1.
    bool IsClaimed(int day) const;
    /// 0 for a calendar that never ends.
    int GetEndTime() const;
    /// The week of a new or returning player's calendar, or nothing.
    Shared<ConfigSevenDaySignin> GetConfig() const;
    /// Diamonds for making up the missed days of the loop calendar.
    int GetSupplyCost() const;
    /// Whole local days missed since the last claim of the loop calendar.
    int GetSuppplyDays() const;
    /// The calendar ran out: a fresh loop cycle begins now.
    void Expire();

    int m_iSigninType = 0;
    int m_iTriggerTime = 0;
    int m_iLastSigninTime = 0;
    int m_iSigninDays = 0;
    int m_iId = 0;
    int m_iLastBackTime = 0;
    int m_iLevel = 0;

private:
    /// The level that so many claimed days reach; 0 when the table has none.
    static int LevelByDays(int days);
    /// The loop week of the current level for the player's segment.
    void PickLoopRow();
};

} // namespace Zandrel
