#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// An on/off setting. It reads the store once, when it is made, and writes every change.
class LocalSwitch : public Object {
public:
    LocalSwitch(std::string key, bool defaultValue, bool isUser);

    virtual void Set(bool state);
    virtual bool State() const;
    /// Flips the state.
    void Change();

private:
    std::string m_sKey;
    bool m_bIsUser;
    bool m_bState;
};

} // namespace Zandrel
