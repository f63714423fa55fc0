#pragma once

#include <optional>

#include "standin/service/state/Database.h"

/// The pictures that players send of their outfits, served as downloads beside the content. They are kept in the
/// database, in the transaction that saves the outfit, rather than among the packed files, which every service that
/// runs on one build shares and which hold only what the packer put there.
namespace Zandrel::Service::OutfitPictures {

/// Where the client fetches a player's picture: `cover/FOLDER/USERID_SUFFIX`, SUFFIX such as "_photo.png".
std::string PathOf(const std::string& folder, int userId, const std::string& suffix);
/// Inside the caller's transaction; replaces the player's earlier picture of this kind.
void Put(Database& sql, const std::string& folder, int userId, const std::string& suffix, const std::string& bytes);
std::optional<std::string> Find(Database& sql, const std::string& path);

} // namespace Zandrel::Service::OutfitPictures
