#pragma once

#include "engine/scene/Shell.h"
#include "game/kernel/util/CultureInfo.h"

namespace Engine {
class Graphic;
class RenderTexture;
class Texture;
} // namespace Engine

namespace Zandrel {

struct ShareTexture;

/// A parsed reward string: for each entry the prop id, the count and perhaps further fields.
using Rewards = List<List<int>>;

/// The helpers that belong to no other family.
class Util {
public:
    // Files and digests
    /// In upper case, as file lists have it.
    static std::string CalcFileMd5(std::string_view bytes);
    /// A failure is logged and leaves both outputs alone.
    static void CalcFileSizeAndMd5(const std::string& path, int& size, std::string& md5);
    /// In lower case. Throws.
    static std::string GetMD5HashFromFile(const std::string& path);
    static void CreateFileDir(const std::string& filePath);
    /// A file of one line.
    static void WriteFile(const std::string& folder, const std::string& name, std::string_view line);
    static void ReadFile(const std::string& folder, const std::string& name, std::string& line);
    /// A failure is logged and gives false.
    static bool WriteFile(const std::string& path, std::string_view content);
    /// Empty on any error.
    static std::string ImgToBase64String(const std::string& path);

    // Pictures and colours
    /// Takes a "data:" address too. Throws.
    static Shared<Texture> Base64StringToTexture(std::string_view text);
    static Shared<ShareTexture> GetShareTexture(RenderTexture& target);
    /// "RRGGBB" or "RRGGBBAA", with or without "#"; a bad or missing pair counts 0.
    static Color HexToColor(std::string_view text);
    static std::string ColorToHex(Color color);
    static void SetAlphaZero(Ref<Graphic> graphic);
    static void SetPictureAlpha(Ref<Graphic> graphic, float alpha);
    static void FadePicutreAlpha(Ref<Graphic> graphic, float alpha, float seconds);

    // Paths and platform. The desktop build counts as Android.
    /// The "file://" address of the files shipped with the app, ending in a slash.
    static std::string PackagedAssetsPath();
    static std::string GetNetPath();
    static std::string GetPlatformName();
    static bool IsMobile();
    static bool IsEditor();
    static bool IsPC();
    static void SetOrientation(EScreenOrientation orientation);
    static void SetResolution(int width, int height);
    static float GetFreeSpace();
    static bool IsDebugOpenBook();
    static bool IsAutoPlaying();
    /// Both add what an author's "ResourcesDisk" folder holds.
    static void EditorCollectBooks(List<std::string>& books);
    static void EditorCollectLanguages(const std::string& book, List<std::string>& languages);
    static void OpenMailWindow();
    static void GotoEmail(const std::string& address, const std::string& subject);

    // Numbers and geometry. Y is the height.
    static bool FloatEqual(float a, float b);
    static float FloatPrecision(float value, int decimals);
    /// Up to two decimals: "2", "1.5", "1.25".
    static std::string FloatToString(float value);
    /// To the nearest multiple of five.
    static int Get5Approximate(int value);
    static Vec3 RandPos(Vec3 centre, float radius);
    static Vec3 ParaCurve(Vec3 from, Vec3 middle, Vec3 to, float weight);
    static float VecDis(Vec3 a, Vec3 b);
    /// Four big-endian bytes.
    static int ToInt(std::string_view bytes);
    static std::string GetBytes(int value);
    /// -1 for what is no enumerator.
    template <class T>
    static int EnumToInt32(const T& value) {
        if constexpr (std::is_enum_v<T>) return static_cast<int>(value);
        return -1;
    }

    // Names and texts
    /// Appends "01:02:03".
    static void TimeFormat(std::string& text, int seconds);
    /// A query that defeats caches.
    static std::string TimeStamp();
    static std::string GetUniqueIdNumber();
    /// Null for an unknown currency code.
    static const CultureInfo* GetCultureInfosByCurrencySymbol(std::string_view currency);
    static std::string GetRoleName(std::string_view resourceName);
    static std::string BookGlobalNameToShortName(std::string_view globalName);
    /// An error that is never reported to the service.
    static void LogError(std::string_view text);
    /// The same, for a line that only reports progress: it stays off the console.
    static void LogProgress(std::string_view text);
    /// These do nothing until a patch fills them.
    static void BookLog(std::string_view text);
    static void BookLogError(int line, std::string_view content, std::string_view message);
    static void BookLogError(std::string_view book, int chapter, int line, std::string_view content,
                             std::string_view message);

    // Rewards. Two entries are the same reward when they differ at most in their count.
    /// These merge into their first argument, and return it.
    static Rewards& combAwardArray(Rewards& rewards, const Rewards& more);
    static Rewards& combAwardArray(Rewards& rewards, const List<int>& entry);
    static Rewards addToIntArr2(const Rewards& rewards, const List<int>& entry);
    /// The counts of `first` change too, but new entries go only into the result.
    static Rewards MergeIntArr(Rewards& first, const Rewards& second);
    /// Adds up by prop id. If any id was repeated, the result has no further fields.
    static Rewards MergeIntArr(const Rewards& rewards);
    /// Adds up by prop id into the first entry of each, in place, and gives those entries.
    static Rewards MergeSameProp(Rewards& rewards);
};

} // namespace Zandrel
