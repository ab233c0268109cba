// The production set-up: transaction types with their users and counters, and the lists of the extra fields.
#pragma once

#include "platform/database/table.h"

namespace korva {

enum class Transcode {
    ProductionOrder = 1,
    ServiceOrder = 2,
    ProductionRequest = 3,
    HoursAccounting = 4,
    MachineUsage = 5,
    ToolsRefurbishing = 6,
    CostPreCalculation = 7,
    CertificateOfAnalysis = 8,
    ProductionPlanning = 9,
    InspectionSheet = 10,
};

enum class Numbering { Manual = 1, Continuous = 2, Periodic = 3, YYMM = 4, YYYY = 5 };

/// MF_WorkCenter, which cannot be declared first because it refers to the types in its turn.
const Table& workCenterTable();

/// The types under which production documents are filed.
struct MF_TrType : Table {
    FIELD(TrType, Text, 5);
    FIELD(TrName, Text, 50);
    FIELD(Transcode, Byte); // Transcode
    FIELD(Numbering, Byte); // Numbering
    FIELD(CL, Byte);        // digits of the counter
    FIELD(ApprovalSet, Text, 10);
    FIELD(UseOrder, Short);
    FIELD(UseProject, Short);
    FIELD(HATrType, Text, 5);    // machine usage: its hours-accounting type
    FIELD(RCP_Create, Text, 5);  // machine usage: its receipt type; inspection: its location-transfer type
    FIELD(ISS_Create, Text, 10); // machine usage: its issue type; inspection: the location of passed goods
    FIELD(XRType, Text, 5);
    FIELD(SiteID, Text, 10);
    FIELD(EntityID, Text, 10);
    FIELD(BackFlush, Short);
    FIELD(WCID, Text, 10); // machine usage only
    FIELD(UsePrevReq, Byte);
    FIELD(CreateLocTrf_, Short); // inspection: 1 moves the accepted goods on approval
    PrimaryKey primary{{TrType}};
    Relation workCenter{{WCID}, workCenterTable(), OnDelete::Refuse};
    Remark transcode{
        Transcode,
        "1 production order, 2 service order, 3 production request, 4 hours accounting, 5 machine usage, 6 tools "
        "refurbishing, 7 cost pre-calculation, 8 certificate of analysis, 9 production planning, 10 inspection sheet"};
    Remark numbering{Numbering, "1 by hand, 2 one running counter, 3 a counter per period, 4 a counter per month "
                                "(YYMM), 5 a counter per year (YYYY)"};
    Remark counterLength{CL, "digits of the counter in a number that the program gives"};
    Remark rateType{
        XRType,
        "the exchange-rate type (VQXRPeriod.XRType) whose period holding the document's date a new document takes"};
    Remark site{SiteID, "the site whose users are offered the type, and whose letterhead heads its documents"};
};
RECORD(MF_TrType, MFTT);

/// The types again, for a form that is editing one of them.
struct VMF_TRTYPE : Table {
    FIELD(TrType, Text, 5);
    FIELD(TrName, Text, 50);
    FIELD(Transcode, Byte); // Transcode
    FIELD(Numbering, Byte); // Numbering
    PrimaryKey primary{{TrType}};
    ViewOf view{this, "SELECT TrType, TrName, Transcode, Numbering FROM MF_TrType"};
};
RECORD(VMF_TRTYPE, vMF);

/// The logins that may use a type.
struct MF_TrTypeUsers : Table {
    FIELD(TrType, Text, 5);
    FIELD(LoginID, Text, 12);
    PrimaryKey primary{{TrType, LoginID}};
    Relation type{{TrType}, MFTT, OnDelete::Cascade};
};
RECORD(MF_TrTypeUsers, MFTU);

/// The counters from which a type's document numbers are drawn.
struct MF_Numbering : Table {
    FIELD(TrType, Text, 5);
    FIELD(SeqSet, Text, 4); // the period, month or year that is counted; blank for continuous numbering
    FIELD(NextNo, Long);
    PrimaryKey primary{{TrType, SeqSet}};
    Relation type{{TrType}, MFTT, OnDelete::Cascade};
};
RECORD(MF_Numbering, MFN);

/// The captions of the four extra fields; only row 1 counts.
struct MF_Setup : Table {
    FIELD(SetupNo, Short);
    FIELD(DetailMFCaption1, Text, 25);
    FIELD(DetailMFCaption2, Text, 25);
    FIELD(DetailMFCaption3, Text, 25);
    FIELD(DetailMFCaption4, Text, 25);
    PrimaryKey primary{{SetupNo}};
};
RECORD(MF_Setup, VQSMF);

/// The values that an extra field of production details can take: a table for each of the four.
struct ExtraFieldTable : Table {
    FIELD(ID, Text, 80);
    FIELD(Description, Text, 255);
    PrimaryKey primary{{ID}};
};
using MF_Detail1 = ExtraFieldTable;
using MF_Detail2 = ExtraFieldTable;
using MF_Detail3 = ExtraFieldTable;
using MF_Detail4 = ExtraFieldTable;
RECORD(MF_Detail1, VQDMF);
RECORD(MF_Detail2, VQDMF2);
RECORD(MF_Detail3, VQDMF3);
RECORD(MF_Detail4, VQDMF4);

} // namespace korva
