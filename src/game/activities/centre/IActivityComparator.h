#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The tabs of the activity centre; a banner's `moduleType`.
enum class EActivityModuleType { Undefined = 0, Offers = 1, Events = 2, Festival = 3, Count = 4 };
ENUM_NAMES(EActivityModuleType, Undefined, Offers, Events, Festival, Count)

/// A row of the activity centre, of an activity or of a general gift, as the centre orders, updates and animates it.
class IActivityComparator {
public:
    virtual ~IActivityComparator() = default;
    virtual bool IsLimit() = 0;
    virtual int GetEndTime() = 0;
    virtual int GetSortId() = 0;
    virtual int GetActivityId() = 0;
    virtual int GetFuncType() = 0;
    virtual int GetFuncId() = 0;
    virtual int GetModuleType() = 0;
    /// Puts the row at that place among its siblings.
    virtual void ReOrder(int index) = 0;
    /// What the entry animation moves.
    virtual Ref<Node> GetContent() = 0;
    virtual bool IsShow() = 0;
    virtual void UpdateShow() = 0;
    virtual void RefreshShow() = 0;
};

} // namespace Zandrel
