// Stand-ins for the suite's other libraries, which start and stop with this one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

class ERRORCLASS;
class INICLASS;

enum class SuiteLibrary { HARBU, RUDIX, POLVE, BRESKOLIND, VELTAS };

/// Either argument may be null. HARBU takes over those that are not; the others have nothing to set up.
void startLibrary(SuiteLibrary library, ERRORCLASS* errors, INICLASS* settings);
void stopLibrary(SuiteLibrary library);
/// In the order they were started.
[[nodiscard]] std::vector<SuiteLibrary> runningLibraries();

/// POLVE's lookup of tax types; it leaves the chosen one in the record buffer of VQTaxType.
void TVQTAXTYPE();

/// BRESKOLIND's unit conversion: the quantity in `toUnit`, or 0 when the set cannot convert between the two.
[[nodiscard]] double INGETCONVUNIT(std::string_view unitSet, std::string_view fromUnit, std::string_view toUnit,
                                   double quantity);

/// VELTAS: previews a registered report of the document in the record buffers. The copy is stamped as a preview, and
/// printing it does not count as printing the document. Silent when the report does not load; throws DatabaseError.
void MFPREVIEWBUTTON(const std::string& reportId, const std::string& title, const std::string& documentNumber,
                     int documentKey);

} // namespace korva
