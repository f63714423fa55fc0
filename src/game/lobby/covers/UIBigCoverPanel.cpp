#include "game/lobby/covers/UIBigCoverPanel.h"

#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

void ShowPicture(const Ref<RawImage>& image, const std::string& path, int priority, const Action<>& done) {
    const auto show = [=] {
        const auto texture = ResLoader::LoadTexture(path);
        image->SetTexture(texture);
        image->SetEnabled(bool(texture));
        done();
    };
    FileSystemMgr::Get()->LoadFileFromDiskAB(path, {image, show}, priority);
}

} // namespace

REGISTER_COMPONENT(UIBigCoverPanel)

void UIBigCoverPanel::SetProperty(int bookId, const std::string& globalName, int titlePos, bool isBanner,
                                  float titleScale, int priority, Action<> done) {
    ShowPicture(staticCoverBg, Format("Books/{0}/cover/cover_{0}", globalName), priority, done);
    ShowPicture(coverTitle, Format("Books/{0}/cover/title_{0}", globalName), priority, {});
}

} // namespace Zandrel
