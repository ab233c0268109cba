/*
 * Composes a call that a window can work with from what the current database holds. A list by
 * window name tells which row a form edits, which other rows it reads and which arguments it
 * takes. openFittingly meets these needs in that order through one Rows object, so that the edited
 * row brings its parents along and the later needs find them already chosen. The rows and the call
 * go to ExportedWindows only once all needs are met.
 */
#include "driver/fitting_calls.h"

#include "platform/database/query.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace korva::script {
namespace {

/// What a window needs from its caller. A window that is not listed needs nothing.
struct Needs {
    // Empty for a window that is not a form, which then gets no form request.
    std::string edits; ///< the record prefix of a form's row
    Words reads;       ///< those of other rows in the buffers
    // A word without a colon, such as "0", is passed as it stands.
    Words arguments;   ///< a label such as "MFW:WCID" stands for that field of such a row
};

// Parts left out at the end of an entry are empty. FCALENDARACTQTY edits a row of MFC3, reads one
// of MFC2 and takes the Seq of that row, so its call may read "FCALENDARACTQTY change 3".
const std::map<std::string, Needs> NeedsOf{
    {"FCALENDAR", {"MFC1"}},
    {"FCALENDARDETAIL", {"MFC2", {"MFC1"}}},
    {"FCALENDARACTQTY", {"MFC3", {"MFC2"}, {"MFC2:Seq"}}},
    {"PRECOPYCALENDAR", {"", {"MFC1"}}},
    {"PRECOPYWEEKCALENDAR", {"", {"MFC2"}}},
    {"FTIME", {"MFT"}},
    {"FMFSHIFT", {"MFS"}},
    {"FMFSHIFTDTL", {"MFSD", {"MFS"}}},
    {"FMFEMPLOYEE", {"VQEM"}},
    {"FSCENARIO", {"MFS1"}},
    {"FSCENARIOPLANPERIOD", {"MFS2", {"MFS1"}}},

    {"CHANGECANO", {"", {"INICAH"}}},
    {"FINITEMCA", {"INICAH"}},
    {"FINITEMCADTL", {"INICAD", {"INICAH"}, {"0"}}},
    {"TMFPRODUCTRECEIVE", {"", {}, {"PRH:SiteID", "PRH:Sys"}}},
    {"LISTSHIPMENT", {"", {}, {"PRH:SiteID", "PRH:Sys"}}},
    {"SELECTREQUEST2", {"", {"INICAH"}}},
    {"SELECTPRODUCTIONORDERCOA", {"", {"INICAH"}, {"0", "MFW:WCID"}}},
    {"SELECTRECEIPTFG", {"", {"INICAH"}}},
    {"SELECTINITEMCONVERSION", {"", {"INICAH"}}},
    {"SELECTINLINEITEMCONVERSION", {"", {}, {"INT4:TrNo"}}},
    {"SELECTINLOTITEMCONV", {"", {}, {"INT4:TrNo", "1"}}},

    {"FVQREASON", {"VQRS", {}, {"VQRS:Trans"}}},
    {"FTMFTRTYPE", {"MFTT"}},
    {"FTMFTRTYPEUSERS", {"MFTU", {"MFTT"}}},
    {"TMFNUMBERING", {"", {"MFTT"}}},
    {"FTMFNUMBERING", {"MFN", {"MFTT"}, {"MFTT:Numbering", "VQP:PeriodID"}}},
    {"COPYUSERMF", {"", {}, {"MFTT:TrType"}}},
    {"BROWSEEXCEPTIONLOG", {"", {}, {"1"}}},
    {"FVQITEMTAX", {"INI26"}},
    {"FVQITEMTAXDTL", {"VQIT", {}, {"INI26:ItemID"}}},
    {"UPDATEVQDETAILMF1", {"VQDMF"}},
    {"UPDATEVQDETAILMF2", {"VQDMF2"}},
    {"UPDATEVQDETAILMF3", {"VQDMF3"}},
    {"UPDATEVQDETAILMF4", {"VQDMF4"}},

    {"CHANGELANO", {"", {"INIIS"}}},
    {"FINITEMINSPECT", {"INIIS"}},
    {"FINITEMINSPECTDTL", {"INIISD", {"INIIS"}, {"0"}}},
    {"SELECTRECEIVING", {"", {}, {"INIIS:Date_"}}},
    {"SELECTRECEIVINGDTL", {"", {"INIIS"}}},
    {"SELECTPRODUCTIONORDER", {"", {"INIIS"}, {"0", "MFW:WCID"}}},
    {"SELECTREQUEST", {"", {"INIIS"}}},

    {"FINITEMSPECTPL", {"INIST"}},
    {"FINITEMSPECTPLDTL", {"INISTD", {"INIST"}}},
    {"FCOPYTEMPLATE", {"", {}, {"INIST:TplID"}}},
    {"FINITEMSPECTYPE", {"MFINST"}},
    {"FINITEMSMPL", {"INISM"}},
    {"TINITEMSPEC2", {"", {}, {"INISP:ItemID"}}},
    {"FINITEMSPEC", {"INISP"}},
    {"FINITEMSPECDTL", {"INISPD", {"INISP"}, {"0"}}},
    {"FCOPYINITEMSPEC", {"", {}, {"INISP:ItemID"}}},
    {"BROWSEINITEMSPECHIST", {"", {}, {"INISP:ItemID"}}},

    {"FCOSTPRECALC", {"INPC"}},
    {"FCOSTPRECALCDTL", {"INPCD", {}, {"INPC:ItemID"}}},
    {"TINCOSTPRECALCRESULT", {"", {}, {"INPC:SiteID", "INPC:Sys"}}},
    {"FINCOSTPRECALCRESULT", {"INPCR", {"INPC"}}},
    {"TINCOSTPRECALCALERT", {"", {}, {"INPC:SiteID", "INPC:Sys"}}},
    {"SELECTVQXRPERIODPRECALC", {"", {}, {"INPC:TrDate"}}},
    {"SELECTSOOUTSTANDINGCP", {"", {"INPC"}}},

    {"FCOSTCODE", {"MFCC"}},
    {"FCOSTCODEDTL", {"MFCCD", {"MFCC"}}},
    {"FCOSTCODEACT", {"MFCA", {"MFCC"}}},
    {"PRECOPYRATEVESION", {"", {}, {"MFCC:CostID"}}},
    {"TCOSTCODETRAIL", {"", {"MFCC"}}},
    {"SELECTCOSTACCOUNT", {"", {}, {"1"}}},
    {"FMFROUTINGHDR", {"MFR1"}},
    {"FMFROUTINGDTL", {"MFR2", {"MFR1"}}},
    {"FMFROUTINGDTLMCH", {"MFR3", {"MFR2"}}},
    {"PRECOPYMFROUTING", {"", {"MFR1"}}},
    {"PRECOPYMFROUTINGDTL", {"", {"MFR2"}}},
    {"SELECTMFINITEM", {"", {}, {"0"}}},
    {"SELECTMFMACHINE", {"", {}, {"MFW:WCID"}}},

    {"FWORKCENTER", {"MFW"}},
    {"SELECT_MFTRTYPE", {"", {}, {"VQS1:SiteID", "VQE:EntityID"}}},
    {"SELECTCOSTCODE2", {"", {}, {"1"}}},
    {"FMACHINE", {"MFM"}},
    {"TMACHINEINWC", {"", {"MFW"}}},
    {"FMACHINE1", {"MFM", {"MFW"}}},
    {"TMACHINESUB", {"", {}, {"MFM:McID", "MFM:WCID"}}},
    {"UPDATEMF_MCHSUBSTITUTE", {"MFMS", {}, {"MFM:McID", "MFM:WCID"}}},
    {"SELECTMACHINE2", {"", {}, {"MFM:McID", "MFM:WCID"}}},
    {"FTOOLHDR", {"MFTL1"}},
    {"FTOOLDTL", {"MFTL2", {"MFTL1"}}},
    {"SELECTMFINITEMTRANSFRTOOL", {"", {}, {"1"}}},
    {"FTOOLKIT", {"MFTK"}},
    {"FTOOLKITDTL", {"MFTK3", {"MFTK"}}},
    {"SELECTLOCATIONWIP", {"", {}, {"VQS1:SiteID", "VQE:EntityID"}}},
};

// An unknown prefix is a mistake in the list above and not in a script, hence logic_error and not
// Failure.
const Table& tableWith(const std::string& prefix)
{
    const std::vector<const Table*> tables = catalogue();
    const auto found = std::ranges::find(tables, prefix, &Table::prefix);
    if (found == tables.end())
        throw std::logic_error("No table has the record prefix " + prefix);
    return **found;
}

/// Rows that belong together: with each come those that it refers to.
class Rows {
public:
    explicit Rows(const Chooser& choose) : choose_(choose) {}

