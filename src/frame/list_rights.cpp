#include "frame/list_rights.h"

namespace korva {

const Security& listRightsOf(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::InspectionSheet:
        return SheetListRights;
    case DocumentKind::Certificate:
        return CertificateListRights;
    case DocumentKind::PreCalculation:
        break;
    }
    return PreCalculationListRights;
}

} // namespace korva
