/*
 * Shows the result lines of a sheet as a list and opens a form to enter what was found in the
 * samples. The list and the form both take their sample fields from one array, so their order and
 * names agree. The form depends on two current records: INIIS for the sheet and INIISD for the
 * line.
 */
#include "inspection/results.h"
#include "frame/list_rights.h"

#include "frame/result_line_form.h"
#include "inspection/windows.h"
#include "platform/schema/inspection.h"

#include <array>

namespace korva {

namespace {

// The position gives the name, so the order matters: index 0 is shown as "Sample 1" and index 14
// as "Sample 15". A field added here appears in both the form and the list.
constexpr std::array Samples{
    &INItemInspectSheetDtl::Sample1,  &INItemInspectSheetDtl::Sample2,  &INItemInspectSheetDtl::Sample3,
    &INItemInspectSheetDtl::Sample4,  &INItemInspectSheetDtl::Sample5,  &INItemInspectSheetDtl::Sample6,
    &INItemInspectSheetDtl::Sample7,  &INItemInspectSheetDtl::Sample8,  &INItemInspectSheetDtl::Sample9,
    &INItemInspectSheetDtl::Sample10, &INItemInspectSheetDtl::Sample11, &INItemInspectSheetDtl::Sample12,
    &INItemInspectSheetDtl::Sample13, &INItemInspectSheetDtl::Sample14, &INItemInspectSheetDtl::Sample15};

std::string sampleName(std::size_t index)
{
    return "Sample " + std::to_string(index + 1);
}

class ResultForm : public ResultLineForm {
public:
    explicit ResultForm(LineKind kind)
        : ResultLineForm(DocumentKind::InspectionSheet, kind, "Update the INItemInspectSheetDtl File")
    {
        for (std::size_t index = 0; index < Samples.size(); ++index) {
            // Splits the samples into two columns, the first taking the odd one. With 15 samples,
            // index 7 gives 14 < 15 and stays on the left, while index 8 gives 16 and goes to the
            // right: 8 and 7 entries.
            Form& column = 2 * index < Samples.size() ? firstSamples : lastSamples;
            column.add(Entry{sampleName(index) + ':', INIISD.*Samples[index], "@s100"});
        }
        layout(Tabs{Tab{"General", Form{number, test, standard}, Group{"Result", Row{firstSamples, lastSamples}}}},
               Buttons{ok, cancel});
    }

private:
    // Ties a new line to the sheet in INIIS, which must therefore be the current one.
    void PRIMEFIELDS() override { INIISD.LaNo = INIIS.LaNo(); }

    Entry number{"No :", INIISD.No_, "@s10", ReadOnly};
    Entry test{"Testing Items:", INIISD.Label1, "@s100", ReadOnly};
    Entry standard{"Standard:", INIISD.InspectionStd, "@s100", ReadOnly};
    Form firstSamples;
    Form lastSamples;
};

} // namespace

Browse resultLines()
{
    // The form function runs when a line is opened, not here, so it sees the template and Seq that
    // are current then. The three frozen columns are the three named here; the samples are
    // appended behind them and Seq comes last.
    Browse lines{
        .from = from(INIISD),
        .columns = {ListColumn{"No", INIISD.No_, "@s10"}.width(4),
                    ListColumn{"Testing Items", INIISD.Label1, "@s100"}.width(26),
                    ListColumn{"Standard", INIISD.InspectionStd, "@s100"}.width(20)},
        .form = [] { FINItemInspectDtl(lineKindOf(INIIS.TplID(), INIISD.Seq())); },
        .buttons = ButtonStyle::Detail,
        .frozen = 3,
        .lines = 7,
        .tip = "KWB SQL Browse in action...",
    };
    for (std::size_t index = 0; index < Samples.size(); ++index)
        lines.columns.push_back(
            ListColumn{sampleName(index), INIISD.*Samples[index], "@s100"}.width(10).under("Result"));
    lines.columns.push_back({"Seq", INIISD.Seq, "@n-14"});
    return lines;
}

void FINItemInspectDtl(int lineKind)
{
    // The number is cast to a LineKind without a test, so callers must pass one of its values.
    ResultForm(static_cast<LineKind>(lineKind)).actsFor(asChangeOf(SheetListRights)).RUN();
}

} // namespace korva
