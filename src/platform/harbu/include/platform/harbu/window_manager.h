// The controller that every window of the library derives from: request and response, access rights, and the lists.
#pragma once

#include "platform/harbu/request.h"
#include "platform/rights/access.h"
#include "platform/runtime/window.h"

#include <source_location>

namespace korva {

class KWBSQL1;

/// What a missing right does to the controls it governs.
enum class Denial { Disable, Hide, MakeReadOnly };

/// The rights under which a form or utility writes: those of the list whose action it carries out. Each names one right
/// or several separated by "|", all needed; an empty one asks for Access only.
struct ActingRights {
    Security security;
    std::string_view insert = "Insert"; ///< also what the OK of a utility that creates needs
    std::string_view change = "Change"; ///< also what a copy needs that overwrites
    std::string_view remove = "Delete";
};

/// Under which the lines of a record are written by a form opened by itself: as a change of the record.
[[nodiscard]] constexpr ActingRights asChangeOf(const Security& record)
{
    return {record, "Change", "Change", "Change"};
}

/// What a list tells the suite when it opens and closes.
enum class Notice { None, Count, CountAndAccess };

/// The constructor lays the window out and gives the controls their rules; it asks nothing of the database, since
/// the user's right to the window is tested after it. Set-up that needs data belongs in INIT.
class WINDOWMANAGER : public Window {
public:
    /// Runs the window and answers in GLOBALRESPONSE. The calling function gives it its procedure name.
    void RUN(std::source_location procedure = std::source_location::current());

    [[nodiscard]] Request request() const { return request_; }

    /// The rights of its list, which a form or utility opened by itself checks when it opens and before it writes, as
    /// the list checks them; called by a list, it takes the list's instead. For the procedure that runs it.
    WINDOWMANAGER& actsFor(const ActingRights& rights)
    {
        declaredActing_ = rights;
        return *this;
    }

    /// Runs another window and tells whether it completed.
    virtual bool call(const Procedure& procedure, Request request = RequestNone);
    /// Runs a form or utility that writes under those rights, whatever it names itself.
    bool callActing(const Procedure& procedure, const ActingRights& rights, Request request = RequestNone);
    /// How a list calls its form: under the rights that govern the list's buttons, else under those of this window.
    bool callForm(const KWBSQL1& list, const Procedure& form, Request request);
    /// As callLookup.
    [[nodiscard]] virtual std::optional<Value> lookUp(const Procedure& lookup, const Column& key, const Value& start);

    /// Reloads every list, each keeping its current row.
    void RESET();
    /// Closes the window with that answer when the current event has been handled.
    void finish(Response response);

    /// The list that last had the focus, at first the first; null without lists.
    [[nodiscard]] KWBSQL1* activeList() const { return activeList_; }

protected:
    /// Takes the request from GLOBALREQUEST.
    explicit WINDOWMANAGER(std::string title);

    void setRequest(Request request) { request_ = request; }
    [[nodiscard]] Response response() const { return response_; }

    /// Without the Access right the window then does not open. Rights are read again on every gain of focus, and by
    /// every press of a button that they govern, which they refuse with "Access restricted." when taken away.
    void guard(const Security& security);
    void rereadRightsOnEveryEvent() { rereadsRights_ = true; }
    /// Of a guarded window.
    [[nodiscard]] const Security& security() const { return *security_; }
    /// The controls are denied while the right is missing, whatever the window's own rules say.
    void govern(std::string_view right, const Controls& controls, Denial denial = Denial::Disable);
    [[nodiscard]] bool granted(std::string_view right) const { return RightsMask & security_->bitOf(right); }
    /// Whether the user was of the top access level when the rights were last read.
    [[nodiscard]] bool atTopLevel() const { return topLevel_; }

    /// Before a write that the window's own rights do not cover, such as a copy that overwrites: whether the user may
    /// now do that under the rights it acts for. Shows why not.
    [[nodiscard]] bool mayNow(std::string_view ActingRights::*right) const;
    /// Before any write of an OK: the user still signs in and holds the right of the request the window opened with.
    [[nodiscard]] bool mayWrite() const;

    void notifySuite(Notice notice) { notice_ = notice; }

    /// The window's own set-up, before its lists load. Anything but ResultContinue keeps it from opening.
    virtual Result INIT() { return ResultContinue; }
    /// Once, with the lists loaded, just before the window shows.
    virtual void OPEN() {}
    /// The window is closing, whichever way; `response` tells how. ResultEventDone keeps it open.
    virtual Result TAKECLOSEEVENT() { return ResultContinue; }
    /// The window has closed, or was kept from opening by INIT or its record's preparation.
    virtual void KILL() {}

    // For the kinds of window that the frame derives from this one.
    virtual Result prepareRecord() { return ResultContinue; }
    virtual void releaseRecord() {}
    Result takeEvent(const Event& event) override;
    bool takeKey(int key) override;
    [[nodiscard]] const std::vector<KWBSQL1*>& lists() const { return lists_; }
    [[nodiscard]] const std::string& procedureName() const { return procedureName_; }

private:
    friend class KWBSQL1;

    Result prepare() final;
    void report(const std::exception& failure) final;
    [[nodiscard]] bool isInterruption(const std::exception& failure) const final;
    void ReadRights();
    [[nodiscard]] bool mayPress(const Control& control);
    [[nodiscard]] std::string_view governingRight(const Control& control) const;
    void notify(bool opened);

    std::string procedureName_;
    Request request_;
    Response response_ = ResponseCancelled;
    bool admitted_ = false;

    std::optional<Security> security_;
    std::uint32_t RightsMask = 0;
    bool topLevel_ = false;
    bool rereadsRights_ = false;
    std::vector<std::pair<const Control*, std::string>> governed_;

    struct Handed {
        std::optional<ActingRights> rights; ///< none from a list that checks none
    };
    std::optional<Handed> handed_;
    std::optional<ActingRights> declaredActing_;
    std::optional<ActingRights> acting_;
    std::string_view openingRight_;

    Notice notice_ = Notice::None;
    std::vector<KWBSQL1*> lists_;
    KWBSQL1* activeList_ = nullptr;
};

} // namespace korva
