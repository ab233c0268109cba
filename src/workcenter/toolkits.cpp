// The sets of tools that operations need: the list, and the forms of a toolkit and of a line.
#include "frame/form_title.h"
#include "platform/harbu.h"
#include "platform/schema/workcenter.h"
#include "workcenter/references.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// Holds two lists in one window: the toolkits of MFTK, and beside them the MFTK3 lines of the
// toolkit that is current in the first.
class ToolkitList : public ListWindow {
public:
    ToolkitList()
        : ListWindow({"TToolkit"},
                     {.title = "Toolkit",
                      .from = from(MFTK),
                      .columns = {{"Toolkit ID", MFTK.ToolKitID, "@s30"}, {"Description", MFTK.Description, "@s50"}},
                      .form = FToolkit,
                      .buttons = ButtonStyle::Icons})
    {
        layout(locator,
               Row{Stack{list, list.buttons()}, Stack{tools, Row{tools.buttons(), Buttons{selectButton, exitButton}}}});
        // The query of the second list has no condition of its own, so this link alone narrows it
        // to one toolkit, by matching MFTK3.ToolkitID to MFTK.ToolKitID.
        tools.follow(list, {MFTK3.ToolkitID}, {MFTK.ToolKitID});
        locator.share(tools);
    }

private:
    KWBSQL1 tools{{.from = from(MFTK3),
                   .columns = {{"Tool ID", MFTK3.ToolID, "@s30"}},
                   .form = FToolkitDtl,
                   .buttons = ButtonStyle::Detail,
                   .tip = "KWB SQL Browse in action..."}};
};

/// Its title tells which record it holds.
class TitledForm : public UpdateForm {
protected:
    TitledForm(const Column& naming, std::string title) : UpdateForm(naming.table(), std::move(title)), name(naming) {}

private:
    Result INIT() override
    {
        // The text is read when INIT runs, not in the constructor, so the title shows what the
        // column holds by then.
        nameRecordInTitle(*this, name.value().text());
        return ResultContinue;
    }

    // Kept by reference, so the column must outlive the form. Both forms below pass columns of the
    // shared records MFTK and MFTK3, not members of their own.
    const Column& name;
};

class ToolkitForm : public TitledForm {
public:
    ToolkitForm() : TitledForm(MFTK.Description, "Update the MF_ToolKit File")
    {
        layout(Tabs{Tab{"General", Form{id, description}}}, Buttons{ok, cancel});
    }

private:
    Entry id{"Toolkit ID:", MFTK.ToolKitID, "@s30", Required};
    Entry description{"Description:", MFTK.Description, "@s50"};
};

class ToolLineForm : public TitledForm {
public:
    ToolLineForm() : TitledForm(MFTK3.ToolkitID, "Update the MF_ToolKitDtl File")
    {
        layout(Tabs{Tab{"General", Form{toolkit, tool}}}, Buttons{ok, cancel});
        if (!editing())
            leaveUndescribed({&tool});
    }

private:
    // The toolkit entry is disabled, so nobody can type the ID of the toolkit that a new line
    // belongs to. It comes from MFTK, which must therefore hold the right toolkit when this form
    // opens.
    void PRIMEFIELDS() override { MFTK3.ToolkitID = MFTK.ToolKitID; }

    Entry toolkit{"Toolkit ID:", MFTK3.ToolkitID, "@s30", Disabled};
    // A tool ID that MFTL1 does not know is cleared, and as the field is required, the line cannot
    // then be left without a tool.
    Reference tool{"Tool ID:", MFTK3.ToolID, MFTL1.ToolID, MFTL1.Description, SelectTool, ClearWhenUnknown, Required};
};

} // namespace

void TToolkit()
{
    ToolkitList().RUN();
}

void FToolkit()
{
    ToolkitForm().actsFor({{"TToolkit"}}).RUN();
}

void FToolkitDtl()
{
    ToolLineForm().actsFor({{"TToolkit"}, "", "", ""}).RUN();
}

} // namespace korva