    /// Chooses one unless it has one already. Null when the table is empty.
    const Record* of(const Table& table)
    {
        // A row that came along as a parent counts as chosen. After a row of MFC3 has brought in
        // the MFC2 row it refers to, asking for MFC2 answers that one without a new choice.
        if (!rows_.contains(&table)) {
            const std::vector<Record> all = from(table).rows();
            if (all.empty())
                return nullptr;
            // The chooser is never asked with a count of 0, as the empty table has returned above.
            add(table, all[choose_(all.size())]);
        }
        // The pointer stays valid while more rows are added, since a map does not move its
        // elements.
        return &rows_.at(&table);
    }

    // Passes on primary keys only, and open reads the rows again. Parents that no need has named
    // are handed over too.
    void handTo(ExportedWindows& windows) const
    {
        for (const auto& [table, row] : rows_)
            windows.fetchFirst(*table, row.valuesOf(table->primaryKey().columns));
    }

private:
    void add(const Table& table, const Record& row)
    {
        // The first row of a table wins. This also ends the recursion where tables refer to each
        // other in a circle or to themselves.
        if (!rows_.emplace(&table, row).second)
            return;
        for (const Relation* relation : table.relations()) {
            // A reference that leads to no row is passed over, and the table stays open to a later
            // choice.
            if (const std::optional<Record> parent = findRow(relation->parent, row.valuesOf(relation->columns)))
                add(relation->parent, *parent);
        }
    }

