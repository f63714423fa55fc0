#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

const bool s_registered = GalleryEntry::Register({
    {"UITestWindow"},
});

} // namespace
} // namespace Zandrel::Drive
