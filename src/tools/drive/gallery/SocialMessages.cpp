#include "game/social/notice/UINoticePupupWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// A notice of three paragraphs with a link to follow.
void ShowNotice(Driver& driver) {
    const Notice notice{.id = "gallery",
                        .title = "The Winter Ball",
                        .content =
                            "The ballroom of Quillmere opens its doors for one night only.\n\n\nNew chapters of "
                            "three stories arrive with it, and every reader receives a lantern.\nSee you there.",
                        .link = "example.org/winter-ball"};
    UI::Get()->GetWindow<UINoticePupupWindow>()->ShowWindow(notice, {});
    driver.Do("wait UINoticePupupWindow");
    driver.Do("seconds 1");
}

const bool s_registered = GalleryEntry::Register({
    {"UINoticePupupWindow", ShowNotice, 2},
});

} // namespace
} // namespace Zandrel::Drive
