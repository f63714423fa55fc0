#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The wardrobe's service, which also draws any player's avatar.
// TODO(wardrobe): idle.
class WardrobeMgr : public PersistentSingleton<WardrobeMgr> {
public:
    /// Passes over ids that are not the wardrobe's.
    void AddItem(int itemId, int count, bool isNotice);
    void Release();
    /// Set on the way back from the wardrobe, so that the lobby shows no pop-ups then.
    bool GetIsNotShowPopupWindow() const { return m_isNotShowPopupWindow; }
    void SetIsNotShowPopupWindow(bool notShow) { m_isNotShowPopupWindow = notShow; }

private:
    bool m_isNotShowPopupWindow = false;
};

} // namespace Zandrel
