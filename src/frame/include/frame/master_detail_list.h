// A list of records with a second list of the current record's lines, which have rights of their own.
#pragma once

#include "platform/harbu/list_window.h"

namespace korva {

/// The rights of a list with lines: its own, and those of the lines.
inline constexpr std::string_view MasterDetailRights = "Access|Insert|Change|Delete|InsertDtl|ChangeDtl|DeleteDtl";

/// Under which the forms of its lines write, opened by themselves.
[[nodiscard]] constexpr ActingRights linesOf(std::string_view securityName)
{
    return {{securityName, MasterDetailRights}, "InsertDtl", "ChangeDtl", "DeleteDtl"};
}

/// Under which the forms of its records write, opened by themselves.
[[nodiscard]] constexpr ActingRights recordsOf(std::string_view securityName)
{
    return {{securityName, MasterDetailRights}};
}

class MasterDetailList : public ListWindow {
protected:
    /// The lines are those whose `link` field holds the primary key of the main list's current row.
    MasterDetailList(const char* securityName, Browse master, Browse detail, const Column& link);

    /// The last line: the buttons of the lines and `others` at the left, Select and Exit at the right.
    template <typename... Others>
    [[nodiscard]] Buttons lineButtons(Others&&... others)
    {
        Buttons bar = lines.buttons(std::forward<Others>(others)...);
        bar.add(selectButton, exitButton);
        return bar;
    }

    KWBSQL1 lines;
};

} // namespace korva
