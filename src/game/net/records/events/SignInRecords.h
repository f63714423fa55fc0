/*
 * Carries the monthly and seven-day sign-in calendars between the game and its service. Requests
 * build on `ReqHeadDef` and replies on `ResHeadDef`; each record with data lists its members in
 * `FIELDS`, under the names used on the wire, so renaming a member changes the message. The
 * monthly rows arrive with their date as text, and `Init` has to run on each row before its year,
 * month or day is read.
 */
#pragma once

// The sign-in calendars.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct MonthlyAccum {
    int m = 0;
    int64_t lst = 0;
    int ad = 0;
    int sd = 0;
    int vsd = 0;
    List<int> adr;
    int gid = 0;
    int vr = 0;
    FIELDS(MonthlyAccum, m, lst, ad, sd, vsd, adr, gid, vr)
};

/// A day of a month, written "year/month/day". A part that does not read counts 0.
struct MonthlyAccumDate {
    // The three getters give 0 until the row's `Init` has run, the same value as for a part that
    // does not read.
    int GetYear() const { return year; }
    int GetMonth() const { return month; }
    int GetDay() const { return day; }

protected:
    // Takes the text as an argument because `date` belongs to the derived rows. Each call sets all
    // three parts, so calling it again after `date` changes leaves nothing of the old day.
    void Split(std::string_view date);

private:
    // Derived from `date` and absent from the rows' `FIELDS`, so these are not part of the
    // message.
    int year = 0;
    int month = 0;
    int day = 0;
};

struct DataMonthlyAccumLimit : MonthlyAccumDate {
    std::string date;
    std::string reward;
    FIELDS(DataMonthlyAccumLimit, date, reward)

    /// Splits `date`.
    void Init() { Split(date); }
};

struct DataMonthlyAccumVip : MonthlyAccumDate {
    std::string date;
    std::string reward;
    FIELDS(DataMonthlyAccumVip, date, reward)

    /// Splits `date`.
    void Init() { Split(date); }
};

struct MonthlyAccumConfig {
    // Filling this record does not split the dates: `Init` is a separate call for each row of both
    // lists.
    List<DataMonthlyAccumLimit> monthlySigninLimitList;
    List<DataMonthlyAccumVip> monthlySigninVipList;
    int normalSupplyParam1 = 0;
    int normalSupplyParam2 = 0;
    int vipSupplyParam1 = 0;
    int vipSupplyParam2 = 0;
    int vipFreeCount = 0;
    FIELDS(MonthlyAccumConfig, monthlySigninLimitList, monthlySigninVipList, normalSupplyParam1, normalSupplyParam2,
           vipSupplyParam1, vipSupplyParam2, vipFreeCount)
};

struct SevenDaySignIn {
    int st = 0;
    int64_t tt = 0;
    int64_t lst = 0;
    int sd = 0;
    int id = 0;
    int64_t lbt = 0;
    FIELDS(SevenDaySignIn, st, tt, lst, sd, id, lbt)
};

struct GetSevenDaySinginRewardReq : ReqHeadDef {
    int signinType = 0;
    int singinId = 0;
    int day = 0;
    FIELDS(GetSevenDaySinginRewardReq, signinType, singinId, day)
};

struct GetSevenDaySigninRewardRes : ResHeadDef {
    std::string awardStr;
    FIELDS(GetSevenDaySigninRewardRes, awardStr)
};

struct GiveUpSevenDaySigninReq : ReqHeadDef {};

struct GiveUpSevenDaySinginRes : ResHeadDef {
    // The whole record comes back through a shared pointer, so test it before reading.
    Shared<SevenDaySignIn> sevenDaySignIn;
    FIELDS(GiveUpSevenDaySinginRes, sevenDaySignIn)
};

struct MonthlyAccumRewardReq : ReqHeadDef {
    int group = 0;
    int day = 0;
    int month = 0;
    FIELDS(MonthlyAccumRewardReq, group, day, month)
};

struct MonthlyAccumSigninReq : ReqHeadDef {
    int group = 0;
    // A plain number, unlike the text `date` of the calendar rows, so it cannot be passed to
    // `Split`.
    int date = 0;
    FIELDS(MonthlyAccumSigninReq, group, date)
};

struct MonthlyAccumSupplyReq : ReqHeadDef {
    int group = 0;
    int cost = 0;
    int supplyType = 0;
    int day = 0;
    FIELDS(MonthlyAccumSupplyReq, group, cost, supplyType, day)
};

// Carries the day alone, while `MonthlyAccumRewardReq` also names the group and the month.
struct MonthlyAccumVipRewardReq : ReqHeadDef {
    int day = 0;
    FIELDS(MonthlyAccumVipRewardReq, day)
};

struct SignInReqDef : ReqHeadDef {
    int v = 0;
    FIELDS(SignInReqDef, v)
};

struct SignInResDef : ResHeadDef {
    std::string awardStr;
    int freeUnlockCount = 0;
    FIELDS(SignInResDef, awardStr, freeUnlockCount)
};

struct SupplySevenDaySinginReq : ReqHeadDef {
    int signinId = 0;
    // The price asked. If 20 is refused and the reply's `cost` is 30, then 30 is the price that
    // holds now; a 0 there means no price was given, not that it is free.
    int cost = 0;
    FIELDS(SupplySevenDaySinginReq, signinId, cost)
};

struct SupplySevenDaySigninRes : ResHeadDef {
    int64_t signInTime = 0;
    int cost = 0; ///< on a refusal of the price asked, the price that holds now; 0 when the service does not say
    FIELDS(SupplySevenDaySigninRes, signInTime, cost)
};

struct MonthlyAccumSigninRes : ResHeadDef {
    std::string awardStr;
    FIELDS(MonthlyAccumSigninRes, awardStr)
};

struct MonthlyAccumSupplyRes : ResHeadDef {
    std::string awardStr;
    FIELDS(MonthlyAccumSupplyRes, awardStr)
};

struct MonthlyAccumRewardRes : ResHeadDef {
    std::string awardStr;
    FIELDS(MonthlyAccumRewardRes, awardStr)
};

struct MonthlyAccumVipRewardRes : ResHeadDef {
    std::string awardStr;
    FIELDS(MonthlyAccumVipRewardRes, awardStr)
};

} // namespace Zandrel
