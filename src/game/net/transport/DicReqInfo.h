#pragma once

#include <any>

#include "game/kernel/Prelude.h"
#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// A request record of any type, which remembers what that type is. Copies share the record.
class RequestRecord {
public:
    RequestRecord() = default;
    template <std::derived_from<ReqHeadDef> Record>
    RequestRecord(Record record) : m_record(MakeShared<Record>(std::move(record))), m_codec(&CodecOf<Record>()) {
        m_address = static_cast<const Record*>(m_record.Get());
    }

    explicit operator bool() const { return bool(m_record); }
    ReqHeadDef& Head() const { return *m_record; }
    /// Throws unless `Record` is the record's own type, or the head.
    template <class Record>
    const Record& As() const {
        if constexpr (!std::is_same_v<Record, ReqHeadDef>) Expect(typeid(Record));
        return static_cast<const Record&>(*m_record);
    }
    /// All of its fields, the token among them: never log this.
    std::string ToJson() const;

private:
    void Expect(const std::type_info& type) const;

    Shared<ReqHeadDef> m_record;
    const Codec* m_codec = nullptr;
    const void* m_address = nullptr;
};

/// Told that a request ended without success, with the reply's result code if there was one.
using FailureNotice = Action<std::optional<int>>;

/// One request from its send to its end. The pending table, the transport and the reply share it.
struct DicReqInfo {
    /// Runs the failure notice, at most once.
    void NotifyFailure(std::optional<int> code = {});

    float m_fTime = 0; ///< game time of the send
    bool m_bLockWindow = false;
    RequestRecord m_reqMsg;
    int m_sendTimes = 0;
    std::string m_jsonMsg; ///< sent as it stands when there is no record
    std::any m_other;      ///< for the reply's handler: usually the sender's `Action`
    FailureNotice m_onFailure;
    bool m_keepsHead = false; ///< the record goes out with the head of its first send
};

/// What a send gives back. Most senders ignore it.
class SentRequest {
public:
    SentRequest() = default;
    explicit SentRequest(Shared<DicReqInfo> entry) : m_entry(std::move(entry)) {}

    /// False when nothing went out, as for a locked send whose id is still pending.
    explicit operator bool() const { return bool(m_entry); }

    /// For a sender that must not wait for good. The notice runs once if the request ends without success and no
    /// handler has called the sender back: on a code other than 0, a transport error, a time-out that the player
    /// cancels, or a drop between scenes. A send that was refused never runs it.
    void OnFailure(FailureNotice notice) const;
    /// What went out, its head filled in; empty when nothing did.
    RequestRecord Record() const;
    /// What went out with it for the reply's handler, usually the sender's `Action`; empty when nothing did.
    std::any Other() const;

private:
    Shared<DicReqInfo> m_entry;
};

} // namespace Zandrel
