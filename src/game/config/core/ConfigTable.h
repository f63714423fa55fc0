#pragma once

#include "game/config/core/ConfigRow.h"

namespace Zandrel {

/// What the owner of a table needs of it.
class IConfigList {
public:
    virtual ~IConfigList() = default;

    /// Reads the table of that name. Without such a file the table stays as it is.
    virtual void Load(std::string_view path) = 0;
    virtual void LinkInfo() = 0;
};

/// What lists and maps share, whatever their rows are.
class ConfigTable : public IConfigList {
public:
    void Load(std::string_view path) override;
    /// Replaces the rows with those of the text. `path` only names the table in messages.
    void LoadContent(std::string_view path, std::string_view content);

protected:
    using RowMaker = Shared<ConfigRow> (*)();

    explicit ConfigTable(RowMaker makeRow) : m_makeRow(makeRow) {}

    /// Adds the rows that apply to this build.
    void ParseCSV(std::string_view path, std::string_view content);
    /// Runs whenever the rows have changed: the place to rebuild an index over them.
    virtual void OnLoaded();

    /// Adds a row to an index. Of two rows with one key the first stays, and the second is logged.
    template <class Key, class Value>
    static void AddToIndex(Dict<Key, Value>& index, const Key& key, Value value, std::string_view table) {
        if (!index.TryAdd(key, std::move(value))) ReportRepeatedKey(key, table);
    }

private:
    static void ReportRepeatedKey(const FormatArg& key, std::string_view table);

    virtual void ClearRows() = 0;
    virtual void AddRow(const Shared<ConfigRow>& row, std::string_view path) = 0;

    RowMaker m_makeRow;
};

/// Rows in the order of their file. Every `Load` reads the file again.
template <class T>
class TConfigList : public ConfigTable {
public:
    TConfigList() : ConfigTable(ConfigRow::Create<T>) {}

    void AppendContent(std::string_view path, std::string_view content) { ParseCSV(path, content); }
    void LinkInfo() override {
        for (const Shared<T>& row : List(mValues)) row->LinkInfo();
    }

    const List<Shared<T>>& values() const { return mValues; }
    /// The first row with that id; empty when there is none.
    Shared<T> Find(int id) const {
        return FindFirst([id](const T& row) { return row.GetKeyID() == id; });
    }
    /// `test` is given a `const T&`.
    template <class Test>
    Shared<T> FindFirst(Test test) const {
        return mValues.Find([&](const Shared<T>& row) { return test(*row); });
    }
    template <class Test>
    List<Shared<T>> FindAll(Test test) const {
        return mValues.Filter([&](const Shared<T>& row) { return test(*row); });
    }
    /// By the value of one column: `FindBy(&ConfigProp::propNumber, 101)`.
    template <class Column, class Value>
    Shared<T> FindBy(Column column, const Value& value) const {
        return FindFirst([&](const T& row) { return row.*column == value; });
    }
    template <class Column, class Value>
    List<Shared<T>> FindAllBy(Column column, const Value& value) const {
        return FindAll([&](const T& row) { return row.*column == value; });
    }

protected:
    /// The rows by a column whose values should not repeat. `table` names the table when one does.
    template <class Column>
    Dict<int, Shared<T>> IndexBy(Column column, std::string_view table) const {
        Dict<int, Shared<T>> index;
        for (const Shared<T>& row : mValues) AddToIndex(index, (*row).*column, row, table);
        return index;
    }

    List<Shared<T>> mValues;

private:
    void ClearRows() override { mValues.clear(); }
    void AddRow(const Shared<ConfigRow>& row, std::string_view path) override {
        mValues.push_back(std::static_pointer_cast<T>(row.Pointer()));
    }
};

/// Rows by their first field, which is a `Key`, in the order of their file. Once it holds rows `Load` does nothing, so
/// a changed file shows only after a restart.
template <class T, class Key = int>
class TConfigDictionary : public ConfigTable {
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    TConfigDictionary() : ConfigTable(ConfigRow::Create<T>) {}

    void Load(std::string_view path) final {
        if (mValues.empty()) ConfigTable::Load(path);
    }
    void LinkInfo() final {
        for (const auto& [key, row] : mValues) row->LinkInfo();
    }

    const Dict<Key, Shared<T>>& values() const { return mValues; }
    /// Empty when there is no such row.
    Shared<T> Find(KeyView key) const { return mValues.Get(key); }

private:
    static const Key& KeyOf(const T& row) {
        const Field& first = TypeOf(row).fields.front();
        if (*first.codec->type != typeid(Key))
            throw Error(Concat("The field ", first.name, " is not of the key's type"));
        return *static_cast<const Key*>(first.In(&row));
    }

    void ClearRows() override { mValues.clear(); }
    void AddRow(const Shared<ConfigRow>& untyped, std::string_view path) override {
        const Shared<T> row = std::static_pointer_cast<T>(untyped.Pointer());
        AddToIndex(mValues, KeyOf(*row), row, path);
    }

    Dict<Key, Shared<T>> mValues;
};

} // namespace Zandrel
