// The templates from which specifications get their lines: the list, and the forms of a template and of a line.
#include "frame/master_detail_list.h"
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/itemspec.h"

namespace korva {

namespace {

Browse templateLines()
{
    return {.from = from(INISTD),
            .columns = {{"CA", INISTD.UseAnalyzed, Icon::Yes},
                        {"IS", INISTD.UseIS, Icon::Yes},
                        ListColumn("No", INISTD.No_, "@s10").width(5),
                        {"Label 1", INISTD.Label1, "@s100"},
                        ListColumn("Unit", INISTD.Unit, "@s30").width(9),
                        ListColumn("Inspection Method", INISTD.InspectionMtd, "@s100").width(14),
                        ListColumn("InspectionTool", INISTD.InspectionTool, "@s100").width(16),
                        {"Standard", INISTD.InspectionStd, "@s100"},
                        {"Header", INISTD.UseHD, "@n-7"}},
            .form = FINItemSpecTplDtl,
            .buttons = ButtonStyle::Detail,
            .tip = "KWB SQL Browse in action..."};
}

// Shows the templates with the lines of the current one beside them. templateLines() has no
// condition of its own; it is INISTD.TplID, the last argument, that ties the lines to their
// template.
class TemplateList : public MasterDetailList {
public:
    TemplateList()
        : MasterDetailList("TINItemSpecTpl",
                           {.title = "Item Specification Template",
                            .from = from(INIST),
                            .columns = {{"Template ID", INIST.TplID, "@n-14"}, {"Description", INIST.Desc_, "@s50"}},
                            .form = FINItemSpecTpl,
                            .buttons = ButtonStyle::Icons},
                           templateLines(), INISTD.TplID)
    {
        layout(locator, Row{Stack{Caption{"Template"}, list, list.buttons(copy)},
                            Stack{Caption{"Detail"}, lines, lineButtons()}});
        notifySuite(Notice::Count);
        locator.share(lines);
        // A copy inserts; where it overwrites, the copy asks for the right to change as well.
        govern("Insert", {copy});
        copy.disableWhen([this] { return list.empty(); });
        copy.onAccepted([this] { copyTemplate(); });
    }

private:
    // The fetch fills INIST before its TplID is read, and when it fails nothing is copied or
    // refreshed.
    void copyTemplate()
    {
        if (!list.fetchCurrent())
            return;
        // The ID is taken by value before FCopyTemplate starts, so the source stays the same even
        // if INIST moves to another record meanwhile. The RESET after it brings the result into
        // the list.
        callActing([source = INIST.TplID()] { FCopyTemplate(source); }, recordsOf("TINItemSpecTpl"));
        RESET();
    }

    Button copy{"Copy Template", Icon::Copy};
};

class TemplateForm : public UpdateForm {
public:
    TemplateForm() : UpdateForm(INIST, "Update the INItemSpecTpl File")
    {
        layout(Tabs{Tab{"General", Form{id, description}}}, Buttons{ok, cancel});
    }

private:
    Entry id{"Template ID:", INIST.TplID, "@n-14"};
    Entry description{"Description:", INIST.Desc_, "@s50"};
};

class TemplateLineForm : public UpdateForm {
public:
    TemplateLineForm() : UpdateForm(INISTD, "Update the INItemSpecTplDtl File")
    {
        layout(Tabs{Tab{"General",
                        Form{kind, number, label1, label2, unit, method, tool, standard, onCertificate, onSheet}}},
               Buttons{ok, cancel});
        withoutHistory({kind});
        // An unfillable header takes no unit, method, tool or standard, so these four are closed
        // for it, while number and labels stay open for all three kinds. The condition is a
        // function and not a value, because the kind can change while the form is open.
        setWhen({unit, method, tool, standard}, Disabled,
                [] { return INISTD.UseHD.as<LineKind>() == LineKind::UnfillableHeader; });
    }

private:
    // A new line has to carry the ID of its template, or it would not show among that template's
    // lines. This relies on INIST still holding the template chosen in the list when the form
    // opens.
    void PRIMEFIELDS() override
    {
        INISTD.TplID = INIST.TplID;
        // Starting as a fillable header leaves unit, method, tool and standard open, as only
        // UnfillableHeader closes them.
        INISTD.UseHD = LineKind::FillableHeader;
    }

    Option kind{"",
                INISTD.UseHD,
                {{"Fillable Header", LineKind::FillableHeader},
                 {"UnFillable Header", LineKind::UnfillableHeader},
                 {"Fillable Detail", LineKind::FillableDetail}}};
    Entry number{"No :", INISTD.No_, "@s10", Required};
    Entry label1{"Label1:", INISTD.Label1, "@s100"};
    Entry label2{"Label2:", INISTD.Label2, "@s100"};
    Entry unit{"Unit:", INISTD.Unit, "@s30"};
    Entry method{"Inspection Method:", INISTD.InspectionMtd, "@s100"};
    Entry tool{"Inspection Tool:", INISTD.InspectionTool, "@s100"};
    Entry standard{"Standard:", INISTD.InspectionStd, "@s100"};
    CheckBox onCertificate{"Use for certificate of analysis", INISTD.UseAnalyzed};
    CheckBox onSheet{"Use for inspection sheet", INISTD.UseIS};
};

} // namespace

void TINItemSpecTpl()
{
    TemplateList().RUN();
}

void FINItemSpecTpl()
{
    TemplateForm().actsFor(recordsOf("TINItemSpecTpl")).RUN();
}

void FINItemSpecTplDtl()
{
    // Both forms act under the name of their list, the template through recordsOf and the line
    // through linesOf. If that name changes, TemplateList, copyTemplate and both forms have to
    // change together.
    TemplateLineForm().actsFor(linesOf("TINItemSpecTpl")).RUN();
}

} // namespace korva
