// The title of a form that names the record it works on.
#pragma once

#include "platform/harbu/update_form.h"

namespace korva {

/// For INIT. Follows the usual caption with "(New)" or, for a change, with `name`; a delete shows `name` alone.
void nameRecordInTitle(UpdateForm& form, const std::string& name);

} // namespace korva
