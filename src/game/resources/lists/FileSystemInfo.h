#pragma once

#include "game/resources/EResDownloadDir.h"

namespace Zandrel {

/// One entry of a file list. What kind of file it is follows from its path.
class FileSystemInfo {
public:
    /// Of "books/<bookName>/<bookSubDir>/...". The tokens are the file's bare name, cut at "_".
    struct BookInfo {
        std::string GetBgType() const;
        std::string GetBgName() const;

        std::string bookName;
        std::string bookSubDir;
        List<std::string> fileNameTokens;
    };

    /// Of "storyeditor/<subDir>/<bookShortName>_<roleName>/...".
    struct StoryEditorInfo {
        std::string subDir;
        std::string bookShortName;
        std::string roleName;
        List<std::string> fileNameTokens;
    };

    /// The name without any occurrence of its extension, and with "/" for "-".
    static std::string WithoutExtension(std::string_view name);
    static bool compareString(std::string_view x, std::string_view y, bool ignoreCase);

    /// Derives the list key and the classes from `fileName`.
    void Init();

    bool IsBook() const;
    bool IsStoryEditor() const;
    bool IsCover() const;
    bool IsLuaScripts() const;
    bool IsConfig() const;
    bool IsConfigZip() const;
    bool IsBookCommonConfig() const;
    bool IsIcon() const;
    /// The root's manifest, or the shaders that all books share.
    bool IsDepend(EResDownloadDir dir) const;
    /// The root's manifest, or anything that belongs neither to a book nor to the story editor.
    bool IsSystem(EResDownloadDir dir) const;
    /// Below a book's folder: a cover, loose or bundled, which clearing the book leaves alone.
    bool IsKeptWithCover() const;

    /// The path inside the root, with its extension.
    std::string fileName;
    int size = 0;
    std::string md5;
    int lastWriteTime = 0;
    /// In the shipped book's list: 1 for a file of the disk root.
    int IsDisk = 0;
    std::string zipName;
    /// The list key: `WithoutExtension`, in lower case.
    std::string fileNameNoExt;
    bool isThumb = false;
    bool isSystemConfig = false;
    bool isCommonShader = false;
    bool isSystemConfigZip = false;
    bool isCover = false;
    bool isBookConfig = false;
    bool isLuaScripts = false;
    bool isIcon = false;
    std::optional<BookInfo> bookInfo;
    std::optional<StoryEditorInfo> storyEditorInfo;

private:
    bool IsManifest(EResDownloadDir dir) const;
    List<std::string> NameTokens() const;
    void ClassifySystemFile(const List<std::string_view>& segments);
};

using FileInfoList = List<Shared<FileSystemInfo>>;

} // namespace Zandrel
