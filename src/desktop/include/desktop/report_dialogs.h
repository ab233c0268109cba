// What the person sees of a report: its preview, or the print dialog.
#pragma once

#include "platform/runtime/display.h"

class QDialog;
class QWidget;

namespace korva::desktop {

/// Opens the dialog that the job asks for, without waiting for it. When it closes, it calls `done` with whether the
/// report went to a printer or into a file, and deletes itself.
QDialog* openReport(const PrintJob& job, QWidget* parent, std::function<void(bool)> done);

} // namespace korva::desktop
