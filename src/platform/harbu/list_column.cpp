/*
 * Describes one column of a list: how wide and aligned it is, and how a record becomes the text or
 * icon in its cell. The constructors delegate to the first one, which derives the view from the
 * picture; under, width and aligned then refine it, each on a copy, so calls can be chained.
 */
#include "platform/harbu/list_column.h"

#include <algorithm>

namespace korva {

namespace {

/// Pictures allow for the longest value there could be; a column is made for the usual one.
int usualWidth(const Picture& picture)
{
    // A decimal with places gets at most 13 characters, a whole number 7.
    if (picture.kind() == Kind::Decimal)
        return std::min(picture.width(), picture.places() > 0 ? 13 : 7);
    // For other kinds, a picture 255 wide gets 30, one 25 wide gets 18, and one 10 wide keeps its
    // 10.
    return std::min(picture.width(), picture.width() > 30 ? 30 : 18);
}

} // namespace

ListColumn::ListColumn(std::string header, Compute compute, Picture picture)
    : view{.header = std::move(header),
           .width = usualWidth(picture),
           .alignment = picture.kind() == Kind::Decimal ? Alignment::Right : Alignment::Left},
      compute_(std::move(compute)),
      picture_(picture)
{
}

ListColumn::ListColumn(std::string header, const Column& source, Compute compute, Picture picture, ColumnTrait sorting)
    : ListColumn(std::move(header), std::move(compute), picture)
{
    // Held by address, so the source column must outlive this one.
    field = &source;
    trait = sorting;
}

ListColumn::ListColumn(std::string header, const Column& source, Picture picture, ColumnTrait sorting)
    : ListColumn(std::move(header), source, nullptr, picture, sorting)
{
}

ListColumn::ListColumn(std::string header, const Column& source, Icon icon)
    : ListColumn(std::move(header), source, "@s2")
{
    icon_ = icon;
    view.alignment = Alignment::Center;
}

ListColumn::ListColumn(const ListColumn&) = default;
ListColumn::~ListColumn() = default;

ListColumn ListColumn::under(std::string group) const
{
    ListColumn column = *this;
    column.view.group = std::move(group);
    return column;
}

ListColumn ListColumn::width(int characters) const
{
    ListColumn column = *this;
    column.view.width = characters;
    return column;
}

ListColumn ListColumn::aligned(Alignment alignment) const
{
    ListColumn column = *this;
    column.view.alignment = alignment;
    return column;
}

CellView ListColumn::cell(const Record& row) const
{
    // A computed value takes precedence over the field. A column made without a source must
    // therefore have a compute function.
    const Value value = compute_ ? compute_(row) : row.value(*field);
    if (icon_ != Icon::None)
        return {.icon = value.isBlank() ? Icon::None : icon_};
    std::string text = picture_.format(value);
    std::ranges::replace(text, '\n', ' ');
    return {std::move(text)};
}

} // namespace korva
