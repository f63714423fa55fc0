#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigPopUpFunction;
enum class EPopUpType;

/// Who a check is meant for. `BackUser` is never a player's type.
enum class EUserType { All, NewUser, OldUser, BackUser };

/// How often a check may show its window; dates are UTC dates of the service's clock.
enum class EPopUpFreqency { Empty, Every, XDay, Once, MonthDay };

/// The ids of the checks of kind `PopUp`; their names form the checks' class names.
enum class EPopUpId {
    Notice = 1,
    SlapFace = 2,
    FreeSpace = 3,
    NewDayPass = 4,
    BigSlapFace = 5,
    BonousReward = 6,
    Grade = 7,
    BookCollect = 8,
    DirectionalDayPass = 9,
    NewBreakIce = 10,
    NewBrokeUp = 11,
};
ENUM_NAMES(EPopUpId, Notice, SlapFace, FreeSpace, NewDayPass, BigSlapFace, BonousReward, Grade, BookCollect,
           DirectionalDayPass, NewBreakIce, NewBrokeUp)

/// One row of `popup_function`: whether its window is due when its turn in a scene comes, and showing it.
///
/// `PopUp` must, once per run, either call `callback` when it shows nothing, hand `successCallBack` to the window it
/// shows, or hand `interruptCallBack` to a window that ends the whole run. It may do so at once or later.
/// The base shows nothing and goes on at once.
class PopUpLogic : public Object {
public:
    using Factory = std::unique_ptr<PopUpLogic> (*)();

    /// Makes the check of that formed name, or none when no class has it.
    static std::unique_ptr<PopUpLogic> Create(const std::string& className);
    /// For `REGISTER_POPUP_CHECK`.
    static bool Register(std::string_view className, Factory factory);

    virtual void Init(const ConfigPopUpFunction& row);
    virtual void PopUp(Action<> callback, Action<> successCallBack, Action<> interruptCallBack, EPopUpType type);
    /// The per-user setting that keeps `popupTime`.
    virtual std::string GetUpdateTimePath() const;
    /// Adds the user types the check is meant for; the base adds `All`.
    virtual void SetPopUpUserType();

    void InitUpDateTime();
    /// The scene is one of the row's, the player is one the check is for, and its frequency allows it.
    bool MatchPopType(EPopUpType type, EUserType userType) const;
    bool CheckPopUpFrequency() const;
    /// Notes that the window shows now.
    void UpdatePopUpTime();

    /// The row's `functionType`, an `EFuncType`.
    int popUpType = 0;
    int popId = 0;
    List<EPopUpType> popUpTypes;
    List<EUserType> userTypes;
    EPopUpFreqency popUpFrequecy = EPopUpFreqency::Empty;
    int frequencyParam = 0;
    /// When the window last showed, service seconds; 0 for never.
    int popupTime = 0;
};

/// Makes a check findable by its class name, as the registry forms it from a row.
#define REGISTER_POPUP_CHECK(Class)          \
    static const bool s_registered_##Class = \
        ::Zandrel::PopUpLogic::Register(#Class, [] { return std::unique_ptr<::Zandrel::PopUpLogic>(new Class()); });

} // namespace Zandrel
