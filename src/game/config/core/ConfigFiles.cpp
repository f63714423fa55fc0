/*
 * Builds the asset path for a table's name and returns the text found there.
 */
#include "game/config/core/ConfigFiles.h"

#include "engine/assets/Assets.h"

namespace Zandrel::ConfigFiles {
namespace {

std::optional<std::string> TextOf(const Shared<TextAsset>& asset) {
    // An asset with empty text still gives a value, so an empty table differs from an absent one.
    return asset ? std::optional(asset->text) : std::nullopt;
}

} // namespace

std::optional<std::string> Read(std::string_view name) {
    const auto builtIn = Assets::LoadBuiltIn<TextAsset>(Concat("config/", name));
    return TextOf(builtIn ? builtIn : Assets::Find<TextAsset>(Concat("lobby/config/", name)));
}

std::optional<std::string> ReadOfBook(std::string_view bookName, std::string_view name) {
    return TextOf(Assets::Find<TextAsset>(Concat("Books/", bookName, "/config/", name)));
}

std::optional<std::string> ReadOfAllBooks(std::string_view name) {
    // Shared tables sit in the folder of a book called "common".
    return ReadOfBook("common", name);
}

} // namespace Zandrel::ConfigFiles
