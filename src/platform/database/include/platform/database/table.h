// The vocabulary of the table catalogue: tables, fields, keys and relations, with each thread's record buffers.
//
//     struct MF_ToolDtl : Table {
//         FIELD(ToolID, Text, 30);
//         FIELD(No, Long);
//         FIELD(Life, Decimal, 19, 4);
//         PrimaryKey primary{{ToolID, No}, AutoNumbered};
//         Relation tool{{ToolID}, MFTL1, OnDelete::Cascade};
//     };
//     RECORD(MF_ToolDtl, MFTL2);
//
// `MFTL2.Life` is the column, for queries and controls; `MFTL2.Life()` is its value in this thread's record buffer,
// and `MFTL2.Life = 5` sets that value.
#pragma once

#include "platform/runtime/value.h"

#include <memory>
#include <vector>

namespace korva {

class Table;

/// A field of a table, whatever its type.
class Column {
public:
    Column(Table* table, std::string_view name, ValueType type);
    Column(const Column&) = delete;

    [[nodiscard]] const Table& table() const { return table_; }
    [[nodiscard]] std::string_view name() const { return name_; }
    /// "VQRS:ReasonID"
    [[nodiscard]] std::string label() const;
    [[nodiscard]] const ValueType& type() const { return type_; }
    /// Its place among the table's columns.
    [[nodiscard]] std::size_t index() const { return index_; }

    /// In this thread's record buffer; never null.
    [[nodiscard]] const Value& value() const;
    /// A code field as its enum: `VQRS.Trans.as<ReasonKind>()`.
    template <typename E>
    [[nodiscard]] E as() const
    {
        return value().as<E>();
    }
    /// Cuts and rounds as the field's type demands; throws OverflowError for a number that does not fit.
    void set(const Value& value) const;
    [[nodiscard]] bool isBlank() const { return value().isBlank(); }
    void clear() const { set({}); }

private:
    const Table& table_;
    std::string_view name_;
    ValueType type_;
    std::size_t index_;
};

/// The C++ type in which a field of that kind is read.
template <Kind kind>
using Native = std::conditional_t<
    kind == Kind::Text, std::string,
    std::conditional_t<
        kind == Kind::Decimal, Decimal,
        std::conditional_t<
            kind == Kind::Real, double,
            std::conditional_t<kind == Kind::Date, Date,
                               std::conditional_t<kind == Kind::Time, Time,
                                                  std::conditional_t<kind == Kind::Timestamp, Timestamp, int>>>>>>;

template <typename T>
class Field : public Column {
public:
    using Column::Column;

    [[nodiscard]] T operator()() const { return value().template as<T>(); }
    void operator=(const Value& value) const { set(value); }
    void operator=(const Column& other) const { set(other.value()); }
    void operator=(const Field& other) const { set(other.value()); }
};

/// Lets lists of columns be written as `{MFTL2.ToolID, MFTL2.No}`.
class ColumnRef {
public:
    ColumnRef(const Column& column) : column_(&column) {}
    const Column& operator*() const { return *column_; }
    const Column* operator->() const { return column_; }
    [[nodiscard]] bool is(const Column& column) const { return column_ == &column; }

private:
    const Column* column_;
};

using Columns = std::vector<ColumnRef>;

/// The values of some columns: a row of a table, or of a query over several. Null has been read as blank.
class Record {
public:
    Record();
    /// A blank row of the table.
    explicit Record(const Table& table);
    /// `columns` must stay as they are; the rows of one query share them.
    Record(std::shared_ptr<const Columns> columns, std::vector<Value> values);
    Record(const Record&);
    Record(Record&&) noexcept;
    Record& operator=(const Record&);
    Record& operator=(Record&&) noexcept;
    ~Record();

