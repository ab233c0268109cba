/*
 * Divides the available width among columns by shrinking each from its wanted width towards its
 * least width by one common fraction.
 */
#include "desktop/column_widths.h"

#include <algorithm>

namespace korva::desktop {

// Each column needs least <= wanted, as std::clamp() requires. A negative filler means that no
// column takes the rest.
std::vector<int> shareWidth(const std::vector<ColumnRoom>& columns, int available, int filler)
{
    int wanted = 0;
    int least = 0;
    for (const auto& column : columns) {
        wanted += column.wanted;
        least += column.least;
    }
    std::vector<int> widths;
    if (least > available) {
        for (const auto& column : columns)
            widths.push_back(std::clamp(column.filled, column.least, column.wanted));
        return widths;
    }

    // With wanted 100 and 200, least 50 and 100, and 225 available, kept is 75 / 150 = 0.5 and the
    // widths are 75 and 150.
    const double kept = wanted > least ? std::min(double(available - least) / (wanted - least), 1.0) : 1.0;
    for (const auto& column : columns) {
        widths.push_back(column.least + static_cast<int>(kept * (column.wanted - column.least)));
        available -= widths.back();
    }
    if (filler >= 0 && available > 0)
        widths[filler] += available;
    return widths;
}

} // namespace korva::desktop
