#pragma once

// How the configuration makes a table. Each folder of tables makes its own, in its Tables file, for all of them at
// once took a minute to compile in one file.

#include "game/config/Config.h"
#include "game/config/core/ConfigTable.h"

namespace Zandrel {

template <class Table>
void Config::Add(Shared<Table>& field, std::string_view name) {
    field = MakeShared<Table>();
    m_tables.Add(name, field);
}

} // namespace Zandrel
