// The registered reports and where their parameters come from.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// The file and the button text of each report id.
struct VQ_PrintButtonReportFile : Table {
    FIELD(ReportID, Text, 10);
    FIELD(ReportFile, Text, 254);
    FIELD(Label, Text, 254);
    PrimaryKey primary{{ReportID}};
};
RECORD(VQ_PrintButtonReportFile, VQPBR);

/// The parameters of each report.
struct VQ_PrintButtonParameter : Table {
    FIELD(ReportID, Text, 10);
    FIELD(ParamName, Text, 20);
    FIELD(ParamType, Text, 10);  // "Date", "String", or anything else for a number
    FIELD(ParamSource, Text, 1); // ParamValue is: "S" the name of a system value, "E" an expression, "U" the value
    FIELD(ParamValue, Text, 255);
    PrimaryKey primary{{ReportID, ParamName}};
    Relation report{{ReportID}, VQPBR, OnDelete::Cascade};
};
RECORD(VQ_PrintButtonParameter, VQPBP);

} // namespace korva
