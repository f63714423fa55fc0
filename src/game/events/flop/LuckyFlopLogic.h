#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/net/records/events/LuckRecords.h"

namespace Zandrel {

/// The flip-card event (custom activity 18): nine face-down cards, each turned with one chance, holding what the
/// service drew. Turned prizes are collected by buying the event's gift, and after that free. Two tasks, reading
/// chapters and spending diamonds, each bring one chance more, once.
class LuckyFlopLogic : public CustomActivityLogic {
public:
    static constexpr int Cards = 9, Tasks = 2;
    enum ETask { Reading = 1, Spending = 2 };

    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;

    /// Takes the cards, chances, gift and tasks of the player's data. Entries past nine cards or two tasks are
    /// ignored.
    void Init(const DataFlipCard& data);
    /// The info reply: its chances and gift.
    void HandleGetInfoInit(const FlipCardGetInfoRes& res);
    /// Some turned prize is not yet collected.
    bool CanGetGift() const;
    /// The turned prizes not yet collected, merged by prop.
    List<List<int>> GetFlipGifts() const;
    /// Marks collected the cards that a purchase named (`indexs`), or else every turned one, and gives their indexes.
    List<int> GetGifts();
    /// A collection: shown in the reward window unless paid, for which the purchase showed it.
    void GetFlipCard(bool paid, std::optional<List<List<int>>> rewards, int propTime);
    /// The gift's purchase, with its item extension: the cards it paid are collected, and later ones are free to
    /// collect. Gives the reward that the purchase shows. The gift of an earlier run changes nothing of this one.
    std::string BoughtGift(const Json& extend, int propTime);
    /// A reading (1) or spending (2) task of the cards moved on by `num`; reaching its target gives one chance.
    void AddTask(int type, int num);
    int GetReadTaskNum() const;
    int GetDiamondTaskNum() const;
    bool TasksFinished() const;
    /// Opens the cards while the event runs, first asking for the gift when it is not known.
    bool OpenWindow();

    Shared<DataFlipCard> m_DataFlipCard;
    /// Card i's prize, {prop, count}; empty while face down.
    List<List<int>> flipRewards = List<List<int>>(Cards);
    int freeTime = 0;
    List<int> gotIndex = List<int>(Cards, 0);
    int giftId = 0;
    int gotGift = 0;
    List<int> task = List<int>(Tasks, 0);
    DataFlipCard dataFlipCard;
    std::optional<List<int>> indexs;

private:
    /// Back to a run of which nothing is known yet.
    void ForgetRun();
};

} // namespace Zandrel
