#pragma once

#include <mutex>

#include "standin/service/state/Terms.h"

namespace Zandrel::Service {

enum class EFault {
    Code,
    Status,
    Delay,
    Stall,
    Drop,
    DropAfter,
    Base64,
    Gzip,
    Signature,
    Update,
    Reply,
    Empty,
    Corrupt,
    Json,
    Cut
};
ENUM_NAMES(EFault, Code, Status, Delay, Stall, Drop, DropAfter, Base64, Gzip, Signature, Update, Reply, Empty, Corrupt,
           Json, Cut)

struct Fault {
    static constexpr int Always = -1;

    /// A message id, "*" for every message, or a part of a download's path.
    std::string target;
    EFault kind = EFault::Drop;
    /// The result code, the HTTP status or the seconds.
    float number = 0;
    /// The error message, or the update's address.
    std::string text;
    /// What to change in the reply.
    List<Term> terms;
    int timesLeft = 1;
    /// The `Faults::Round` in which it was added.
    int round = 0;

    /// "push:TYPE" names a frame type of the push channel.
    bool IsForMessages() const { return target == "*" || Numbers::ParseInt(target) || IsForPush(); }
    bool IsForPush() const { return target.starts_with("push:"); }
};

/// What is to go wrong next. Usable from any thread.
class Faults {
public:
    void Add(Fault fault);
    /// Also lets go of the requests that are being held.
    void Clear();
    /// Rises with every `Clear`.
    int Round() const;

    /// Each gives the oldest fault that fits, and counts it.
    std::optional<Fault> TakeForMessage(int id);
    std::optional<Fault> TakeForPush(int type);
    std::optional<Fault> TakeForDownload(std::string_view path);

private:
    std::optional<Fault> Take(const std::function<bool(const Fault&)>& fits);

    mutable std::mutex m_mutex;
    List<Fault> m_faults;
    int m_round = 0;
};

} // namespace Zandrel::Service
