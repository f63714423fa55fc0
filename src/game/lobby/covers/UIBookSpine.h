#pragma once

#include "game/kernel/Prelude.h"
#include "game/resources/EResDownloadDir.h"

namespace Engine {
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

/// A book's animated cover: a template with a skeleton, made under `slotSpine` once its file is present. A new request
/// replaces the last: the end of an earlier one is ignored.
class UIBookSpine : public Component {
public:
    using OnFinished = Action<Ref<UIBookSpine>>;

    /// Downloaded with the book's pictures.
    void SetProperty(const std::string& bookGlobalName, OnFinished cb);
    /// Shipped with the program, as the table of built-in covers names it.
    void SetPropertyFromInternal(const std::string& globleName, OnFinished cb);
    void StopCallback();
    const std::string& GetBookGlobalName() const { return mBookGlobalName; }
    /// Destroys what was made.
    void Clear();

    Ref<Node> spineObject() const { return mSpineObject; }
    Ref<SkeletonGraphic> skeletonGraphic() const { return mSkeletonGraphic; }

    static std::string CoverPath(const std::string& bookGlobalName);

private:
    void Request(EResDownloadDir root, const std::string& path, const std::string& bookGlobalName, OnFinished cb);
    void OnResLoaded(int request);

    OptionalRef<Node> slotSpine;
    FIELDS(UIBookSpine, slotSpine)

    std::string mResPath;
    std::string mBookGlobalName;
    OnFinished mCB;
    Ref<Node> mSpineObject;
    Ref<SkeletonGraphic> mSkeletonGraphic;
    int m_request = 0;
};

} // namespace Zandrel
