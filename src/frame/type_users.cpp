// Registering the logins that may use a transaction type: one at a time, or all those of another type.
#include "platform/routines/type_users.h"

#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/rights.h"
#include "platform/schema/production.h"

namespace korva {

namespace {

/// Its members are not offered.
constexpr std::string_view UnlistedGroup = "-1";

// Edits one MFTU row. The type is not among the fields; the person chooses only the login.
class TypeUserForm : public UpdateForm {
public:
    TypeUserForm() : UpdateForm(MFTU, "Transaction type users")
    {
        layout(Form{login, fullName}, Buttons{ok, cancel});
        login.setWidth(MFTU.LoginID.type().size);
        fullName.setTip("Full Name");
        login.onAccepted([this] { showName(); });
    }

private:
    // A new row takes its type from MFTT, so the caller must have the wanted type there before the
    // form runs.
    void PRIMEFIELDS() override { MFTU.TrType = MFTT.TrType; }

    Result INIT() override
    {
        std::vector<Item> logins;
        for (const User& user : ds_UsersEx()) {
            if (user.group != UnlistedGroup)
                logins.push_back({user.login, user.login});
        }
        // A login that the suite no longer knows can still be seen when its row is changed or deleted.
        if (!inserting() && !findUser(MFTU.LoginID()))
            logins.push_back({MFTU.LoginID(), MFTU.LoginID()});
        login.setItems(std::move(logins));
        // A new row has no login chosen yet, so its name waits for login.onAccepted.
        if (changing())
            showName();
        return ResultContinue;
    }

    void showName()
    {
        if (const std::optional<User> user = findUser(MFTU.LoginID()))
            FULLNAME = user->name;
    }

    // Fields are constructed in the order they are declared, so FULLNAME must stand before
    // fullName, which is built on it.
    std::string FULLNAME;
    DropList login{"Login ID:", MFTU.LoginID};
    Text fullName{FULLNAME, "@s40"};
};

class CopyUsersDialog : public Dialog {
public:
    // The type is put into the form that the TrType column stores, so that the target's filter
    // compares like with like.
    explicit CopyUsersDialog(std::string_view sourceType)
        : Dialog("Copy Transaction Type Users"), FromID(Value(sourceType).storedAs(MFTT.TrType.type()).text())
    {
        layout(Form{source, target}, Buttons{ok, cancel});
    }

private:
    Result TAKECOMPLETED() override
    {
        // A copy that failed closes the dialog too, but as cancelled, so the caller does not take
        // it for done.
        const bool copied = RunPassThroughSql([this] { DBA::MFCopyMFTrTypeUsers(FromID, ToID); }).succeeded;
        finish(copied ? ResponseCompleted : ResponseCancelled);
        return ResultContinue;
    }

    std::string FromID;
    std::string ToID;
    Text source{"Copy from:", FromID, "@s5"};
    // The filter leaves out the source, as a type cannot be copied to itself.
    FILEDROPCLASS target{"To ID:", ToID, [this] { return from(MFTT).where(MFTT.TrType != FromID); }, MFTT.TrType,
                         MFTT.TrType};
};

} // namespace

void FTMFTRTypeUsers()
{
    TypeUserForm().actsFor(asChangeOf({"TMFTRType"})).RUN();
}

void CopyUserMF(const std::string& sourceType)
{
    CopyUsersDialog(sourceType).actsFor(asChangeOf({"TMFTRType"})).RUN();
}

} // namespace korva
