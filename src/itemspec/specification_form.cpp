// The specification of an item. Choosing its template stores the header at once, so that the lines can be made.
#include "itemspec/attributes.h"
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/routines/item_specifications.h"
#include "platform/runtime/display.h"
#include "platform/schema/items.h"
#include "platform/schema/itemspec.h"
#include "platform/schema/partners.h"

#include <deque>

namespace korva {

namespace {

// Edits the header of a specification and, once that is stored, its lines. For a new one, a type
// and an item make the form ready, which opens the template and OK. Accepting a template then
// stores the header and has the database make the lines, after which the form carries on as a
// change. The fields ready and appliedTemplate carry the state from step to step.
class SpecificationForm : public UpdateForm {
public:
    SpecificationForm() : UpdateForm(INISP, "Update the INItemSpec File")
    {
        layout(Tabs{Tab{"General", Form{item, type, customer, specTemplate, Row{date, blocked, obsolete}},
                        attributeColumns()},
                    Tab{"Remarks", Form{remarks}}},
               lines, lastLine());
        guard({"FINItemSpec"});
        govern("Insert", {lines.insertButton});
        govern("Change", {lines.changeButton});
        govern("Delete", {lines.deleteButton});
        withoutHistory({type});

        // The lines are found by their item, so the item is fixed as soon as the specification is
        // no longer new.
        item.setWhen(ReadOnly | Skip, [this] { return !inserting(); });
        item.where([] { return isClear(INI26.Blocked); });
        // Runs before the item is accepted, and so before applyTemplate could store a second
        // specification for it.
        item.beforeAccepted([this] { return refuseSecondSpecification(); });
        // The template is applied from here too, to pick up one that was chosen while the item was
        // blank.
        item.onAccepted([this] {
            noteReadiness();
            applyTemplate();
        });
        type.onAccepted([this] {
            showCustomerByType();
            noteReadiness();
        });
        setWhen({specTemplate, ok}, Disabled, [this] { return !ready; });
        // Only a specification that is being edited has its item, customer and template described.
        for (Reference* named : {&item, &customer, &specTemplate})
            named->within([this] { return editing() ? Condition() : Condition::never(); });
        specTemplate.onAccepted([this] { return takeTemplate(); });

        // Until the header is stored, lines of that item would be those of someone else's specification.
        lines.filterBy([this] { return stored() ? INISPD.ItemID == INISP.ItemID() : Condition::never(); });
        // The item is copied into the lambda while still in this thread. Read inside the new
        // thread, the buffer could already hold another record.
        history.onAccepted([] { startWindowThread([itemId = INISP.ItemID()] { BrowseINItemSpecHist(itemId); }); });
    }

private:
    [[nodiscard]] Row attributeColumns()
    {
        constexpr int PerColumn = 6;
        Form left;
        Form right;
        for (const SpecAttribute& attribute : specAttributes()) {
            // The picture follows the size of the column: a column of 50 gets @s50, so no more can
            // be typed than it holds.
            const std::string picture = "@s" + std::to_string(attribute.field.type().size);
            Entry& entry = attributes.emplace_back("Label " + std::to_string(attribute.number) + ':', attribute.field,
                                                   Picture(picture));
            entry.setWidth(34);
            (attribute.number <= PerColumn ? left : right).add(entry);
        }
        return Row{std::move(left), std::move(right)};
    }

    [[nodiscard]] Buttons lastLine()
    {
        // The history button joins those of the lines, and OK and Cancel end the same bar.
        Buttons bar = lines.buttons(history);
        bar.add(ok, cancel);
        return bar;
    }

    void PRIMEFIELDS() override
    {
        // A new specification starts with the lowest TypeID in MFINST.
        INISP.Type_ = RunPassThroughSql([] { return from(MFINST).min(MFINST.TypeID); }).value;
    }

    Result INIT() override
    {
        for (const SpecAttribute& attribute : specAttributes()) {
            // The constructor added the entries in the order of specAttributes, so attribute 1 is
            // at index 0 and attribute 12 at index 11. This holds only while the numbers run from
            // 1 without a gap.
            Entry& entry = attributes[attribute.number - 1];
            if (const std::string caption = attribute.caption(); caption.empty())
                entry.hide();
            else
                entry.setCaption(caption);
        }
        // The lines of a stored specification are already there, so passing through the template
        // field must not make them again.
        appliedTemplate = INISP.TplID();
        showCustomerByType();
        return ResultContinue;
    }

