/*
 * Three setting changes, each sent as plain ints. The replies add nothing to ResHeadDef, so the
 * caller must remember which value it sent.
 */
#pragma once

// Settings that the service keeps for the player.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct SetMusicReqDef : ReqHeadDef {
    int item = 0;
    int state = 0;
    FIELDS(SetMusicReqDef, item, state)
};

struct SetMusicResDef : ResHeadDef {};

struct SetLanguageReqDef : ReqHeadDef {
    int newLanguage = 0;
    FIELDS(SetLanguageReqDef, newLanguage)
};

struct SetLanguageResDef : ResHeadDef {};

struct SyncGameSettingReqDef : ReqHeadDef {
    // Both switches travel together: when changing one, fill in the other's current value too, or
    // it stays 0.
    int receiveNotify = 0;
    int receiveReminder = 0;
    FIELDS(SyncGameSettingReqDef, receiveNotify, receiveReminder)
};

struct SyncGameSettingResDef : ResHeadDef {};

} // namespace Zandrel
