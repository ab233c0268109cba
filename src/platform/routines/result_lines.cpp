#include "platform/routines/result_lines.h"

#include "platform/database/write.h"
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"

namespace korva::DBA {

void IN_InsertInspectDtl(std::string_view sheet, std::string_view item)
{
    atomically([&] {
        if (!from(INIIS).where(INIIS.LaNo == sheet).forUpdate().first())
            throw DatabaseError("There is no inspection sheet " + std::string(sheet) + ".");
        if (from(INIISD).where(INIISD.LaNo == sheet).any())
            return;
        std::vector<Record> lines;
        for (const Record& test : from(INISPD).where(INISPD.ItemID == item && INISPD.UseIS == 1).rows()) {
            lines.emplace_back(INIISD)
                .set(INIISD.LaNo, sheet)
                .set(INIISD.Seq, test[INISPD.Seq])
                .set(INIISD.No_, test[INISPD.No_])
                .set(INIISD.Label1, test[INISPD.Label1])
                .set(INIISD.Label2, test[INISPD.Label2])
                .set(INIISD.InspectionStd, test[INISPD.InspectionStd]);
        }
        insertAll(INIISD, lines);
    });
}

void IN_InsItemCaDtl(int caNo, std::string_view item)
{
    atomically([&] {
        if (!from(INICAH).where(INICAH.CaNo == caNo).forUpdate().first())
            throw DatabaseError("The certificate no longer exists.", DatabaseError::Cause::RowVanished);
        deleteFrom(INICAD, INICAD.CaNo == caNo);
        std::vector<Record> lines;
        for (const Record& test : from(INISPD).where(INISPD.ItemID == item && INISPD.UseAnalyzed == 1).rows()) {
            lines.emplace_back(INICAD)
                .set(INICAD.CaNo, caNo)
                .set(INICAD.Seq, test[INISPD.Seq])
                .set(INICAD.No_, test[INISPD.No_])
                .set(INICAD.Label1, test[INISPD.Label1])
                .set(INICAD.Label2, test[INISPD.Label2])
                .set(INICAD.Unit, test[INISPD.Unit])
                .set(INICAD.InspectionStd, test[INISPD.InspectionStd]);
        }
        insertAll(INICAD, lines);
    });
}

} // namespace korva::DBA
