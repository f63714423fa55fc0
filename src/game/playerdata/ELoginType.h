#pragma once

namespace Zandrel {

/// How the player signs in; `loginChannel` on the wire.
enum class ELoginType { Facebook = 3, Wxmini = 4, Guest = 5, Google = 7, Apple = 9 };

} // namespace Zandrel
