#pragma once

namespace Zandrel {

/// The prop ids that the code knows by name. They are plain numbers, as in rewards, tables and messages.
namespace EPropId {
enum : int {
    Diamond = 1,
    Ticket = 2,
    RMoney = 3,
    DailyPoint = 11,
    DayPass = 101,
    ChoicePass = 102,
    ClothPass = 103,
    ChoiceDiscountPass = 104,
    UniversalDayPass = 108,
    VipHeadFrame = 301,
    StarStone = 501,
    GiftRose = 508,
};
} // namespace EPropId

/// The prop table's `type`.
enum class EPropType { Normal, ChoiceDiscount, DiamondCopon, Medal, Title, Avatar };

} // namespace Zandrel
