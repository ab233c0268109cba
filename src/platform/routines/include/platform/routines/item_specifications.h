// Making specifications and their templates from one another. Every line that a specification gets or changes, here or
// elsewhere, leaves a row in its history. All throw DatabaseError, and then have changed nothing.
#pragma once

#include <string>

namespace korva::DBA {

// Both copy the header and the lines, which keep their `Seq`. The source must exist, and a target that exists is
// replaced only with `overwrite`. A copy onto itself changes nothing.
void IN_CopyItemSpecTpl(int source, int target, bool overwrite);
void MF_CopyINItemSpec(const std::string& sourceItem, const std::string& targetItem, bool overwrite);

/// Replaces the lines of the item's specification by those of the template, which keep their `Seq`.
void IN_InsItemSpecFromTpl(const std::string& item, int templateId);

} // namespace korva::DBA
