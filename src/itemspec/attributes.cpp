/*
 * Pairs the number of each free attribute with its column in INISP, and reads its caption from the
 * configuration.
 */
#include "itemspec/attributes.h"

#include "platform/harbu/configuration.h"
#include "platform/runtime/text.h"
#include "platform/schema/itemspec.h"

namespace korva {

std::string SpecAttribute::caption() const
{
    constexpr std::size_t Longest = 50;
    // Attribute 3, for example, reads MF_ItemSpecLabel3, trims it and keeps at most 50 characters.
    return leftOf(trimmed(configured("MF_ItemSpecLabel" + std::to_string(number)).text()), Longest);
}

std::vector<SpecAttribute> specAttributes()
{
    return {{1, INISP.Comp},       {2, INISP.FormulaRND},  {3, INISP.RollDirection}, {4, INISP.Size_},
            {5, INISP.Color},      {6, INISP.Foreground},  {7, INISP.Background},    {8, INISP.Side},
            {9, INISP.ColorCount}, {10, INISP.JOCylinder}, {11, INISP.RegNo},        {12, INISP.Line_}};
}

} // namespace korva
