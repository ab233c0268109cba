/*
 * Carries a window from its call to its response: RUN names the procedure, prepare checks rights
 * and joins the lists, takeEvent handles what happens while it is open, and RUN then cleans up and
 * publishes the response. Rights come in two ways: a guarded window reads its own through
 * security_, and one that acts for its caller takes them from a slot of the thread that the caller
 * fills just before the call. Request and response travel through globals, so their order of
 * reading and writing matters. Controls follow a cached mask of rights, while presses and writes
 * ask anew.
 */
#include "platform/harbu/window_manager.h"

#include "platform/harbu/browse_list.h"
#include "platform/harbu/library_objects.h"
#include "platform/harbu/window_hooks.h"
#include "platform/rights/users.h"

#include <deque>
#include <utility>

namespace korva {

namespace {

/// "void korva::TVQReason()" is "TVQReason".
std::string functionName(std::string_view signature)
{
    // Cutting at the bracket comes first, since parameters may hold colons and blanks too. Where
    // neither stands before the name, find_last_of gives npos, and npos + 1 is 0, so the whole
    // text is kept.
    signature = signature.substr(0, signature.find('('));
    return std::string(signature.substr(signature.find_last_of(": ") + 1));
}

/// What the list or window that is calling a form hands it, until the form takes it.
thread_local std::optional<std::optional<ActingRights>> HandedRights;

/// Sets what the next window takes, for one call.
class Handing {
public:
    // The outer optional says that something was handed, the inner one whether it holds rights. So
    // a caller can hand "no rights", which is not the same as handing nothing.
    explicit Handing(std::optional<ActingRights> rights) { HandedRights.emplace(std::move(rights)); }
    ~Handing() { HandedRights.reset(); }
    Handing(const Handing&) = delete;
    Handing& operator=(const Handing&) = delete;
};

std::string_view rightFor(const ActingRights& rights, Request request)
{
    // A call without a request is judged like an insert; a view has no right of its own and gives
    // an empty one.
    switch (request) {
    case RequestNone:
    case RequestInsert:
        return rights.insert;
    case RequestChange:
        return rights.change;
    case RequestDelete:
        return rights.remove;
    default:
        return {};
    }
}

} // namespace

WINDOWMANAGER::WINDOWMANAGER(std::string title)
    : Window(std::move(title)), request_(std::exchange(GLOBALREQUEST, RequestNone))
{
    // The slot is emptied as it is read, so that a window opened from this one does not take the
    // same rights.
    if (HandedRights)
        handed_ = Handed{*std::exchange(HandedRights, std::nullopt)};
    GLOBALRESPONSE = ResponseNone;
}

void WINDOWMANAGER::RUN(std::source_location procedure)
{
    procedureName_ = functionName(procedure.function_name());
    const std::string caller = ERRORCLASS::GETPROCEDURENAME();
    ERRORCLASS::SETPROCEDURENAME(procedureName_);
    run(procedureName_);
    // A refused window was never prepared, so it has nothing to release. Each step is guarded by
    // itself, so that a failure in the first does not keep KILL from running.
    if (admitted_) {
        guarded([this] { releaseRecord(); });
        guarded([this] { KILL(); });
    }
    ERRORCLASS::SETPROCEDURENAME(caller);
    // Written last, because each window opened meanwhile has reset the global in its constructor.
    GLOBALRESPONSE = response_;
}

Result WINDOWMANAGER::prepare()
{
    if (security_) {
        ReadRights();
        if (!granted("Access")) {
            ds_SecwinMessage(AccessRestricted);
            return ResultRefused;
        }
    }
    // What was handed wins over what the window declares, even when it was handed no rights.
    acting_ = handed_ ? handed_->rights : declaredActing_;
    if (acting_) {
        openingRight_ = rightFor(*acting_, request_);
        if (!allowedNow(acting_->security, openingRight_))
            return ResultRefused;
    }
    admitted_ = true;
    for (Control* control : controls()) {
        if (auto* list = dynamic_cast<KWBSQL1*>(control)) {
            lists_.push_back(list);
            // The size is taken after the list is added, so the lists of TVQReason are named
            // "TVQReason:SQL1", "TVQReason:SQL2" and so on.
            list->join(*this, procedureName_ + ":SQL" + std::to_string(lists_.size()));
            for (Button* button : {&list->insertButton, &list->changeButton, &list->deleteButton})
                adopt(*button);
        }
    }
    activeList_ = lists_.empty() ? nullptr : lists_.front();
    const Result prepared = prepareRecord();
    // INIT runs only when the record is ready; any other result is passed on as it is.
    return prepared == ResultContinue ? INIT() : prepared;
}

bool WINDOWMANAGER::call(const Procedure& procedure, Request request)
{
    return callWindow(procedure, request);
}

bool WINDOWMANAGER::callActing(const Procedure& procedure, const ActingRights& rights, Request request)
{
    const Handing handing(rights);
    return call(procedure, request);
}

bool WINDOWMANAGER::callForm(const KWBSQL1& list, const Procedure& form, Request request)
{
    std::optional<ActingRights> rights;
    if (security_) {
        // A guarded window hands on the rights that govern each of the list's buttons; a button
        // that none governs gives an empty text.
        rights = ActingRights{*security_, governingRight(list.insertButton), governingRight(list.changeButton),
                              governingRight(list.deleteButton)};
    } else if (acting_) {
        // The lines of a form are written under the right by which the form writes.
        rights = ActingRights{acting_->security, openingRight_, openingRight_, openingRight_};
    }
    const Handing handing(std::move(rights));
    return call(form, request);
}

bool WINDOWMANAGER::mayNow(std::string_view ActingRights::*right) const
{
    return acting_ ? allowedNow(acting_->security, (*acting_).*right) : mayWrite();
}

bool WINDOWMANAGER::mayWrite() const
{
    // An acting window asks again for the right it was opened by; any other needs only that the
    // user is still signed in.
    if (acting_)
        return allowedNow(acting_->security, openingRight_);
    if (ds_StillSignedIn())
        return true;
    ds_SecwinMessage(SignInWithdrawn);
    return false;
}

std::optional<Value> WINDOWMANAGER::lookUp(const Procedure& lookup, const Column& key, const Value& start)
{
    return callLookup(lookup, key, start);
}

void WINDOWMANAGER::RESET()
{
    // Each master reloads its details.
    for (KWBSQL1* list : lists_) {
        if (!list->hasMaster())
            list->RESET();
    }
}

void WINDOWMANAGER::finish(Response response)
{
    response_ = response;
    close();
}

void WINDOWMANAGER::guard(const Security& security)
{
    security_ = security;
}

void WINDOWMANAGER::govern(std::string_view right, const Controls& controls, Denial denial)
{
    // Hidden by rights is disabled too: unlike a button hidden by design, it must not answer its key.
    const States states = denial == Denial::Disable ? Disabled : denial == Denial::Hide ? Hidden | Disabled : ReadOnly;
    // The bit is looked up once, so guard must have set security_ before. The mask is read at each
    // check, so a later ReadRights changes the controls.
    setWhen(controls, states, [this, bit = security_->bitOf(right)] { return !(RightsMask & bit); });
    for (const Control& control : controls)
        governed_.emplace_back(&control, right);
}

/// All the rights that govern the control, separated by "|"; empty for one that none governs.
std::string_view WINDOWMANAGER::governingRight(const Control& control) const
{
    // Each text is kept once, where views of it stay valid.
    thread_local std::deque<std::string> joinedRights;
    std::string rights;
    for (const auto& [governedControl, right] : governed_) {
        // A control governed by "Change" and then by "Post" gives "Change|Post", in the order of
        // the govern calls.
        if (governedControl == &control)
            rights += (rights.empty() ? "" : "|") + right;
    }
    if (rights.empty())
        return {};
    for (const std::string& each : joinedRights) {
        if (each == rights)
            return each;
    }
    // Adding at the end of a deque does not move the texts it already holds, so views given out
    // earlier still point to them.
    return joinedRights.emplace_back(std::move(rights));
}

/// A button that rights govern acts only if, read again now, they still allow it.
bool WINDOWMANAGER::mayPress(const Control& control)
{
    const std::string_view rights = governingRight(control);
    if (rights.empty() || !dynamic_cast<const Button*>(&control))
        return true;
    // The answer comes from a fresh check and not from the mask, which is then read again so that
    // the controls show what was found.
    const bool allowed = allowedNow(*security_, rights);
    ReadRights();
    return allowed;
}

void WINDOWMANAGER::ReadRights()
{
    RightsMask = ds_Allowed(*security_);
    topLevel_ = ds_CurrentLevel() == TopAccessLevel;
}

Result WINDOWMANAGER::takeEvent(const Event& event)
{
    if (security_ && (event.kind == GainFocusEvent || (rereadsRights_ && event.kind == AcceptedEvent)))
        ReadRights();
    // Stops a refused press before it reaches the button's own action.
    if (event.kind == AcceptedEvent && event.control && !mayPress(*event.control))
        return ResultEventDone;
    switch (event.kind) {
    case OpenWindowEvent:
        notify(true);
        OPEN();
        return ResultContinue;
    case RefreshListsEvent:
        RESET();
        return ResultContinue;
    case CloseWindowEvent: {
        // A hook that fails must not trap the user in the window.
        Result result = ResultContinue;
        // If the hook throws, result is still ResultContinue and the window goes on closing.
        guarded([&] { result = TAKECLOSEEVENT(); });
        // Returns before the list formats are updated and the closing is notified, so the window
        // still counts as open.
        if (result == ResultEventDone) {
            response_ = ResponseCancelled;
            return result;
        }
        for (const KWBSQL1* list : lists_)
            list->UPDATEFORMAT();
        notify(false);
        return ResultContinue;
    }
    case SelectedEvent:
        // Selecting in a control that is no list leaves the active list as it was.
        if (auto* list = dynamic_cast<KWBSQL1*>(event.control))
            activeList_ = list;
        [[fallthrough]];
    default:
        return Window::takeEvent(event);
    }
}

bool WINDOWMANAGER::takeKey(int key)
{
    if (key != CtrlF8 || !security_)
        return false;
    ds_SetAccess(*security_);
    return true;
}

void WINDOWMANAGER::notify(bool opened)
{
    // CountAndAccess counts as well, so such a window reports to both hooks.
    if (notice_ != Notice::None)
        SETCOUNTWINDOW(opened ? WindowState::Opened : WindowState::Closing);
    if (notice_ == Notice::CountAndAccess)
        MYACCESSECURITY(opened ? AccessAction::Opening : AccessAction::Closing, ERRORCLASS::GETPROCEDURENAME());
}

void WINDOWMANAGER::report(const std::exception& failure)
{
    LibraryErrors().REPORT(failure);
}

bool WINDOWMANAGER::isInterruption(const std::exception& failure) const
{
    const auto* error = dynamic_cast<const DatabaseError*>(&failure);
    return error && error->cause() == DatabaseError::Cause::ConnectionLost;
}

} // namespace korva