    // Only a reference, so the chooser must outlive this object.
    const Chooser& choose_;
    std::map<const Table*, Record> rows_;
};

// "MFW:WCID" becomes the text of that field in the chosen row, while "0" stays "0". Nothing comes
// back only when the field's table is empty.
std::optional<std::string> argumentFor(const std::string& word, Rows& rows)
{
    if (word.find(':') == std::string::npos)
        return word;
    const Column* column = findColumn(word);
    if (!column)
        throw std::logic_error("No field is called " + word);
    // This may choose a row of a table that the window's other needs do not name, and that row
    // then goes into the buffers as well.
    const Record* row = rows.of(column->table());
    return row ? std::optional(row->value(*column).text()) : std::nullopt;
}

} // namespace

std::optional<std::string> openFittingly(ExportedWindows& windows, const std::string& name, const Chooser& choose)
{
    // Repeating a word doubles its chance: of six draws, two are change, two insert, one view and
    // one delete. Change must stay first, as a chooser that always answers 0 relies on it.
    static const Words formRequests{"change", "change", "insert", "insert", "view", "delete"};
    // The name is looked up as given, so it must be in capitals, as names() answers it. In other
    // letters a listed window would seem to need nothing.
    const Needs needs = NeedsOf.contains(name) ? NeedsOf.at(name) : Needs();
    Rows rows(choose);
    Words words;
    // In an empty table there is nothing to change, view or delete, which leaves insert. Otherwise
    // the chosen row goes into the buffer even when the request drawn is insert.
    if (!needs.edits.empty())
        words.push_back(rows.of(tableWith(needs.edits)) ? formRequests[choose(formRequests.size())] : "insert");
    else if (name.starts_with("SELECT"))
        words.push_back("select");

    if (!std::ranges::all_of(needs.reads, [&](const std::string& prefix) { return rows.of(tableWith(prefix)); }))
        return std::nullopt;
    for (const std::string& word : needs.arguments) {
        const std::optional<std::string> argument = argumentFor(word, rows);
        if (!argument)
            return std::nullopt;
        words.push_back(*argument);
    }
    // Comes after the last early return, so a call that is given up leaves no rows waiting for the
    // next window.
    rows.handTo(windows);
    windows.open(name, words);
    // Without any words the name would end in a blank, which trimmed takes off.
    return trimmed(name + ' ' + joined(words, " "));
}

} // namespace korva::script
