#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Start-up settings for development, kept on a scene's object. Nothing reads them yet.
class DebugStartor : public Component {
public:
    bool editorMode = false;
    bool UIEditorMode = true;
    std::string debugBook;
    bool curOut = false;
    bool skipNewUserGuild = false;
    FIELDS(DebugStartor, editorMode, UIEditorMode, debugBook, curOut, skipNewUserGuild)
};

} // namespace Zandrel
