// The list of all specifications, and the one that shows that of a single item.
#include "frame/printing.h"
#include "itemspec/attributes.h"
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/items.h"
#include "platform/schema/itemspec.h"
#include "platform/schema/partners.h"

namespace korva {

namespace {

constexpr const char* Title = "Item Specification";

// Both lists read from this one join, so their columns may come from INISP or from the type, item,
// customer or template it refers to.
Query specifications()
{
    return from(INISP)
        .join(MFINST, INISP.Type_ == MFINST.TypeID)
        .join(INI26, INISP.ItemID == INI26.ItemID)
        .join(ARC7, INISP.CustID == ARC7.CustID)
        .join(INIST, INISP.TplID == INIST.TplID);
}

/// As plain SQL, so that a specification whose flags are null is never listed.
Condition notHidden()
{
    // Turns a hiding switch into the highest flag still listed: 1 gives 0, anything else gives 1.
    // With only MF_HideBlockedItemSpec at 1 the test is Blocked <= 0 AND Obsolete <= 1, so blocked
    // specifications disappear and obsolete ones stay. The operator <= of a column would add OR IS
    // NULL here, because the blank 0 passes, and so let null flags in.
    const auto highest = [](const char* hidingSwitch) { return configured(hidingSwitch).integer() == 1 ? 0 : 1; };
    return Condition(Sql{"INISP.Blocked <= ? AND INISP.Obsolete <= ?",
                         {highest("MF_HideBlockedItemSpec"), highest("MF_HideObsoleteItemSpec")}});
}

// The caller gives the rows, columns, copy right and print order. The filter on hidden
// specifications comes on top of the rows in INIT, so it applies to both lists.
class SpecificationList : public ListWindow {
public:
    /// Copying needs `copyRight`, and overwriting needs Change as well.
    SpecificationList(const Security& security, std::string_view copyRight, Denial copyDenial, const Condition& rows,
                      std::vector<ListColumn> columns, PrintOrder printed, int height = 0)
        : ListWindow(security, {.title = Title,
                                .from = specifications(),
                                .where = rows,
                                .columns = std::move(columns),
                                .form = FINItemSpec,
                                .lines = height}),
          report(std::move(printed))
    {
        layout(locator, list, buttonBar(print, copy));
        notifySuite(Notice::Count);
        // Both buttons work on the current row, which an empty list does not have.
        setWhen({print, copy}, Disabled, [this] { return list.empty(); });
        // Only copying is governed here. A list that restricts printing too has to do so in its
        // own constructor, as SingleItemList does.
        govern(copyRight, {copy}, copyDenial);
        print.onAccepted([this] { withCurrent([this] { PrintWithReportParameters(report); }); });
        // The right is captured as a view, so its characters have to outlive the window; both
        // lists pass string literals.
        copy.onAccepted([this, copyRight] {
            withCurrent([this, copyRight] {
                // The item is read after the fetch and held by value, so it stays the same
                // whatever the copy does to the INISP record.
                callActing([item = INISP.ItemID()] { FCopyINItemSpec(item); }, {this->security(), copyRight});
            });
        });
    }

protected:
    Button print{"Print", Icon::Print};
    Button copy{"Copy Item Specification", Icon::Copy};

private:
    Result INIT() override
    {
        list.setFilter(notHidden());
        return ResultContinue;
    }

    // The fetch has to come first, because copying reads its item from INISP. When it fails,
    // neither the action nor the refresh takes place; otherwise RESET follows the action, so that
    // the list shows what a copy has changed.
    void withCurrent(const std::function<void()>& action)
    {
        if (!list.fetchCurrent())
            return;
        action();
        RESET();
    }

    PrintOrder report;
};

std::vector<ListColumn> columnsWithNamedAttributes()
{
    std::vector<ListColumn> columns{ListColumn("Item ID", INISP.ItemID, "@s30", Sortable).width(13),
                                    {"Item Description", INI26.Description, "@s50", Sortable},
                                    ListColumn("Type", MFINST.Description, "@s35", Sortable).width(16),
                                    {"Customer ID", INISP.CustID, "@s10", Sortable},
                                    {"Customer Name", ARC7.CustName, "@s50", Sortable},
                                    {"Template ID", INISP.TplID, "@n-14", Sortable},
                                    {"Template Description", INIST.Desc_, "@s50", Sortable},
                                    {"Date", INISP.Date_, "@d6-", Sortable}};
    for (const SpecAttribute& attribute : specAttributes()) {
        // An attribute without a caption gets no column: with the captions Gloss, none and Haze,
        // two columns follow the eight fixed ones.
        if (const std::string caption = attribute.caption(); !caption.empty())
            columns.emplace_back(caption, attribute.field, "@s100", Sortable);
    }
    return columns;
}

class SingleItemList : public SpecificationList {
public:
    // The item narrows the rows but does not lift the filter on hidden specifications, so a
    // blocked or obsolete one can be missing here too. An empty item does not list everything: it
    // asks for a blank ItemID.
    explicit SingleItemList(const std::string& item)
        : SpecificationList({"TINItemSpec2", "Access|Insert|Change|Delete|Print|Copy Item Spec"}, "Copy Item Spec",
                            Denial::Hide, INISP.ItemID == item,
                            {{"ItemID", INISP.ItemID, "@s30"},
                             {"Description", INI26.Description, "@s50"},
                             {"Customer", ARC7.CustName, "@s50"},
                             {"Composition", INISP.Comp, "@s50"},
                             {"Formula R & D", INISP.FormulaRND, "@s100"},
                             {"Roll Direction", INISP.RollDirection, "@s100"},
                             {"Size", INISP.Size_, "@s50"},
                             {"Color", INISP.Color, "@s50"},
                             {"Foreground", INISP.Foreground, "@s50"},
                             {"Background", INISP.Background, "@s50"},
                             {"JO Cylinder", INISP.JOCylinder, "@s50"},
                             {"Reg. No", INISP.RegNo, "@s50"},
                             {"Line", INISP.Line_, "@s50"},
                             ListColumn("Date", INISP.Date_, "@d6-").aligned(Alignment::Right),
                             ListColumn("Type", INISP.Type_, "@n-7").width(16),
                             {"Template", INIST.Desc_, "@s50"}},
                            {.reportId = "8001501",
                             .mode = PrintMode::Print,
                             .title = Title,
                             .documentType = "None",
                             .permissionType = "",
                             .namesUser = true},
                            Height)
    {
        govern("Print", {print}, Denial::Hide);
    }

private:
    // Static, because the base constructor takes it before this object's own members exist.
    static constexpr int Height = 4; ///< an item has one specification at most
};

} // namespace

void TINItemSpec()
{
    // The empty condition restricts nothing, which leaves only the filter set in INIT. Copying
    // takes the Insert right here, and a user without it finds the button disabled, not hidden.
    SpecificationList({"TINItemSpec"}, "Insert", Denial::Disable, {}, columnsWithNamedAttributes(),
                      {.reportId = "8001301", .mode = PrintMode::Preview, .title = Title, .documentKey = 1})
        .RUN();
}

void TINItemSpec2(const std::string& item)
{
    SingleItemList(item).RUN();
}

} // namespace korva
