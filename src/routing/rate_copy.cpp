// The window for copying rate versions. There is no rule for such a copy, so it carries none out.
#include "platform/harbu.h"
#include "platform/schema/costcode.h"
#include "routing/validity.h"
#include "routing/windows.h"

namespace korva {

namespace {

class RateCopy : public Dialog {
public:
    explicit RateCopy(std::string costCode) : Dialog("Copy Rate Version"), code(std::move(costCode))
    {
        // The source version is shown but cannot be entered; only the destination takes input.
        layout(Row{source.group("Source", "Old", ReadOnly | Skip), destination.group("Destination", "New", Normal)},
               everyCode, overwrite, Buttons{ok, cancel});
        // The question of overwriting is shown only while the copy is meant for every cost code.
        overwrite.hideWhen([this] { return !appliesToAll; });
        ok.setCaption("&OK");
        cancel.setCaption("&Cancel");
    }

private:
    struct Version {
        int number = 0;
        Validity days;

        // The entries are bound to this object's own fields, so the version has to live as long as
        // the window that shows them.
        [[nodiscard]] Group group(std::string caption, const std::string& age, States states)
        {
            return Group{std::move(caption), Form{Entry{age + " Version:", number, "@n-14", states},
                                                  Entry{age + " From Date:", days.first, "@d6-", states},
                                                  Entry{age + " To Date:", days.last, "@d6-", states}}};
        }
    };

    Result INIT() override
    {
        // The code arrives as text and is converted to the column's type before it serves as a
        // key. If no such cost code exists, the title stays as it is.
        if (const std::optional<Record> row = findRow(MFCC, {Value(code).storedAs(MFCC.CostID.type())}))
            setTitle(title() + " from Cost Code " + (*row)[MFCC.CostID] + " (" + (*row)[MFCC.Description] + ')');
        return ResultContinue;
    }

    // Accepting calls neither finish nor the base class, so the entered values go nowhere.
    Result TAKECOMPLETED() override { return ResultEventDone; }

    std::string code;
    Version source;
    Version destination;
    bool appliesToAll = false;
    bool overwrites = false;
    // Both boxes write to the flags declared just above them, which therefore come first.
    CheckBox everyCode{"Apply to All Cost Code", appliesToAll};
    CheckBox overwrite{"Overwrite Existing Rate Version", overwrites};
};

} // namespace

void PreCopyRateVesion(const std::string& costCode)
{
    RateCopy(costCode).RUN();
}

} // namespace korva