    template <typename T>
    [[nodiscard]] T operator[](const Field<T>& field) const
    {
        return value(field).template as<T>();
    }
    /// Throws std::logic_error for a column that the record does not have.
    [[nodiscard]] const Value& value(const Column& column) const;
    /// Cuts and rounds like Column::set.
    Record& set(const Column& column, const Value& value);
    [[nodiscard]] bool has(const Column& column) const;

    [[nodiscard]] const Columns& columns() const { return *columns_; }
    [[nodiscard]] const std::vector<Value>& values() const { return values_; }
    [[nodiscard]] std::vector<Value> valuesOf(const Columns& columns) const;

private:
    std::shared_ptr<const Columns> columns_;
    std::vector<Value> values_;
};

/// A table's record as one thread works on it.
struct RecordBuffer {
    Record current;
    std::optional<Record> stored; ///< the row as it was last read or written; nothing for a row not yet stored
};

/// Declared as an Index, a UniqueKey or the PrimaryKey.
struct Key {
    enum class Role { Index, Unique, Primary };

    Columns columns;
    Role role;
    std::string_view where;    ///< portable SQL; a unique key then holds only among the rows that satisfy it
    bool autoNumbered = false; ///< a row inserted with 0 in the last column gets the highest + 1 under the others

protected:
    Key(Columns columns, Role role, std::string_view where, bool autoNumbered);
    Key(const Key&) = delete;
};

struct Index : Key {
    Index(Columns columns) : Key(std::move(columns), Role::Index, {}, false) {}
};

struct UniqueKey : Key {
    UniqueKey(Columns columns, std::string_view where = {}) : Key(std::move(columns), Role::Unique, where, false) {}
};

constexpr bool AutoNumbered = true;

/// Every table and view has one; a view's only tells its rows apart, and must never be null.
struct PrimaryKey : Key {
    PrimaryKey(Columns columns, bool autoNumbered = false) : Key(std::move(columns), Role::Primary, {}, autoNumbered) {}
};

enum class OnDelete { Refuse, Cascade };

/// What a plain SQL client should know of a column beyond its type; docs/tables.md shows it.
struct Remark {
    Remark(const Column& column, std::string_view text);
    Remark(const Remark&) = delete;

    const Column& column;
    std::string_view text;
};

/// A foreign key to the primary key of `parent`. A changed parent key always follows
/// through. The reference is optional unless its last column belongs to the child's primary key: left blank, that
/// column is stored as null and refers to nothing.
struct Relation {
    Relation(Columns columns, const Table& parent, OnDelete onDelete);
    Relation(const Relation&) = delete;

    Columns columns;
    const Table& parent;
    OnDelete onDelete;
};

/// Makes its table a view. `select` is SQL that both engines take, giving the fields in their declared order.
struct ViewOf {
    ViewOf(Table* table, std::string_view select);
};

/// Makes its table, whose columns are those of the primary key of `base`, hold the keys of exactly the rows of `base`
/// for which `where` holds. Triggers of the database itself keep it so, whoever writes, so that a list can find the
/// rows that such a condition selects without reading all of `base`, as no index can hold what is absent.
struct KeysOf {
    /// A written row of `table` can change whether the rows of `base` that `rows` selects belong. Only a change of
    /// a `watched` column can, though PostgreSQL looks at every update. `rows` is empty for `base` itself, whose
    /// written row is that of its own key.
    struct Source {
        const Table& table;
        std::string_view rows;
        Columns watched;
    };

    /// The conditions are SQL that both engines take, naming `base` by its record prefix and the written row NEW.
    KeysOf(Table* table, const Table& base, std::string_view where, std::vector<Source> sources);
    KeysOf(const KeysOf&) = delete;

    const Table& base;
    std::string_view where;
    std::vector<Source> sources;
};

/// Makes the column, the whole primary key of its table, a number that PostgreSQL draws from a sequence of its own, so
/// that drawing one (drawnNumber) never waits for another transaction; SQLite's writers take turns anyway.
struct Drawn {
    explicit Drawn(const Column& column);
    Drawn(const Drawn&) = delete;

