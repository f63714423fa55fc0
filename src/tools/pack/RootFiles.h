#pragma once

#include "tools/pack/Catalog.h"

namespace Pack {

/// One row of a root's file list.
struct ListedFile {
    Shared<Job> job;
    Place place;
    /// The pack that also holds it.
    std::string zipName;
};

/// By name below the root's folder.
using RootFiles = std::map<std::string, ListedFile>;

/// The files that the resources of one root become: loose ones or bundles, and the root's manifest and archives.
RootFiles LayOutRoot(ERoot root, Catalog& catalog, Jobs& jobs, Faults& faults);

/// An archive of these members, by name.
Shared<Job> ZipOf(const std::map<std::string, Shared<Job>>& members, Jobs& jobs);
/// The name that the game looks a listed file up by.
std::string ListKeyOf(const std::string& fileName);

} // namespace Pack
