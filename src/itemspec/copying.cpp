// Copying a template to another number, and a specification to another item.
#include "frame/master_detail_list.h"
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/routines/item_specifications.h"
#include "platform/schema/items.h"
#include "platform/schema/itemspec.h"

namespace korva {

namespace {

// Holds what both copy dialogs share: the question before overwriting, and the report and closing
// after the copy. A derived class makes its checks in TAKECOMPLETED and then hands the database
// call to copyAndClose.
class CopyDialog : public Dialog {
protected:
    /// `copied` is what the messages call the thing that is copied.
    CopyDialog(std::string title, std::string copied) : Dialog(std::move(title)), subject(std::move(copied)) {}

    [[nodiscard]] bool mayOverwrite(const std::string& question) const
    {
        // Anything but an explicit Yes counts as a refusal.
        return ask(question, subject, Icon::Question, {Answer::Yes, Answer::No}, Answer::No) == Answer::Yes;
    }

    /// Tells how it went, and closes either way.
    Result copyAndClose(const std::function<void()>& copy)
    {
        // Only a DatabaseError is reported here, and the dialog then ends as cancelled. Any other
        // exception passes on to the caller.
        try {
            copy();
        } catch (const DatabaseError& failure) {
            message(failure.what(), "", Icon::None);
            finish(ResponseCancelled);
            return ResultContinue;
        }
        message(subject + " is copied successfully", subject, Icon::Information);
        // The base class is named on purpose: an unqualified call would reach the derived
        // override, which has just called this method, and start the copy again.
        return Dialog::TAKECOMPLETED();
    }

    const std::string subject;
};

// Copies a template under another number. INIT proposes the next number, which the user may type
// over. A number already in use is overwritten only with the right to change and after a Yes.
class TemplateCopy : public CopyDialog {
public:
    explicit TemplateCopy(int sourceId) : CopyDialog("Copy Template", "Item Specification Template"), source(sourceId)
    {
        layout(Group{"", Form{sourceEntry, targetEntry}}, Buttons{ok, cancel});
    }

private:
    Result INIT() override
    {
        target = RunPassThroughSql([] { return nextNumber(INIST.TplID); }).value;
        setTitle("Copy Template (" + from(INIST).where(INIST.TplID == source).value(INIST.Desc_) + ")");
        return ResultContinue;
    }

    Result TAKECOMPLETED() override
    {
        const bool taken = findRow(INIST, {target}).has_value();
        // The right is checked before the question, so that a user without it is not asked about
        // an overwrite he may not make.
        if (taken && !mayNow(&ActingRights::change))
            return ResultEventDone;
        if (taken
            && !mayOverwrite("Template ID \"" + std::to_string(target)
                             + "\" already exist.|Do you want to overwrite ?"))
            return targetEntry.select();
        // The procedure is also told whether the target exists already, as found above.
        return copyAndClose([&] { DBA::IN_CopyItemSpecTpl(source, target, taken); });
    }

    // Both numbers are declared before the entries that use them, since members are initialised in
    // the order of their declaration.
    int source;
    int target = 0;
    Entry sourceEntry{"From Template ID:", source, "@n-14", Disabled};
    Entry targetEntry{"To Template ID:", target, "@n-14"};
};

// Copies a specification to another item. Unlike a template number, the target must already exist,
// as an item, and must differ from the source.
class SpecificationCopy : public CopyDialog {
public:
    explicit SpecificationCopy(std::string sourceItem)
        : CopyDialog("Copy Item Specification", "Item Specification"), source(std::move(sourceItem))
    {
        layout(Form{Row{Text{"From Item ID :", source, "@s30"}, sourceDescription}, targetEntry}, Buttons{ok, cancel});
        sourceDescription.setTip("From Item ID Description");
        sourceDescription.setWidth(36);
        targetEntry.where([] { return isClear(INI26.Blocked); });
    }

private:
    Result INIT() override
    {
        // sourceDescription shows this text, so it is read before the user starts to work in the
        // dialog.
        sourceName = from(INI26).where(INI26.ItemID == source).value(INI26.Description);
        return ResultContinue;
    }

    Result TAKECOMPLETED() override
    {
        // Without this test a source that has a specification would count as a taken target, and
        // the user would be asked to overwrite it with itself.
        if (target == source) {
            message("Cannot copy Item Specification onto itself", "Warning", Icon::Warning);
            return targetEntry.clearAndSelect();
        }
        if (!findRow(INI26, {target})) {
            message("Item ID " + target + " is not found in master item", subject, Icon::Warning);
            return targetEntry.clearAndSelect();
        }
        // The item itself is known by now; this asks whether it already has a specification that
        // the copy would replace.
        const bool taken = findRow(INISP, {target}).has_value();
        if (taken && !mayNow(&ActingRights::change))
            return ResultEventDone;
        if (taken
            && !mayOverwrite("Item Specification for \"" + target + "\" already exist.|Do you want to overwrite?"))
            return targetEntry.select();
        return copyAndClose([&] { DBA::MF_CopyINItemSpec(source, target, taken); });
    }

    std::string source;
    std::string sourceName;
    std::string target;
    Text sourceDescription{sourceName, "@s250"};
    Reference targetEntry{"To Item ID :", target, INI26.ItemID, INI26.Description, SelectINVItem, ClearWhenUnknown};
};

} // namespace

void FCopyTemplate(int source)
{
    TemplateCopy(source).actsFor(recordsOf("TINItemSpecTpl")).RUN();
}

void FCopyINItemSpec(const std::string& sourceItem)
{
    SpecificationCopy(sourceItem).actsFor({{"TINItemSpec"}}).RUN();
}

} // namespace korva
