#pragma once

#include "tools/pack/Faults.h"

namespace Pack {

/// One file of the content: a real one, a symbol of a sheet, or the target of a link.
struct Source {
    /// Below its feature's folder, such as "sprites/ui_hall/star.svg". A book's own files read as
    /// "files/Books/<name>/...", its scripts, its record and its piece prices (config/pay_item.tsv) as
    /// "service/books/<name>/...".
    std::string path;
    /// For a drawing, with its includes expanded.
    std::string bytes;
    Place place;
};

/// Every feature and book of the content folder, in the order of their names.
/// With `moreBooksFolder`, its subfolders are books too, as those of "books" are.
List<Source> ReadContent(const std::string& contentFolder, const std::string& moreBooksFolder, Faults& faults);
/// One folder that is laid out like a feature's.
List<Source> ReadFeature(const std::string& contentFolder, const std::string& folder, Faults& faults);
/// The templates that lie among the code; their paths are relative to that folder.
List<Source> ReadTemplates(const std::string& codeFolder);

/// The path as it is shown in a fault: from the project's folder, which is the one above `topFolder`.
std::string ShownPath(const std::string& topFolder, const std::string& path);

} // namespace Pack
