#include "platform/harbu/window_manager.h"

#include "platform/harbu/browse_list.h"
#include "platform/harbu/library_objects.h"
#include "platform/harbu/window_hooks.h"
#include "platform/rights/users.h"

#include <utility>

namespace korva {

namespace {

/// "void korva::TVQReason()" is "TVQReason".
std::string functionName(std::string_view signature)
{
    signature = signature.substr(0, signature.find('('));
    return std::string(signature.substr(signature.find_last_of(": ") + 1));
}

} // namespace

WINDOWMANAGER::WINDOWMANAGER(std::string title)
    : Window(std::move(title)), request_(std::exchange(GLOBALREQUEST, RequestNone))
{
    GLOBALRESPONSE = ResponseNone;
}

void WINDOWMANAGER::RUN(std::source_location procedure)
{
    procedureName_ = functionName(procedure.function_name());
    const std::string caller = ERRORCLASS::GETPROCEDURENAME();
    ERRORCLASS::SETPROCEDURENAME(procedureName_);
    run(procedureName_);
    if (admitted_) {
        guarded([this] { releaseRecord(); });
        guarded([this] { KILL(); });
    }
    ERRORCLASS::SETPROCEDURENAME(caller);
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
    admitted_ = true;
    for (Control* control : controls()) {
        if (auto* list = dynamic_cast<KWBSQL1*>(control)) {
            lists_.push_back(list);
            list->join(*this, procedureName_ + ":SQL" + std::to_string(lists_.size()));
            for (Button* button : {&list->insertButton, &list->changeButton, &list->deleteButton})
                adopt(*button);
        }
    }
    activeList_ = lists_.empty() ? nullptr : lists_.front();
    const Result prepared = prepareRecord();
    return prepared == ResultContinue ? INIT() : prepared;
}

bool WINDOWMANAGER::call(const Procedure& procedure, Request request)
{
    return callWindow(procedure, request);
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
    setWhen(controls, states, [this, bit = security_->bitOf(right)] { return !(RightsMask & bit); });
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
        guarded([&] { result = TAKECLOSEEVENT(); });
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
