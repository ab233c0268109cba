// Puts a report on pages.
#pragma once

#include "platform/runtime/display.h"

class QPrinter;

namespace korva::desktop {

/// Gives a printer the report's title, orientation and margins.
void setUpPrinter(QPrinter& printer, const PrintJob& job);

/// Prints the pages that the printer asks for, each with "Page n of m" at its foot. False when the printer fails.
[[nodiscard]] bool printPages(QPrinter& printer, const PrintJob& job);

} // namespace korva::desktop
