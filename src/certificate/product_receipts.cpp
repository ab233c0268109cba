// The finished goods that were received for a production request.
#include "certificate/windows.h"
#include "frame/base_components.h"
#include "platform/harbu.h"
#include "platform/schema/calendar.h"
#include "platform/schema/certificate.h"

#include <array>

namespace korva {

namespace {

constexpr int ExtraFieldCount = 4;
// Counted from zero: the ten columns written out in receipts() and the four base components come
// first, at 0 to 13. Adding or removing a column there means changing this number, or
// presentExtraFields() alters the wrong columns.
constexpr int FirstExtraColumn = 14;

/// A column of any table with a row per item, which the plant names in its configuration.
class ExtraField {
public:
    void configure(int number)
    {
        // Appends the number to the name, so field 2 reads MF_ExtraFieldLabel2,
        // MF_ExtraFieldTable2 and MF_ExtraFieldColumn2. Trimming makes a setting of blanks count
        // as empty in used().
        const auto setting = [number](const std::string& name) {
            return trimmed(configured(name + std::to_string(number)).text());
        };
        label = setting("MF_ExtraFieldLabel");
        table = setting("MF_ExtraFieldTable");
        column = setting("MF_ExtraFieldColumn");
    }

    void present(ColumnView& view) const
    {
        // The column of an unused field stays in the list with no width, so the positions of the
        // others do not move. A used one keeps the width from receipts() and only gets its label.
        if (used())
            view.header = label;
        else
            view.width = 0;
    }

    /// A wrong name in the configuration is reported once, not for every row.
    [[nodiscard]] std::string valueFor(const std::string& item)
    {
        // Leaves before any SQL is built from empty names, and after a first failure spares the
        // remaining rows the same query.
        if (!used() || failed)
            return {};
        // Table and column names cannot be bound as parameters, so they are quoted into the text,
        // while the item is bound to the question mark. The configured table needs a column
        // ItemID. With column Finish, table ItemExtra and item A1, the query asks for Finish in
        // the ItemExtra row whose ItemID is A1.
        const auto answer = RunPassThroughSql([&] {
            const std::string select =
                "SELECT t." + quotedIdentifier(column) + " FROM " + quotedIdentifier(table) + " t WHERE t.ItemID = ?";
            return execute({select, {item}}).first().text();
        });
        // Once set, this is not cleared again, not even by configure(). Each window has its own
        // fields, so a corrected configuration is tried when the window is next opened.
        failed = !answer;
        return answer.value;
    }

private:
    // All three parts are required: a field with table and column but no label is neither shown
    // nor queried.
    [[nodiscard]] bool used() const { return !label.empty() && !table.empty() && !column.empty(); }

    std::string label;
    std::string table;
    std::string column;
    bool failed = false;
};

Browse receipts(const std::string& siteID, int sys, const std::function<Value(int, const Record&)>& extraField)
{
    // One receipt can fill several rows, one for each MCD row that names it. The two carried
    // fields are not among the columns, but extraValue() reads the item from them, so they must
    // stay part of each row.
    Browse browse = withBaseComponents({.title = "Product Receipt of Production Request",
                                        .from = from(VMFRCP)
                                                    .join(MFOH2, MFOH2.TrNo == VMFRCP.OrdTrNo)
                                                    .join(vMFI, vMFI.ItemID == MFOH2.ItemID)
                                                    .joinMany(MCD, MCD.TrNoRcp == VMFRCP.RcpTRNo)
                                                    .join(MCH, MCH.SiteID == MCD.SiteID && MCH.Sys == MCD.Sys)
                                                    .join(MFT, MFT.TimeID == MCH.Shift),
                                        .where = VMFRCP.PRSiteID == siteID && VMFRCP.PRSys == sys,
                                        .columns = {ListColumn("PO No", VMFRCP.OrdTrNo, "@s15").width(13),
                                                    {"PO Date", VMFRCP.OrdTrDate, "@d6-"},
                                                    ListColumn("Receive FG No", VMFRCP.RcpTRNo, "@s15").width(14),
                                                    {"Date", VMFRCP.RcpDate, "@d6-"},
                                                    ListColumn("MachineID", MCH.McID, "@s15").width(10),
                                                    ListColumn("Shift", MFT.Description, "@s40").width(11),
                                                    ListColumn("Item ID", VMFRCP.ItemID, "@s30").width(12),
                                                    {"Description", VMFRCP.Description, "@s255"},
                                                    {"Quantity", VMFRCP.QT, "@n-25.4"},
                                                    {"Unit ID", VMFRCP.UnitID, "@s5"}},
                                        .carried = {MFOH2.ItemID, vMFI.ItemIDFG},
                                        .frozen = 6},
                                       {MFOH2.BaseComp1, MFOH2.BaseComp2, MFOH2.BaseComp3, MFOH2.BaseComp4});
    for (int index = 0; index < ExtraFieldCount; ++index) {
        // Captures by value, because the function stays in the column after the loop and the
        // parameter are gone. The headers set here are placeholders until present() replaces them.
        const auto value = [extraField, index](const Record& row) { return extraField(index, row); };
        browse.columns.push_back(ListColumn("Extra Field " + std::to_string(index + 1), value, "@s100").width(16));
    }
    return browse;
}

class ProductReceiptList : public ListWindow {
public:
    // The lambda is handed to the base class before `extraFields` and `ofFinishedProduct` exist.
    // It may only be called once construction is over, and it gives useful values only after INIT
    // has read the configuration.
    ProductReceiptList(const std::string& siteID, int sys)
        : ListWindow(receipts(siteID, sys, [this](int index, const Record& row) { return extraValue(index, row); }))
    {
        layout(locator, list, buttonBar());
        list.onNewSelection([this] { presentExtraFields(); });
    }

private:
    Result INIT() override
    {
        showUsedBaseComponents(list);
        ofFinishedProduct = configured("TarnelOption").text() == "1";
        // The array counts from 0 and the settings from 1, so the fields read the settings
        // numbered 1 to 4.
        for (int index = 0; index < ExtraFieldCount; ++index)
            extraFields[index].configure(index + 1);
        return ResultContinue;
    }

    [[nodiscard]] Value extraValue(int index, const Record& row)
    {
        // The value is looked up by item: the finished product of the order's item when
        // TarnelOption is exactly "1", otherwise the item of the order itself.
        return extraFields[index].valueFor(row[ofFinishedProduct ? vMFI.ItemIDFG : MFOH2.ItemID]);
    }

    void presentExtraFields()
    {
        // With no rows the columns keep the placeholder headers and widths they were built with.
        if (list.empty())
            return;
        for (int index = 0; index < ExtraFieldCount; ++index)
            extraFields[index].present(list.column(FirstExtraColumn + index));
    }

    std::array<ExtraField, ExtraFieldCount> extraFields;
    bool ofFinishedProduct = false; ///< and not of the order's own item
};

} // namespace

void TMFProductReceive(const std::string& siteID, int sys)
{
    ProductReceiptList(siteID, sys).RUN();
}

} // namespace korva
