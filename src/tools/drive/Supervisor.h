#pragma once

#include "tools/drive/Driver.h"

namespace Zandrel::Drive {

/// Runs a whole script: starts the service, and a process for each life of the client. The caller must have no other
/// threads. An empty home is a fresh one, which is kept only when the script fails. Tells whether every line held.
bool RunScript(std::string_view text, Options options);

} // namespace Zandrel::Drive
