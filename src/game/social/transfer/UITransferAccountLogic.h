#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/account/AccountRemovalRecords.h"

namespace Zandrel {

/// Moving another account onto the one the player is signed in with. The service reviews each request; here are the
/// player's requests as it last told them, the feature's figures and the texts that explain them. The client never
/// changes a balance for it.
class UITransferAccountLogic : public Object {
public:
    enum EState { Open = 0, Moved = 1, Refused = 2, Withdrawn = 3 };

    int GetCostDiamond();
    int GetFinishedDays();
    int GetLoginLimit();
    int GetApplyInterval();
    std::string GetRules();
    std::string GetRefuseReason(int reasonId);
    /// 1 "FACEBOOK", 2 "GOOGLE", 3 "APPLE", else empty.
    static std::string GetMethod(int methodId);

    bool HasUnfinishedTransfer() const;
    bool IsAccountTransable() const { return !HasUnfinishedTransfer(); }
    /// Whether the player may move an account: transfer is on for them, and they are signed in other than as a
    /// guest, or are a tester.
    bool IsShowTransfer() const;

    DataTransferAccountRecord* GetRecordByUtrId(int utrId);
    void AddRecord(int utrId, const TransferAccountApplyReq& req);
    void RemoveRecord(int utrId);
    /// Newest first; the player's list itself is sorted.
    List<DataTransferAccountRecord>& GetSortedRecords();
    /// Closes the transfer windows so that the main page is what remains.
    void JumpToMainPage();

    /// A request is finished once it is no longer open.
    static bool IsRequestFinished(const DataTransferAccountRecord& record) { return record.processResult != Open; }
    /// The evidence, read from its text on first use and kept.
    static const EvidenceContent& GetDataEvident(DataTransferAccountRecord& record);
    static std::string GetMethod(DataTransferAccountRecord& record) { return GetDataEvident(record).method; }
    static int GetRefuse(DataTransferAccountRecord& record) { return GetDataEvident(record).refuse; }

    bool m_bIsRequestRecord = false;

private:
    int Cached(int& field, std::string_view key, int fallback);

    int costDiamod = 0;
    int finishedDay = 0;
    int loginLimit = 0;
    int applyInterval = 0;
};

} // namespace Zandrel
