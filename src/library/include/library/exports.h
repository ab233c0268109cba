// What libkorva.so exports: its two entries, and each window under its name in capitals.
#pragma once

#include <cstdint>

namespace korva {

class ERRORCLASS;
class INICLASS;

namespace abi {
using STRING = const char*; ///< UTF-8; null is the empty text
using SHORT = std::int16_t;
using LONG = std::int32_t;
using DATE = std::int32_t; ///< a day number
} // namespace abi

} // namespace korva

#pragma GCC visibility push(default)
extern "C" {

/// Before the first window. The host's error handler and settings object, where not null, replace the library's own.
/// Only the first call of either entry does anything.
void KORVA_INIT(korva::ERRORCLASS* errors, korva::INICLASS* settings);
void KORVA_KILL();

// A window takes its request from GLOBALREQUEST, runs on the calling thread, and answers in GLOBALRESPONSE.
#define WINDOW0(EXPORTED, procedure) void EXPORTED();
#define WINDOW1(EXPORTED, procedure, A) void EXPORTED(korva::abi::A);
#define WINDOW2(EXPORTED, procedure, A, B) void EXPORTED(korva::abi::A, korva::abi::B);
#include "library/exports.def"
#undef WINDOW0
#undef WINDOW1
#undef WINDOW2
}
#pragma GCC visibility pop
