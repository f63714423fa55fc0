#pragma once

#include "game/config/core/Cells.h"

namespace Zandrel {

class CSV;

/// A row of a configuration table. Tables share their rows with whoever looked them up: hold a `Shared`, never a copy.
class ConfigRow {
public:
    ConfigRow() = default;
    ConfigRow(const ConfigRow&) = delete;
    ConfigRow& operator=(const ConfigRow&) = delete;
    virtual ~ConfigRow() = default;

    /// An empty row that knows its own fields.
    template <class T>
    static Shared<ConfigRow> Create() {
        const Shared<T> row = MakeShared<T>();
        static_cast<ConfigRow&>(*row).m_type = &TypeOf(*row);
        return row;
    }

    /// Fills the row from a line of the table. The base reads `id`.
    virtual void Parse(const CSV& csv, int line);
    /// Resolves what the row refers to, once every table of its pass is loaded. After a reload it runs again on the
    /// rows of a map, so it must start afresh each time.
    virtual void LinkInfo();
    virtual int GetKeyID() const;
    /// Whether the columns "minVersion", "maxVersion" and "platform" admit this build.
    virtual bool IsValidData(const CSV& csv, int line) const;

    int id = 0;
    FIELDS(ConfigRow, id)

protected:
    const TypeInfo& RowType() const;

private:
    const TypeInfo* m_type = nullptr;
};

/// A row whose listed fields are filled from the columns of the same names, less one leading "_":
///
///     struct ConfigMulFAQ : ConfigRowAutoParse {
///         std::string title;
///         int order = 0;
///         FIELDS(ConfigMulFAQ, title, order)
///     };
///
/// A field is an int, a float, a bool, a string, an enumeration with `ENUM_NAMES`, a `List` of ints or of strings,
/// `StringGroups`, or a type with a `ParseValue`. A missing column empties its field; only an enumeration keeps what
/// it had. To derive more from the columns, override `Parse` and call this one first.
class ConfigRowAutoParse : public ConfigRow {
public:
    void Parse(const CSV& csv, int line) override;
    /// Answers true for a column that the row has read by itself.
    virtual bool CustomSetField(const CSV& csv, int line, std::string_view columnName);

private:
    void ParseVariables(const CSV& csv, int line);
    void SetField(const CSV& csv, int line, const Field& field);
};

} // namespace Zandrel
