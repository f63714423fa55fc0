#pragma once

#include <string>

/// "127.0.0.1:PORT", a port of the loopback that the test program holds bound and never listens on: a connection to it
/// is refused at once, as where no service runs, and nothing else can listen there while the program lives.
std::string UnansweredHost();

/// The settings that name the service's address, and where the game sends its requests unless a test gives it a
/// service of its own.
inline constexpr const char* ServiceAddressSettings[] = {"serviceUrl", "contentUrl", "testServiceUrl",
                                                         "testContentUrl"};

/// Points each of `ServiceAddressSettings` at `UnansweredHost`, keeping its scheme and path. Every test and fuzz target
/// that starts the game does this first: a service that a person started by hand at the settings' address would
/// otherwise receive what the game sends, such as its reports of errors.
void AddressTheUnansweredHost();
