/*
 * Gives network failures a fixed set of causes and an exception that carries one beside its
 * message, so that callers can branch on the cause instead of reading text.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace Engine {

/// Why a connection or a transfer failed.
enum class ENetFault {
    None,
    BadAddress,
    UnknownHost,
    Refused,
    UntrustedCertificate,
    ExpiredCertificate,
    WrongHostName,
    ConnectTimedOut,
    TimedOut,
    ConnectionLost,
    TooLarge,
    Aborted,
    Other,
};
// Repeats the values above, so a new fault has to be added here too.
ENUM_NAMES(ENetFault, None, BadAddress, UnknownHost, Refused, UntrustedCertificate, ExpiredCertificate, WrongHostName,
           ConnectTimedOut, TimedOut, ConnectionLost, TooLarge, Aborted, Other)

class NetError : public Error {
public:
    NetError(ENetFault fault, const std::string& message) : Error(message), fault(fault) {}

    ENetFault fault;
};

} // namespace Engine