    void showCustomerByType()
    {
        // The customer is shown only for a type in the group of finished goods, hence the call at
        // the start and after each change of type.
        customer.show(
            from(MFINST).where(MFINST.TypeID == INISP.Type_() && MFINST.Group_ == SpecTypeGroup::FinishedGoods).any());
    }

    // Only ever switches on. Once a type and an item have both been there, clearing one of them
    // does not disable the template and OK again.
    void noteReadiness() { ready = ready || (!INISP.Type_.isBlank() && !item.blank()); }

    Result refuseSecondSpecification()
    {
        // Only a new specification is tested, since a stored one would find itself.
        if (!inserting() || item.blank() || !findRow(INISP, {INISP.ItemID()}))
            return ResultContinue;
        message("Item Specification for " + INISP.ItemID() + " is already exist.", "Warning", Icon::Warning);
        return item.clearAndSelect();
    }

    Result takeTemplate()
    {
        // An applied template can be replaced but not removed: going from 5 to 7 is accepted,
        // while clearing the 5 leads back to the field.
        if (specTemplate.blank() && appliedTemplate != 0)
            return specTemplate.select();
        applyTemplate();
        return ResultContinue;
    }

    /// Header and lines are stored together or not at all. A template without an item waits for that.
    void applyTemplate()
    {
        // Taking the template that was applied last does nothing, so accepting the field again
        // leaves edited lines alone.
        if (!editing() || item.blank() || INISP.TplID() == appliedTemplate)
            return;
        inTransaction([this] {
            storeRecord();
            DBA::IN_InsItemSpecFromTpl(INISP.ItemID(), INISP.TplID());
        });
        // Noted only after the transaction has gone through. If it were set earlier, a failed
        // attempt would make the same template look applied, and choosing it again would do
        // nothing.
        appliedTemplate = INISP.TplID();
        setRequest(RequestChange);
        lines.RESET();
    }

    bool ready = !inserting(); ///< a new specification has had both a type and an item
    // The template that the present lines were made from, or 0 while there is none.
    int appliedTemplate = 0;

    Reference item{"Item ID:",    INISP.ItemID,     INI26.ItemID, INI26.Description,
                   SelectINVItem, ClearWhenUnknown, Required};
    FILEDROPCLASS type{"Type:", INISP.Type_, [] { return from(MFINST); }, MFINST.Description, MFINST.TypeID};
    Reference customer{"Customer ID:", INISP.CustID, ARC7.CustID, ARC7.CustName, SelectCustomers, ClearWhenUnknown};
    Reference specTemplate{"Template ID:",      INISP.TplID,      INIST.TplID, INIST.Desc_,
                           SelectINItemSpecTpl, ClearWhenUnknown, Required};
    Entry date{"Note (Date):", INISP.Date_, "@d6-"};
    CheckBox blocked{"Blocked", INISP.Blocked};
    CheckBox obsolete{"Obsolete", INISP.Obsolete};
    // A deque leaves its elements in place when more are appended. A vector could move entries
    // that the layout has already been given.
    std::deque<Entry> attributes;
    TextBox remarks{"Remarks:", INISP.Remarks, Normal, 8};

    KWBSQL1 lines{{.from = from(INISPD),
                   .columns = {ListColumn("No", INISPD.No_, "@s10").width(5),
                               {"Testing Item", INISPD.Label1, "@s100"},
                               {"Testing Item 2", INISPD.Label2, "@s100"},
                               ListColumn("Unit", INISPD.Unit, "@s30").width(9),
                               {"Inspection Method", INISPD.InspectionMtd, "@s100"},
                               {"Inspection Tool", INISPD.InspectionTool, "@s100"},
                               {"Inspection Standard", INISPD.InspectionStd, "@s100"},
                               ListColumn("Seq", INISPD.Seq, "@n-14").width(4)},
                   .form = [] { FINItemSpecDtl(INISPD.UseHD()); },
                   .buttons = ButtonStyle::Detail,
                   .lines = 8,
                   .tip = "KWB SQL Browse in action..."}};
    Button history{"History", Icon::History};
};

} // namespace

void FINItemSpec()
{
    SpecificationForm().actsFor({{"TINItemSpec"}}).RUN();
}

} // namespace korva
