// What must be true of a plant's documents and stock, whatever its users did and however their programs ended.
#pragma once

#include <string>
#include <vector>

namespace korva {

/// A sentence for each fault in one snapshot of the current database; none when it is sound. Documents are judged by
/// their type's approval set and transfer setting as these are now. Not inside a transaction.
[[nodiscard]] std::vector<std::string> brokenInvariants();

/// The log names a document by its number only, and deleting or renumbering a document frees its number for another.
/// So whoever lets users do that calls this after each thing they do, before anyone can give the number to the next:
/// it deletes the lines whose number no document of their kind has now, and answers how many.
int forgetLinesOfFreedNumbers();

} // namespace korva
