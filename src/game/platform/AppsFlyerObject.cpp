/*
 * Packs an event's name and values together with the app id into one JSON object and delivers it
 * to the host under "attribution".
 */
#include "game/platform/AppsFlyerObject.h"

#include "game/kernel/DataGameParam.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

void AppsFlyerObject::SendEvent(const std::string& name, const Dict<std::string, std::string>& values) {
    // Without a host the event is dropped silently.
    if (const Ref<IHost> host = HostBridge::currentActivity())
        host->Deliver("attribution", Json::Object({{"event", name},
                                                   {"values", Json::From(values)},
                                                   {"appId", DataGameParam::APPSFLYER_ANDROID_ID()}}));
}

} // namespace Zandrel
