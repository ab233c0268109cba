// The numbers of production documents: the type's code, its sequence set and a counter, as in QC24030001.
#pragma once

#include "platform/schema/production.h"

namespace korva {

/// The most digits that the counter of such a type can have, if its numbers are to fit every kind of document.
[[nodiscard]] int MaxCounterLength(std::string_view type, Numbering numbering);

/// Whether the database issues the numbers; not so for a manual type, or a code that is no mode at all.
[[nodiscard]] bool issuesNumbers(Numbering numbering);

/// Which counter of a type serves that period: "" for continuous numbering, else four characters.
/// Nothing when the mode goes by the period's year or month and there is no such period.
[[nodiscard]] std::optional<std::string> DeriveSequenceSet(Numbering numbering, int periodID);

namespace DBA {

/// Draws the type's next number that no document has. Inside a transaction, the number is given back if that fails.
/// Refuses an unknown or manual type, a missing period (unless the type numbers continuously), and a number that
/// does not fit.
[[nodiscard]] std::string GetNewMFNo(std::string_view type, int periodID);

} // namespace DBA

} // namespace korva
