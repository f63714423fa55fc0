#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct ConfigLifeGift;
struct DataLifeGiftBox;

/// The life-cycle gift: boxes that the service picks for a player and pushes for a while, each bought a limited
/// number of times. Its window opens from its activity entry.
class LifeGiftLogic : public SystemActivityLogic {
public:
    /// A gift started since the window was last opened.
    bool HaveRedPoint() override;
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    int GetEndTime() override;

    bool IsEnable();
    /// The cycle is over, so the service has another gift.
    bool CheckRefresh() const;
    /// Takes a push, from the user information or a reply; an empty text clears the gift.
    void ParseInfo(const std::string& json);
    void Clear();
    /// Where the box stands in the gift's `boxId`; -1 without it.
    static int GetBoxIndex(int boxId, const Shared<ConfigLifeGift>& row);
    Shared<DataLifeGiftBox> GetDataLifeGiftBoxByPayId(int payId) const;
    /// What a purchase of the box of this pay id gives; empty for none.
    std::string GetAllAward(int payId);
    /// Asks the service for the next cycle's gift, once while its window is showing.
    void RequestNextCycle();
    /// The window has opened anew: it may ask once more.
    void AllowRequest() { m_asked = false; }

    int PushId() const { return mLifeGiftPushId; }
    List<Shared<DataLifeGiftBox>>& Boxes() { return mLifeGiftBoxes; }

private:
    int mLifeGiftPushId = 0;
    int mUpdateTime = 0;
    List<Shared<DataLifeGiftBox>> mLifeGiftBoxes;
    bool m_asked = false;
};

} // namespace Zandrel
