// The catalogue as Markdown.
#include "platform/database/column_sql.h"
#include "platform/database/ddl.h"
#include "platform/database/definitions.h"
#include "platform/database/list_order.h"
#include "platform/runtime/text.h"

namespace korva {

namespace {

constexpr const char* Introduction = R"(# Tables

Generated from the catalogue in `src/platform/schema`; do not edit. After changing a table, run
`KORVA_UPDATE_DOCS=1 ctest --test-dir build -R TablesDocument`.

For whoever reads or loads data with a plain SQL client, on either engine:

- Names ignore case. One that is a word of SQL must be quoted, in lower case: `"order"`.
- Write dates as `'2024-03-15'`, times as `'22:00:00'`, timestamps as `'2024-03-15 22:00:00'` and decimals as `12.5`.
  Quote a decimal of more than 15 digits, or SQLite rounds it.
- Write text without trailing blanks. It is compared and sorted by code point, so case matters.
- A column that is left out is 0 or empty. Null is read as that, but a few lists leave out a row with a null flag.
  Where a column is marked "null when empty", write null for none, never `0` or `''`.
- A changed key is carried into the rows that refer to it. An SQLite client checks and follows relations only after
  `PRAGMA foreign_keys = ON`.
- SQLite keeps decimals as text under the collation `decimal`, which the `sqlite3` shell has too. A client without it
  can read and write every table, but can neither compare decimals nor read a view that has some.
- Automatic numbers and most triggers are the program's own: a plain client gives whole keys and fires nothing. The
  tables that the database keeps are the exception: its own triggers fill them, whoever writes what they follow.
)";

std::string keptBy(const KeysOf& keys)
{
    // Continued lines keep their indentation beyond the least of theirs.
    std::vector<std::string> lines = split(std::string(keys.where), '\n');
    std::size_t least = std::string::npos;
    for (std::size_t line = 1; line < lines.size(); ++line)
        least = std::min(least, lines[line].find_first_not_of(' '));
    for (std::size_t line = 1; line < lines.size(); ++line)
        lines[line] = "    " + lines[line].substr(std::min(least, lines[line].size())); // a blank line may be shorter
    return "Kept by the database, which writes here the keys of those rows of " + std::string(keys.base.name())
           + " (as `" + std::string(keys.base.prefix()) + "`) for which this holds:\n\n```sql\n" + joined(lines, "\n")
           + "\n```\n\n";
}

std::string listed(const Columns& columns)
{
    std::vector<std::string> names;
    for (const ColumnRef column : columns)
        names.emplace_back(column->name());
    return '(' + joined(names, ", ") + ')';
}

std::string describe(const Column& column)
{
    std::string remark = isInPrimaryKey(column) ? "key " : storesBlankAsNull(column) ? "null when empty " : "";
    for (const Remark* each : column.table().remarks()) {
        if (&each->column == &column)
            remark += std::string(each->text) + ' ';
    }
    return "| " + std::string(column.name()) + " | " + sqlType(column.type())
           + (column.type().kind == Kind::Byte ? ", 0 to 255" : "") + " | " + remark + "|\n";
}

std::string describe(const Key& key)
{
    const char* role = key.role == Key::Role::Primary  ? "- Primary key "
                       : key.role == Key::Role::Unique ? "- Unique "
                                                       : "- Index ";
    return role + listed(key.columns) + (key.where.empty() ? "" : " where `" + std::string(key.where) + '`')
           + (key.autoNumbered ? ", numbered automatically\n" : "\n");
}

std::string describe(const ListOrder& order)
{
    return "- Index for listing by " + std::string(order.sorted.name())
           + (order.pinned.empty() ? "" : " within " + listed(order.pinned)) + '\n';
}

std::string describe(const Relation& relation)
{
    return "- " + listed(relation.columns) + " refers to " + std::string(relation.parent.name())
           + (relation.onDelete == OnDelete::Cascade ? ", and is deleted with it\n"
                                                     : ", and keeps it from being deleted\n");
}

std::string describe(const Table& table)
{
    std::string text = "\n## " + std::string(table.name()) + "\n\n" + (table.isView() ? "A view. " : "")
                       + "Record prefix `" + std::string(table.prefix()) + "`.\n\n| column | type | |\n|---|---|---|\n";
    for (const ColumnRef column : table.columns())
        text += describe(*column);
    text += '\n';
    if (table.keysOf())
        text += keptBy(*table.keysOf());
    for (const Key* key : table.keys())
        text += describe(*key);
    for (const ListOrder* order : listOrdersOf(table))
        text += describe(*order);
    for (const Relation* relation : table.relations())
        text += describe(*relation);
    return text;
}

} // namespace

std::string describeTables()
{
    std::string text = Introduction;
    for (const Table* table : catalogue())
        text += describe(*table);
    return text;
}

} // namespace korva
