#include "game/platform/account/UILoginWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

const bool s_registered = GalleryEntry::Register({
    {"UILoginWindow", nullptr, 2},
});

} // namespace
} // namespace Zandrel::Drive
