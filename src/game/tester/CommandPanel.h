#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The console's lists of the places in a chapter that a tester can jump to. Other players have none.
// TODO(tester): idle. The compiler fills it when it exists, which must be whenever `DebugTools::instance` does.
class CommandPanel : public SingletonObject<CommandPanel> {
public:
    void ClearIndexDic() {}
    void AddOptionIndexDic(const std::string& name, int index) {}
    void AddTalkIndexDic(const std::string& text, int index, int lineNumber) {}
    void AddLabelIndexDic(const std::string& label, int index, int lineNumber) {}
};

} // namespace Zandrel