    const Column& column;
};

/// Gives its table, after the columns declared before it, every column of `base` under the same name and type, so
/// that rows of `base` can be copied into it and back whole, inside the database.
struct ColumnsOf {
    ColumnsOf(Table* table, const Table& base);
    ColumnsOf(const ColumnsOf&) = delete;

    /// The table's column that copies `column` of the base.
    [[nodiscard]] const Column& operator[](const Column& column) const;
    /// `first`, then the copies of the base's primary key.
    [[nodiscard]] Columns keyAfter(const Column& first) const;

    const Table& base;
    std::vector<std::unique_ptr<Column>> copies;
};

class Table {
public:
    /// A second record of an already declared name is one more buffer and alias for the same table.
    Table(std::string_view name, std::string_view prefix);
    Table(const Table&) = delete;

    [[nodiscard]] std::string_view name() const { return name_; }
    /// The record prefix, which is the table's alias in generated SQL.
    [[nodiscard]] std::string_view prefix() const { return prefix_; }
    [[nodiscard]] const Columns& columns() const { return *columns_; }
    [[nodiscard]] const Key& primaryKey() const { return *primaryKey_; }
    [[nodiscard]] const std::vector<const Key*>& keys() const { return keys_; }
    [[nodiscard]] const std::vector<const Relation*>& relations() const { return relations_; }
    [[nodiscard]] const std::vector<const Remark*>& remarks() const { return remarks_; }
    [[nodiscard]] bool isView() const { return !select_.empty(); }
    [[nodiscard]] std::string_view viewSelect() const { return select_; }
    /// Null unless the database keeps the table's rows by itself.
    [[nodiscard]] const KeysOf* keysOf() const { return keysOf_; }
    /// Null unless the table's key is Drawn.
    [[nodiscard]] const Column* drawnColumn() const { return drawn_; }

    /// This thread's.
    [[nodiscard]] RecordBuffer& buffer() const;
    /// Makes the buffer a blank row that is not stored.
    void clear() const;

private:
    friend class Column;
    friend class Record;
    friend struct Key;
    friend struct Relation;
    friend struct Remark;
    friend struct ViewOf;
    friend struct KeysOf;
    friend struct Drawn;

    std::string_view name_;
    std::string_view prefix_;
    std::string_view select_;
    const KeysOf* keysOf_ = nullptr;
    const Column* drawn_ = nullptr;
    std::size_t number_;
    std::shared_ptr<Columns> columns_;
    const Key* primaryKey_ = nullptr;
    std::vector<const Key*> keys_;
    std::vector<const Relation*> relations_;
    std::vector<const Remark*> remarks_;
};

/// Every table and view once, in declared order.
[[nodiscard]] std::vector<const Table*> catalogue();

/// The column of a label such as "VQRS:ReasonID", in any case; null when there is none.
[[nodiscard]] const Column* findColumn(std::string_view label);

} // namespace korva

/// FIELD(Description, Text, 100), FIELD(Qty, Decimal, 19, 4), FIELD(TrDate, Date). A text's size is in characters.
#define FIELD(name, kind, ...)                                                                                         \
    ::korva::Field<::korva::Native<::korva::Kind::kind>> name                                                          \
    {                                                                                                                  \
        this, #name,                                                                                                   \
        {                                                                                                              \
            ::korva::Kind::kind, __VA_ARGS__                                                                           \
        }                                                                                                              \
    }

/// Names a table's record by its prefix. The schema's one source file defines them all, in declared order.
#ifdef KORVA_DEFINE_RECORDS
#define RECORD(table, prefix)                                                                                          \
    extern const table prefix                                                                                          \
    {                                                                                                                  \
        {                                                                                                              \
#table, #prefix                                                                                            \
        }                                                                                                              \
    }
#else
#define RECORD(table, prefix) extern const table prefix
#endif
