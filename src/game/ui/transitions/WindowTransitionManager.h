#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/ui/transitions/OperationSequence.h"

namespace Zandrel {

/// The names of the transitions. Daily tasks name theirs in a table.
struct WindowTransitionDefine {
    /// Takes the book's id (an int) and its `Shared<BookExposureData>`.
    static constexpr auto WardrobeToLobbyBookDetails = "WardrobeToLobbyBookDetails";
    /// Takes three ints: the activity window's module, the function's type and its id.
    static constexpr auto WardrobeToOffers = "WardrobeToOffers";
    static constexpr auto WardrobeToChatroom = "WardrobeToChatroom";
    static constexpr auto WardrobeToProfile = "WardrobeToProfile";
    static constexpr auto WardrobeToLobby = "WardrobeToLobby";
    static constexpr auto WardrobeBackToProfile = "WardrobeBackToProfile";
    static constexpr auto WardrobeToAchievements = "WardrobeTo";
    static constexpr auto DailyToCategory = "DailyToCategory";
    static constexpr auto DailyToProfileVisit = "DailyToProfileVisit";
    static constexpr auto DailyToChatRoom = "DailyToChatRoom";
    static constexpr auto DailyToActivityOffer = "DailyToActivityOffer";
};

/// Plays the jumps between screens that take several steps, by name.
class WindowTransitionManager : public PersistentSingleton<WindowTransitionManager> {
public:
    /// The first step runs inside this call. A transition must not be started while it is under way.
    void ExecuteTransition(const std::string& transitionName, OperationSequence::Args args = {});

    /// Empty for a name that is not registered.
    Shared<OperationSequence> GetOperationSequence(const std::string& transitionName) const;
    /// Each registers the name if it is new.
    Shared<OperationSequence> CreateOperationSequence(const std::string& transitionName);
    void AddOperationToTransition(const std::string& transitionName, TransitionOperation::Body action);

private:
    void OnCreated() override;
    void Init();

    Dict<std::string, Shared<OperationSequence>> mTransitionSequences;
};

} // namespace Zandrel
