// The documents that a form has written before its OK or Cancel, and what each of them was before, for Cancel.
#pragma once

#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"

namespace korva {

/// A document that one form has written and not yet confirmed: until its OK or Cancel nobody else writes it.
struct MF_DocumentClaim : Table {
    FIELD(ClaimID, Long);
    FIELD(Kind, Short);       // 0 inspection sheet, 1 certificate, 2 pre-calculation
    FIELD(DocKey, Text, 60);  // the values of the header's key, a tab between each two
    FIELD(Number, Text, 30);  // the document's number when it was claimed
    FIELD(IsNew, Short);      // 1: the form is making it, and putting it back deletes it
    FIELD(LoginID, Text, 12); // who changes it
    FIELD(Workstation, Text, 80);
    FIELD(Since, Timestamp);
    FIELD(Holder, Text, 120); // the connection of the form, by which a claim whose form is gone is known
    FIELD(Form, Text, 40);    // by which the form knows its own claim
    PrimaryKey primary{{ClaimID}};
    Drawn number{ClaimID}; // a form that claims waits for no other
    UniqueKey onePerDocument{{Kind, DocKey}};
    Remark kind{Kind, "0 inspection sheet, 1 certificate of analysis, 2 cost pre-calculation"};
    Remark holder{Holder, "\"session PID START\" on PostgreSQL, \"process HOST PID START\" on SQLite"};
};
RECORD(MF_DocumentClaim, MFDCL);

/// The rows of one table of a claimed document as its form found them; they go with the claim.
struct MF_ClaimKept : Table {
    MF_ClaimKept(std::string_view name, std::string_view prefix, const Table& kept)
        : Table(name, prefix), rows(this, kept)
    {
    }

    FIELD(ClaimID, Long);
    ColumnsOf rows;
    PrimaryKey primary{rows.keyAfter(ClaimID)};
    Relation claim{{ClaimID}, MFDCL, OnDelete::Cascade};
};

#ifdef KORVA_DEFINE_RECORDS
#define KEPT(table, prefix, kept)                                                                                      \
    extern const MF_ClaimKept prefix                                                                                   \
    {                                                                                                                  \
#table, #prefix, kept                                                                                          \
    }
#else
#define KEPT(table, prefix, kept) extern const MF_ClaimKept prefix
#endif
KEPT(MF_ClaimKeptSheet, MFCK1, INIIS);
KEPT(MF_ClaimKeptSheetDtl, MFCK2, INIISD);
KEPT(MF_ClaimKeptCaHdr, MFCK3, INICAH);
KEPT(MF_ClaimKeptCaDtl, MFCK4, INICAD);
KEPT(MF_ClaimKeptPreCalc, MFCK5, INPC);
KEPT(MF_ClaimKeptPreCalcDtl, MFCK6, INPCD);
KEPT(MF_ClaimKeptPreCalcResult, MFCK7, INPCR);
#undef KEPT

/// Where a claim keeps the rows of `table`; throws for a table that no claim keeps.
[[nodiscard]] const MF_ClaimKept& keptRowsOf(const Table& table);

} // namespace korva
