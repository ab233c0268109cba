// The values that the four extra fields of production details can take.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/schema/production.h"

namespace korva {

namespace {

// One list serves all four extra fields; the table, the caption field and the form to open are
// handed in.
class ValueList : public ListWindow {
public:
    ValueList(const ExtraFieldTable& values, const Field<std::string>& fieldCaption, Procedure form)
        : ListWindow({.title = "MF Detail Extra Fields",
                      .from = from(values),
                      .columns = {ListColumn{"ID", values.ID, "@s80", Sortable}.width(25),
                                  {"Description", values.Description, "@s255", Sortable}},
                      .form = std::move(form)}),
          caption(fieldCaption)
    {
        layout(locator, list, buttonBar());
    }

private:
    Result INIT() override
    {
        // The title comes from the setup row with key 1. Without that row the general title given
        // to the constructor stays.
        if (const std::optional<Record> setup = findRow(VQSMF, {1}))
            setTitle((*setup)[caption]);
        return ResultContinue;
    }

    // Used to look up a value in a VQSMF record, so it must be a field of that table. Being a
    // reference, it must also outlive the window.
    const Field<std::string>& caption;
};

class ValueForm : public UpdateForm {
public:
    explicit ValueForm(const ExtraFieldTable& values)
        : UpdateForm(values, "Form MF Detail Extra Fields"),
          id("ID:", values.ID, "@s80"),
          description("Description:", values.Description)
    {
        layout(Tabs{Tab{"General", Form{id, description}}}, Buttons{ok, cancel});
        setHistoryKey(CtrlH);
        ok.setCaption("&OK");
        ok.setTip("Accept data and close the window");
        cancel.setCaption("&Cancel");
        cancel.setTip("Cancel operation");
    }

private:
    Entry id;
    TextBox description;
};

} // namespace

// The list and the form that it opens name their table separately, so both functions of a pair
// must use the same one. The first table, VQDMF, has no digit.
void TVQDetailMF1Master()
{
    ValueList(VQDMF, VQSMF.DetailMFCaption1, UpdateVQDetailMF1).RUN();
}

void UpdateVQDetailMF1()
{
    ValueForm(VQDMF).RUN();
}

void TVQDetailMF2Master()
{
    ValueList(VQDMF2, VQSMF.DetailMFCaption2, UpdateVQDetailMF2).RUN();
}

void UpdateVQDetailMF2()
{
    ValueForm(VQDMF2).RUN();
}

// The form is passed as a procedure and not called here, so none is built until the list runs it.
void TVQDetailMF3Master()
{
    ValueList(VQDMF3, VQSMF.DetailMFCaption3, UpdateVQDetailMF3).RUN();
}

void UpdateVQDetailMF3()
{
    ValueForm(VQDMF3).RUN();
}

void TVQDetailMF4Master()
{
    ValueList(VQDMF4, VQSMF.DetailMFCaption4, UpdateVQDetailMF4).RUN();
}

void UpdateVQDetailMF4()
{
    ValueForm(VQDMF4).RUN();
}

} // namespace korva
