/*
 * Holds one flag in memory, so that reading it costs no store access, and saves it on each Set.
 */
#include "game/playerdata/LocalSwitch.h"

#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

// The flag is looked up through m_sKey because key has been moved from by then; m_sKey must stay
// declared before m_bState.
LocalSwitch::LocalSwitch(std::string key, bool defaultValue, bool isUser)
    : m_sKey(std::move(key)), m_bIsUser(isUser), m_bState(ISavedPrefs::GetBool(m_sKey, defaultValue, isUser)) {}

void LocalSwitch::Set(bool state) {
    m_bState = state;
    ISavedPrefs::SetBool(m_sKey, state, m_bIsUser);
}

bool LocalSwitch::State() const {
    return m_bState;
}

void LocalSwitch::Change() {
    Set(!m_bState);
}

} // namespace Zandrel
