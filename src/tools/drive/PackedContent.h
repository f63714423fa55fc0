#pragma once

namespace Zandrel {

/// For a test that does not boot: makes every packed file present and current, as if it had been installed or
/// downloaded, and sets up `FileSystemMgr`. The shipped atlases, lobby pictures, covers and book files then load.
void InstallPackedContent();

} // namespace Zandrel
