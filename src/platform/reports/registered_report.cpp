/*
 * Builds a report object from what the database holds for its id: first the file, then one
 * parameter for each registered row. A parameter's source decides where its value comes from, and
 * its type decides which setter takes it. An unregistered id or a file that does not load ends in
 * a message and an empty result, before any parameter is read.
 */
#include "platform/reports/registered_report.h"

#include "platform/database/query.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/message.h"
#include "platform/schema/reports.h"
#include "platform/schema/system.h"

#include <iostream>

namespace korva {

namespace {

// A name that is not known here, or a period without a row, sets nothing; the queries then get
// null for that parameter.
void setSystemValue(CRYSTALRPT& report, const std::string& name, const std::string& which)
{
    if (which == "CurrentSite")
        report.ReportSetText(name, GLO.CURRENTSITEID());
    else if (which == "CurrentLogin")
        report.ReportSetText(name, GLO.CURRENTLOGIN());
    else if (which == "CurrentPeriod")
        report.ReportSetText(name, std::to_string(GLO.CURRENTPERIOD()));
    else if (which == "CurrentEntity")
        report.ReportSetText(name, GLO.CURRENTENTITYID());
    else if (which == "Today")
        report.ReportSetDate(name, today());
    else if (which == "StartDate" || which == "EndDate") {
        if (const auto period = findRow(VQP, {GLO.CURRENTPERIOD}))
            report.ReportSetDate(name, (*period)[which == "StartDate" ? VQP.StartDate : VQP.EndDate]);
    }
}

std::optional<Value> fieldOrGlobal(std::string_view name)
{
    // Columns are tried first, so a column hides a global of the same name.
    if (const Column* column = findColumn(name))
        return column->value();
    if (const SharedValue* global = SharedValue::find(name))
        return global->value();
    return std::nullopt;
}

/// Blank for what cannot be evaluated.
Value evaluated(const std::string& expression)
{
    try {
        return EVALUATE(expression, fieldOrGlobal);
    } catch (const ExpressionError&) {
        // One bad expression blanks its own parameter and does not stop the report.
        return {};
    }
}

void setParameter(CRYSTALRPT& report, const Record& row)
{
    const std::string name = row[VQPBP.ParamName];
    const std::string type = row[VQPBP.ParamType];
    const std::string source = row[VQPBP.ParamSource];
    const std::string text = row[VQPBP.ParamValue];
    if (source == "S")
        return setSystemValue(report, name, text);
    // Rows of any other source are passed over and leave their parameter unset.
    if (source != "E" && source != "U")
        return;

    // "U" text is taken as it stands: typed as neither Date nor String, "5" stays the text "5",
    // while an evaluated 5 is set as a number.
    const Value value = source == "E" ? evaluated(text) : Value(text);
    if (type == "Date")
        report.ReportSetDate(name, value.date());
    else if (type == "String" || source == "U")
        report.ReportSetText(name, value.text());
    else
        report.ReportSetNumber(name, value.real());
}

} // namespace

std::optional<CRYSTALRPT> loadRegisteredReport(const std::string& reportId, const ReportFolders& folders)
{
    const std::string file = DBA::VQ_CallReportID(reportId);
    // Nothing prints, so the person who pressed Print is told why, and standard error keeps it for whoever looks later.
    if (file.empty()) {
        const std::string failure = "Report " + reportId + " is not registered.";
        std::cerr << failure + "\n" << std::flush;
        message(failure, "Print", Icon::Stop);
        return std::nullopt;
    }
    CRYSTALRPT report(reportId);
    if (!report.ReportLoad(file, folders)) {
        // ReportLoad has already written this line to standard error, so only the message is left
        // to do.
        message(report.loadFailure(), "Print", Icon::Stop);
        return std::nullopt;
    }
    for (const Record& row : from(VQPBP).where(VQPBP.ReportID == reportId).rows())
        setParameter(report, row);
    return report;
}

} // namespace korva
