/*
 * Holds one plain record in which each field has a starting value, so it can be made empty and
 * filled in step by step.
 */
#pragma once

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// The device, as the host describes it. The login request carries it whole.
struct DataPhone {
    std::string systemVersion;
    std::string model;
    std::string brand;
    int screenWidth = 0;
    int screenHeight = 0;
    std::string versionName;
    int versionCode = 0;
    std::string uuid;
    std::string isp;
    std::string netType;
    std::string countryCode;
    std::string languageCode;
    // Starts at 1 like `screenScale`, not at 0 like the other numbers.
    int pixelRatio = 1;
    int appleLogin = 0;
    std::string platform;
    int screenScale = 1;
    std::string keySign;
    std::string gaid;
    std::string cdnIP;
    // The one field that may be absent; it is then written as null, not as an empty string.
    std::optional<std::string> idfv;
    FIELDS(DataPhone, systemVersion, model, brand, screenWidth, screenHeight, versionName, versionCode, uuid, isp,
           netType, countryCode, languageCode, pixelRatio, appleLogin, platform, screenScale, keySign, gaid, cdnIP,
           idfv)
};

} // namespace Zandrel
