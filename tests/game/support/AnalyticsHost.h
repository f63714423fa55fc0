#pragma once

#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

/// A phone that answers nothing and keeps every analytics event handed to it, for tests of what the game reports.
class AnalyticsHost : public IHost {
public:
    Json Call(const std::string&, const Arguments&) override { return {}; }
    Json CallStatic(const std::string&, const std::string&, const Arguments&) override { return {}; }
    void runOnUiThread(Action<> task) override { task(); }
    void SignInWithApple(int, Action<const AppleCredential&>, Action<const std::string&> onError) override {
        onError("none here");
    }
    void Deliver(const std::string& service, const Json& event) override {
        if (service == "analytics") events.push_back(event);
    }

    /// The properties of the events of that name, in order.
    List<Json> Named(std::string_view name) const { return PropertiesWhere("event", name); }
    /// The properties set on the player, in order.
    List<Json> PlayerProperties() const { return PropertiesWhere("type", "user_set"); }

    List<Json> events;

private:
    List<Json> PropertiesWhere(std::string_view field, std::string_view value) const {
        List<Json> found;
        for (const Json& event : events)
            if (event[field].AsString() == value) found.push_back(event["properties"]);
        return found;
    }
};

} // namespace Zandrel
