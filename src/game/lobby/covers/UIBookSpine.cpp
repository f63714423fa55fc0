/*
 * Loads a book's animated cover from the asset root or the built-in resources and creates its
 * object under slotSpine, or under its own node without one. Both entry points go through Request,
 * which numbers the load, and end in OnResLoaded, which swaps the old object for the new one and
 * calls back.
 */
#include "game/lobby/covers/UIBookSpine.h"

#include "engine/io/Files.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigBookCover.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookSpine)

std::string UIBookSpine::CoverPath(const std::string& bookGlobalName) {
    return Format("Books/{0}/cover/{0}_cover", bookGlobalName);
}

void UIBookSpine::SetProperty(const std::string& bookGlobalName, OnFinished cb) {
    Request(EResDownloadDir::ResourcesAsset, CoverPath(bookGlobalName), bookGlobalName, std::move(cb));
}

void UIBookSpine::SetPropertyFromInternal(const std::string& globleName, OnFinished cb) {
    Request(EResDownloadDir::ResourcesInternal, Config::Get()->resources_book_cover->GetLocalCoverPath(globleName),
            globleName, std::move(cb));
}

void UIBookSpine::Request(EResDownloadDir root, const std::string& path, const std::string& bookGlobalName,
                          OnFinished cb) {
    const int request = ++m_request;
    mBookGlobalName = bookGlobalName;
    mResPath = path;
    mCB = std::move(cb);
    if (path.empty() || !UIBookIcon::IsPlainName(bookGlobalName) || !Files::StaysInside(path)) {
        Log::Warning("封面动画路径不合法：{}", bookGlobalName);
        return OnResLoaded(request);
    }
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    if (!files) return OnResLoaded(request);
    files->LoadFile(root, path, {this, [this, request] { OnResLoaded(request); }});
}

// The former object stays until the new file is here. The callback runs even when no object could
// be made, so its receiver must check skeletonGraphic.
void UIBookSpine::OnResLoaded(int request) {
    // A replaced request's file has come: the newer one is still on its way.
    if (request != m_request) return;
    Clear();
    const Shared<Template> blueprint = mResPath.empty() ? nullptr : ResLoader::LoadBlueprint(mResPath);
    if (blueprint) {
        mSpineObject = ResLoader::LoadInstance(blueprint, slotSpine ? Ref<Node>(slotSpine) : GetNode());
        if (mSpineObject) mSkeletonGraphic = mSpineObject->GetInChildren<SkeletonGraphic>(true);
    }
    if (mCB) mCB(this);
}

// Leaves m_request alone, so a load still running can create a new object afterwards.
void UIBookSpine::Clear() {
    if (mSpineObject) ResLoader::DestroyObject(mSpineObject);
    mSpineObject = {};
    mSkeletonGraphic = {};
}

// Raising the number makes OnResLoaded ignore the running load altogether, so no object is created
// for it either.
void UIBookSpine::StopCallback() {
    ++m_request;
    mCB = {};
}

} // namespace Zandrel
