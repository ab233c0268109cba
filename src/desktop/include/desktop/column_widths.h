// Shares the width of a list among its columns.
#pragma once

#include <vector>

namespace korva::desktop {

/// In pixels. A hidden column has none.
struct ColumnRoom {
    int wanted = 0;
    int least = 0;
    int filled = 0; ///< by its longest cell
};

/// Spare room goes to the column `filler`. When room is short the columns give way, each in proportion to what it
/// can spare; when not even that is enough, the list scrolls sideways, and no column hides its cells to save room.
[[nodiscard]] std::vector<int> shareWidth(const std::vector<ColumnRoom>& columns, int available, int filler);

} // namespace korva::desktop
