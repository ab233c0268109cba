// The result lines of inspection sheets and certificates of analysis.
#pragma once

#include <string_view>

namespace korva::DBA {

/// Gives the sheet a line, without results, for each test of the item's specification that is marked for inspection
/// sheets. A sheet that has lines already keeps them as they are. Refuses an unknown sheet.
void IN_InsertInspectDtl(std::string_view sheet, std::string_view item);

/// Replaces the certificate's lines by one, without a result, for each test of the item's specification that is marked
/// for analysis. Refuses an unknown certificate.
void IN_InsItemCaDtl(int caNo, std::string_view item);

} // namespace korva::DBA
