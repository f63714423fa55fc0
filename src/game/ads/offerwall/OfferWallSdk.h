#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The offer wall's SDK, as the host's class of it answers by method name. Calls without a result take effect later;
/// questions wait for the answer and give false when the call fails. Its events reach the roots "TapjoyManager"
/// (connecting and the user id) and "TapjoyPlacement" (the placement's content and requests).
namespace OfferWallSdk {

constexpr int PrivacyFalse = 0;

void SetPrivacyPolicy(int gdprApplies, int userConsent, int belowConsentAge, const std::string& usPrivacy);
void Connect(const std::string& sdkKey);
bool IsConnected();
void SetUserID(const std::string& userId);
void SetDebugEnabled(bool enabled);
void CreatePlacement(const std::string& name);
void RequestContent(const std::string& name);
bool IsContentReady(const std::string& name);
bool IsContentAvailable(const std::string& name);
void ShowContent(const std::string& name);
/// Completes a purchase or reward request of the wall's.
void ActionComplete(const std::string& requestId);

} // namespace OfferWallSdk

} // namespace Zandrel
