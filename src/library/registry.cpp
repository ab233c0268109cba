// Hands the frame every window that takes no parameters, by the name of its procedure.
#include "frame/registry.h"
#include "calendar/windows.h"
#include "certificate/windows.h"
#include "frame/windows.h"
#include "inspection/windows.h"
#include "itemspec/windows.h"
#include "precalc/windows.h"
#include "routing/windows.h"
#include "workcenter/windows.h"

namespace korva {
namespace {

// clang-format off
#define WINDOW0(EXPORTED, procedure) registerWindow(#procedure, procedure);
#define WINDOW1(EXPORTED, procedure, A)
#define WINDOW2(EXPORTED, procedure, A, B)
// clang-format on

[[maybe_unused]] const bool registered = [] {
#include "library/exports.def"
    return true;
}();

} // namespace
} // namespace korva
