#include "frame/renumbering.h"

#include "frame/document_approval.h"
#include "frame/list_rights.h"
#include "platform/harbu.h"
#include "platform/rights/users.h"
#include "platform/runtime/text.h"

namespace korva {

namespace {

/// As the list offers Change No, but read now: level 3 may, and so may the group CHANGENO unless it is restricted.
bool mayRenumberNow(DocumentKind kind)
{
    const Security& rights = listRightsOf(kind);
    const auto user = findUser(GLO.CURRENTLOGIN());
    if (!user || !ds_StillSignedIn()) {
        ds_SecwinMessage(SignInWithdrawn);
        return false;
    }
    const std::uint32_t mask = ds_Allowed(rights);
    const bool may = user->level == TopAccessLevel
                     || ((mask & rights.bitOf("Access")) && !(mask & rights.bitOf("Restrict ChangeNo"))
                         && upperCase(user->group) == "CHANGENO");
    if (!may)
        ds_SecwinMessage(AccessRestricted);
    return may;
}

class RenumberingDialog : public Dialog {
public:
    explicit RenumberingDialog(const Renumbering& renumbering) : Dialog(renumbering.title), texts(renumbering)
    {
        layout(Group{"Old", Form{present}}, Form{wanted}, Buttons{ok, cancel});
        present.setWidth(20);
    }

private:
    Result INIT() override { return mayRenumberNow(texts.kind) ? ResultContinue : ResultRefused; }

    Result TAKECOMPLETED() override
    {
        if (!mayRenumberNow(texts.kind) || !RereadRow(tables.header))
            return ResultEventDone;
        // Cut first, so that the number tested is the one stored.
        const Value number = Value(typed).storedAs(tables.number.type());
        if (from(tables.header).where(tables.number == number).any()) {
            message(texts.whenTaken, "Warning!", texts.icon);
            return ResultEventDone;
        }
        const Document document = Document::of(texts.kind, tables.header.buffer().current);
        KeepRecord before(tables.header);
        tables.number = number;
        bool locked = false;
        const bool stored = RunPassThroughSql([&] {
                                atomically([&] {
                                    // The list offered it unlocked, but someone may have approved or voided it since.
                                    locked = isLockedOnceHeld(document, Lock::Keys);
                                    if (!locked)
                                        UpdateRow(tables.header);
                                });
                            }).succeeded;
        if (locked)
            LibraryErrors().REPORT(DocumentLocked());
        if (!stored || locked) {
            finish(ResponseCancelled);
            return ResultContinue;
        }
        before.dismiss();
        return Dialog::TAKECOMPLETED();
    }

    const Renumbering& texts;
    const DocumentTables& tables = tablesOf(texts.kind);
    std::string typed;
    Text present{texts.oldPrompt, tables.number, "@s50"};
    Entry wanted{texts.newPrompt, typed, "@s16", Required};
};

} // namespace

void runRenumbering(const Renumbering& renumbering, Caller procedure)
{
    if (!refusedWhileClaimed(Document::of(renumbering.kind, tablesOf(renumbering.kind).header.buffer().current)))
        RenumberingDialog(renumbering).RUN(procedure);
}

} // namespace korva
