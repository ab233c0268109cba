// The windows of the production set-up and the small masters.
#pragma once

namespace korva {

void TVQReason();
/// `kind` is the ReasonKind of a new row, and decides which fields show.
void FVQReason(int kind);
void SelectVQPeriodID();

} // namespace korva
