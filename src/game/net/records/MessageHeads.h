#pragma once

// Records are plain data shared with the service, which does not link the game: they include only the engine's core.
// A field's name is its key on the wire, odd spelling and all. A field is optional or `Shared` only where being absent
// means something else than being empty; absent ones are written as null.

#include "engine/core/Json.h"

namespace Zandrel {
using namespace Engine;

/// What every request starts with. The transport fills it in.
struct ReqHeadDef {
    int userId = 0;
    std::string token;
    int msgType = 0;       ///< an `HttpMsgId`
    int64_t timestamp = 0; ///< the service's clock in milliseconds at the first send; a resend repeats it
    int language = 0;      ///< an `ELanguageType`
    std::string uuid2;     ///< the device's id
    FIELDS(ReqHeadDef, userId, token, msgType, timestamp, language, uuid2)
};

/// What every reply starts with. Any reply can be read as its head alone.
struct ResHeadDef {
    int code = 0;          ///< an `HttpResultCode`
    int _pt = 0;           ///< the time that goes with the props this reply grants
    std::string _layerTag; ///< the player's new user layer, unless empty
    std::string errorMsg;  ///< a text key or a plain text for the player
    FIELDS(ResHeadDef, code, _pt, _layerTag, errorMsg)
};

} // namespace Zandrel
