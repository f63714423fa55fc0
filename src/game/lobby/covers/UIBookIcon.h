#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/covers/EBookResUrlType.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Zandrel {

enum class ELanguageType;

/// One picture of a book, in its object's sprite image or raw image (or both). It shows a placeholder meanwhile, takes
/// the picture from the built-in resources, the disk or the content server, and falls back to English once.
///
///     <RawImage with="UIBookIcon" loadingImgType="book_img_loading"/>
///
/// A new request replaces the last: the end of an earlier one's download is ignored, and its callback never runs.
class UIBookIcon : public Component {
public:
    using OnFinished = Action<Ref<UIBookIcon>, bool>;
    static constexpr int DefaultPriority = 255;

    /// In the player's language; how nearly every list shows a book.
    void SetPropertyCurLanguage(const std::string& bookGlobalName, EBookResUrlType coverType, OnFinished cb = {},
                                int priority = DefaultPriority);
    /// The callback follows later, or at once when the picture is built in or on the disk. It runs at most once.
    void SetProperty(const std::string& bookGlobalName, EBookResUrlType coverType, ELanguageType language,
                     OnFinished cb = {}, int priority = DefaultPriority);

    /// The picture's path, without the book folder when `resourcesDir`. False when there is none, also for a name
    /// that would lead out of the book folder.
    static bool GetImagePath(const std::string& bookGlobalName, EBookResUrlType downloadType, ELanguageType language,
                             std::string& resPath, bool resourcesDir = false);
    /// The path of the picture that a player of that language is shown: its edition in the language where the content
    /// lists one, else the English. Empty when there is none, as for GetImagePath.
    static std::string ShownImagePath(const std::string& bookGlobalName, EBookResUrlType type, ELanguageType language);
    /// Whether the book pictures' root lists it, or it is built in.
    static bool IsListed(const std::string& path);
    /// A name that stays one folder: not empty, no "." or "..", no slashes.
    static bool IsPlainName(std::string_view name);
    /// The placeholder's picture.
    static std::string LoadingPicture(BookIconLoadingImg type);

    void StopCallback();
    /// Clears the picture and drops the callback.
    void ResetCover();
    const std::string& GetBookGlobalName() const { return m_sBookGlobalName; }
    const std::string& GetResPath() const { return mResPath; }
    ELanguageType GetLanguage() const { return m_lanType; }
    /// Makes the picture cover the whole canvas.
    void CoverToScreenRatio();

    OptionalRef<Image> image;
    OptionalRef<RawImage> rawImage;
    /// The picture was not on the disk when the load began.
    bool isDownload = false;

private:
    void OnCreated() override;
    void ShowPlaceholder();
    void Fetch();
    void Continue(int request);
    void Fallback();
    void Finish(bool success);

    BookIconLoadingImg loadingImgType = BookIconLoadingImg::book_img_loading;
    FIELDS(UIBookIcon, image, rawImage, loadingImgType)

    EBookResUrlType m_resType = EBookResUrlType::bigCover;
    std::string m_sBookGlobalName;
    ELanguageType m_lanType{};
    int m_priority = DefaultPriority;
    std::string mResPath;
    OnFinished mCB;
    /// Counts the requests, so that a replaced one's download is known when it ends.
    int m_request = 0;
};

} // namespace Zandrel
