#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/playerdata/props/EPropId.h"

namespace Engine {
struct Sprite;
}

namespace Zandrel {

/// The player's props and head frames: one entry, with a count, for each prop id and expiry. An entry is *limited* when
/// it has an expiry and *due* once that has passed; due entries stay until the bag removes them.
///
/// A reward is [id, count, hours of validity], where no hours, or 0, mean for good.
class DataCenterProp : public Object {
public:
    using Entries = List<Shared<DataProp>>;

    // Filling it. Ids that the tables do not know are passed over.

    void InitInfo(const List<DataProp>& dataProps);
    /// The hours count from `propTime`, or from now. Rewards come through `DataCenterUser::AddProp`.
    void AddProp(const List<int>& propData, int propTime = 0);
    void AddProp(const List<List<int>>& propData, int propTime = 0);
    /// One frame, whatever the count.
    void AddHeadFrame(const List<int>& propData);
    void AddHeadFrame(const List<List<int>>& propData);

    // Spending

    /// The entry to spend first: the one that expires soonest and is not due, else a permanent one.
    Shared<DataProp> FindProp(int propId) const;
    /// The entry of that expiry. For 0, any entry will do if none is permanent.
    Shared<DataProp> FindProp(int propId, int expireTime) const;
    /// Puts the id's entries in order of expiry, permanent ones last, and gives them.
    Entries FindProps(int propId);
    void DecrProp(int propId, int expireTime);
    /// Takes the units that expire soonest, but no due ones.
    void DecrPropCount(int propId, int propCount);
    void RemoveProp(Shared<DataProp> prop);
    /// Applies a use that the service has answered.
    void HandleUseProp(const UsePropResDes& pMsg, const UsePropReqDef& reqMsg);

    // What is owned, not counting due entries

    bool HasProp(int propId) const;
    int GetPropCount(int propId) const;
    /// A choice pass or a cloth pass.
    bool HasChoiceTicket() const;
    bool HasChoicePassTicket() const;
    bool HasClothPassTicket() const;
    /// The choice pass that expires last; a permanent one only when no limited one is left.
    Shared<DataProp> GetChoicePassProp() const;
    bool HasLimitTimeChoicePass() const;
    int GetLimitTimeChoicePassCount() const;
    /// Something expires within a day.
    bool HasDueProp() const;
    bool HasRedPoint() const;

    // What is owned, due or not

    bool HasPropType(EPropType propType) const;
    bool HasHeadFrame(int propId) const;
    /// The lowest price at which some coupon applies; 2147483647 without coupons.
    int GetLowestCoponLimit() const;

    // About props in general

    static bool IsPropDue(const Shared<DataProp>& prop);
    static bool IsPropLimit(const Shared<DataProp>& prop);
    static bool IsCopons(int propId);
    static bool IsWardrobeItem(int propId);
    static bool ContainsProp(const std::string& awardStr, int propId);
    /// Whether the player prefers passes to diamonds for paid options.
    static bool IsUseProp();

    static std::string GetPropIconName(int id, bool isLimit = false);
    static std::string GetPropIconName(const List<int>& propData, bool checkLimit = true);
    static Shared<Sprite> GetPropIcon(int id, bool isLimit = false, const std::string& suffix = {});
    static Shared<Sprite> GetPropIcon(const List<int>& propData, const std::string& suffix = {});
    /// Both are empty for an unknown id.
    static std::string GetPropDesKey(int propId);
    static std::string GetPropDes(int propId);

    /// In the order they came.
    Entries m_lstProps;
    Entries m_lstHeadFrames;
    /// The entries of `m_lstProps` by prop id.
    Dict<int, Entries> m_dicProp;
    /// Both count the free ones too.
    int m_iHeadFrameCount = 0;
    int m_iHeadSculptrueCount = 0;

private:
    void AddEntry(const Shared<DataProp>& prop);
    /// The id's entries that are not due.
    Entries Usable(int propId) const;
};

} // namespace Zandrel
