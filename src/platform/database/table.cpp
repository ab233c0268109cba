/*
 * Builds the description of the tables while their objects are constructed: columns, keys and
 * relations enter themselves in their table, and tables in one common list. Records share their
 * table's column list and keep their values in the same order. Each thread works on its own buffer
 * for a table, which is what reading or setting a value through a Column reaches.
 */
#include "platform/database/table.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace korva {

namespace {

/// Every record, second ones too. Filled during static initialisation and only read afterwards.
std::vector<const Table*>& records()
{
    // Local to the function, so that it exists as soon as the first table registers, whichever
    // source file that table is in.
    static std::vector<const Table*> all;
    return all;
}

/// Keys and relations are members of their table, which is therefore still being constructed.
Table& ownerOf(const Columns& columns)
{
    // The first column decides the owner; a list without columns throws.
    return const_cast<Table&>(columns.at(0)->table());
}

std::optional<std::size_t> placeOf(const Column& column, const Columns& columns)
{
    // In a record of the whole table a column stands at its own index. Other records are searched:
    // in one of just columns 1 and 3, column 3 is found at place 1.
    if (column.index() < columns.size() && columns[column.index()].is(column))
        return column.index();
    for (std::size_t place = 0; place < columns.size(); ++place)
        if (columns[place].is(column))
            return place;
    return std::nullopt;
}

std::size_t requiredPlaceOf(const Column& column, const Columns& columns)
{
    if (const auto place = placeOf(column, columns))
        return *place;
    throw std::logic_error("The record has no column " + column.label());
}

std::shared_ptr<const Columns> noColumns()
{
    // One shared empty list, so that a record without a table still has a list to look in.
    static const auto none = std::make_shared<const Columns>();
    return none;
}

} // namespace

// The index is the number of columns declared before, so the order of declaration is the order of
// values in a record.
Column::Column(Table* table, std::string_view name, ValueType type)
    : table_(*table), name_(name), type_(type), index_(table->columns_->size())
{
    table->columns_->emplace_back(*this);
}

Drawn::Drawn(const Column& drawn) : column(drawn)
{
    const_cast<Table&>(column.table()).drawn_ = &column;
}

// Copies in the base's order, on which the lookup by index below relies. The base must have its
// columns by then.
ColumnsOf::ColumnsOf(Table* table, const Table& base) : base(base)
{
    for (const ColumnRef column : base.columns())
        copies.push_back(std::make_unique<Column>(table, column->name(), column->type()));
}

const Column& ColumnsOf::operator[](const Column& column) const
{
    // By name, so a column from another Table object for the same table is accepted.
    if (column.table().name() != base.name())
        throw std::logic_error(column.label() + " is not a column of " + std::string(base.name()));
    return *copies.at(column.index());
}

// The given column leads, and the copies of the base's primary key follow in their order.
Columns ColumnsOf::keyAfter(const Column& first) const
{
    Columns key{first};
    for (const ColumnRef column : base.primaryKey().columns)
        key.push_back((*this)[*column]);
    return key;
}

std::string Column::label() const
{
    return std::string(table_.prefix()) + ':' + std::string(name_);
}

const Value& Column::value() const
{
    // The current record of the calling thread; other threads do not see what is set in it.
    return table_.buffer().current.value(*this);
}

void Column::set(const Value& value) const
{
    table_.buffer().current.set(*this, value);
}

Record::Record() : columns_(noColumns()) {}

// Shares the column list but sizes the values now, so a column added to the table later would have
// no value here.
Record::Record(const Table& table) : columns_(table.columns_)
{
    values_.reserve(columns_->size());
    for (const ColumnRef column : *columns_)
        values_.push_back(Value::blank(column->type().kind));
}

// The values must match the columns in number and order, which is not checked here.
Record::Record(std::shared_ptr<const Columns> columns, std::vector<Value> values)
    : columns_(std::move(columns)), values_(std::move(values))
{
}

Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(const Record&) = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

const Value& Record::value(const Column& column) const
{
    return values_[requiredPlaceOf(column, *columns_)];
}

Record& Record::set(const Column& column, const Value& value)
{
    // Converted to the column's type first, so what is read back may differ from what was given.
    values_[requiredPlaceOf(column, *columns_)] = value.storedAs(column.type());
    return *this;
}

bool Record::has(const Column& column) const
{
    return placeOf(column, *columns_).has_value();
}

// The values come in the order of the columns asked for, not the record's, so they can serve as a
// key. A missing column throws.
std::vector<Value> Record::valuesOf(const Columns& columns) const
{
    std::vector<Value> values;
    values.reserve(columns.size());
    for (const ColumnRef column : columns)
        values.push_back(value(*column));
    return values;
}

Key::Key(Columns keyColumns, Role keyRole, std::string_view condition, bool numbered)
    : columns(std::move(keyColumns)), role(keyRole), where(condition), autoNumbered(numbered)
{
    Table& table = ownerOf(columns);
    // The table keeps the address, so a key must stay where it was constructed. The same goes for
    // relations and remarks.
    table.keys_.push_back(this);
    if (role == Role::Primary)
        table.primaryKey_ = this;
}

Relation::Relation(Columns childColumns, const Table& parentTable, OnDelete deleteRule)
    : columns(std::move(childColumns)), parent(parentTable), onDelete(deleteRule)
{
    ownerOf(columns).relations_.push_back(this);
}

Remark::Remark(const Column& remarked, std::string_view remark) : column(remarked), text(remark)
{
    const_cast<Table&>(column.table()).remarks_.push_back(this);
}

ViewOf::ViewOf(Table* table, std::string_view select)
{
    table->select_ = select;
}

KeysOf::KeysOf(Table* table, const Table& baseTable, std::string_view condition, std::vector<Source> writers)
    : base(baseTable), where(condition), sources(std::move(writers))
{
    table->keysOf_ = this;
}

// The number is taken before the table joins the list and is therefore its place there, which
// finds its buffer.
Table::Table(std::string_view name, std::string_view prefix)
    : name_(name), prefix_(prefix), number_(records().size()), columns_(std::make_shared<Columns>())
{
    records().push_back(this);
}

RecordBuffer& Table::buffer() const
{
    thread_local std::vector<std::unique_ptr<RecordBuffer>> buffers;
    // Makes room for all registered tables at once. The buffers are held by pointer, so references
    // to them survive the growth.
    if (buffers.size() <= number_)
        buffers.resize(records().size());
    auto& buffer = buffers[number_];
    if (!buffer)
        buffer = std::make_unique<RecordBuffer>(RecordBuffer{Record(*this), std::nullopt});
    return *buffer;
}

void Table::clear() const
{
    // Assigns into the existing buffer, so references to the buffer itself stay valid.
    buffer() = {Record(*this), std::nullopt};
}

std::vector<const Table*> catalogue()
{
    std::vector<const Table*> tables;
    // Of several Table objects with one name, only the first registered is listed.
    for (const Table* record : records())
        if (std::ranges::find(tables, record->name(), &Table::name) == tables.end())
            tables.push_back(record);
    return tables;
}

const Column* findColumn(std::string_view label)
{
    const auto colon = label.find(':');
    if (colon == std::string_view::npos)
        return nullptr;
    // Goes through second records too, as they may have a prefix of their own. If the column is
    // not found under one matching prefix, the search goes on to the next table.
    for (const Table* table : records()) {
        if (!equalIgnoringCase(table->prefix(), label.substr(0, colon)))
            continue;
        for (const ColumnRef column : table->columns())
            if (equalIgnoringCase(column->name(), label.substr(colon + 1)))
                return &*column;
    }
    return nullptr;
}

} // namespace korva
