#pragma once

#include "game/config/core/ConfigTable.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

/// Fills a table from the file of that name in the book's folder; without the file it stays as it is.
void LoadStoryTable(ConfigTable& table, std::string_view bookName, std::string_view fileName);

/// A table of one book. Its lookups give the first match in the order of the file, or nothing. Names match
/// whatever their case and the white space around them.
template <class T>
class StoryTable : public TConfigList<T> {
public:
    /// For a table that is made in code.
    T& AddEmptyRow() { return *this->mValues.emplace_back(MakeShared<T>()); }

protected:
    Shared<T> FindMatch(std::string T::*column, std::string_view name) const {
        return this->FindFirst([&](const T& row) { return UtilString::CompareIgnoreCase(row.*column, name); });
    }
};

} // namespace Zandrel
