/*
 * Gives a host program plain C functions to start the library, open its windows and stop it again.
 * KORVA_INIT prepares korva itself before the suite's other libraries, and KORVA_KILL stops those
 * libraries; a flag for each makes repeated calls return at once. The entries of exports.def
 * become one function per window, and each argument passes through the AS_ macro of its type
 * before it reaches the procedure.
 */
#include "library/exports.h"

#include "calendar/windows.h"
#include "certificate/windows.h"
#include "frame/windows.h"
#include "inspection/windows.h"
#include "itemspec/windows.h"
#include "library/start.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/text.h"
#include "platform/siblings.h"
#include "precalc/windows.h"
#include "routing/windows.h"
#include "workcenter/windows.h"

#include <array>
#include <utility>

using namespace korva;

namespace {

constexpr std::array SuiteLibraries{SuiteLibrary::HARBU, SuiteLibrary::RUDIX, SuiteLibrary::POLVE,
                                    SuiteLibrary::BRESKOLIND, SuiteLibrary::VELTAS};

bool started = false;
bool stopped = false;

[[gnu::constructor]] void setUpOnLoad()
{
    AppNameDesc = "veltas";
}

// How a parameter of each type of the boundary reaches its procedure.
#define AS_STRING(argument) clipped(validUtf8(argument ? argument : ""))
#define AS_SHORT(argument) argument
#define AS_LONG(argument) argument
#define AS_DATE(argument) Date(argument)

} // namespace

void KORVA_INIT(ERRORCLASS* errors, INICLASS* settings)
{
    // The flag is set before the work begins, so a call made while starting is still under way
    // returns too.
    if (std::exchange(started, true))
        return;
    startKorva();
    for (const SuiteLibrary library : SuiteLibraries)
        startLibrary(library, errors, settings);
}

void KORVA_KILL()
{
    if (std::exchange(stopped, true))
        return;
    for (const SuiteLibrary library : SuiteLibraries)
        stopLibrary(library);
}

// clang-format off
#define WINDOW0(EXPORTED, procedure) void EXPORTED() { procedure(); }
// WINDOW1(SHOW, show, LONG), for example, becomes void SHOW(korva::abi::LONG a) {
// show(AS_LONG(a)); }. A new boundary type therefore needs both an alias in korva::abi and an AS_
// macro.
#define WINDOW1(EXPORTED, procedure, A) void EXPORTED(korva::abi::A a) { procedure(AS_##A(a)); }
#define WINDOW2(EXPORTED, procedure, A, B) void EXPORTED(korva::abi::A a, korva::abi::B b) { procedure(AS_##A(a), AS_##B(b)); }
// clang-format on
#include "library/exports.def"
