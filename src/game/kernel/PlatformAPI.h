#pragma once

namespace Zandrel {

/// The platform that the build is for. On a desktop the host poses as an Android phone.
struct PlatformAPI {
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIOS = false;
    static constexpr bool IsEditor = false;
};

} // namespace Zandrel
