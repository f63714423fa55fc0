/*
 * Registers the test window by name alone, without a scene function to prepare it.
 */
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

const bool s_registeredTester = GalleryEntry::Register({
    {"UITestWindow"},
});

} // namespace
} // namespace Zandrel::Drive
