// What the library sets up before its first window: the program's triggers, and on whose behalf they work.
#pragma once

namespace korva {

/// By KORVA_INIT, or by a program that links the library's pieces itself. Only the first call does anything.
void startKorva();

} // namespace korva
