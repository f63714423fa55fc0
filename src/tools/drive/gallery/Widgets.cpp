#include "game/widgets/input/UIInputWindow.h"
#include "game/widgets/notices/UILittleAlertWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel {

namespace Drive {
namespace {

void ShowToast(Driver&) {
    UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow("Added to your bookshelf");
}

void ShowInput(Driver&) {
    UI::Get()->GetWindow<UIInputWindow>()->ShowWindow(
        "I never trusted the man at the lighthouse. Did anyone else keep the letter?", ELineMode::MultiLineSubmit, 500,
        Owner::None(), [](const std::string&) { return true; });
}

const bool s_registeredWidgets = GalleryEntry::Register({
    {"UILittleAlertWindow", ShowToast},
    {"UIInputWindow", ShowInput},
    {"UISocketWaittingWindow", nullptr, 1.5f},
    {"UIMaskWindow"},
});

} // namespace
} // namespace Drive

} // namespace Zandrel
