#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Fonts by language.
// TODO(widgets): idle.
class UIFontMgr : public SingletonObject<UIFontMgr> {};

} // namespace Zandrel
