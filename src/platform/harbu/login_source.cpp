// The database's triggers work on behalf of whoever is signed in, which the suite's globals tell.
#include "platform/routines/login.h"
#include "platform/runtime/globals.h"

namespace korva {
namespace {

const DBA::LoginSource loginOfTriggers{[] { return GLO.CURRENTLOGIN(); }};

} // namespace
} // namespace korva
