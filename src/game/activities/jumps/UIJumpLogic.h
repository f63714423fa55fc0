#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct DataCustomActivity;
enum class EActivityType;
enum class ECustomActivity;

/// Opens the window of a jump key, once its feature is on. Keys are compared exactly.
class UIJumpLogic : public Object {
public:
    /// True when the key's window was opened or its data asked for.
    bool Jump(const std::string& key, const std::string& param);
    /// The built-in activity of that type exists and shows.
    static bool CanShowConfigActivity(EActivityType type);
    /// The service's activity of that type, while its logic shows it; else none.
    static Shared<DataCustomActivity> CanShowServerActivity(ECustomActivity type);
};

} // namespace Zandrel
