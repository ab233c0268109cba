/*
 * Marks a form's title with the record it works on, leaving a form that only views unchanged.
 */
#include "frame/form_title.h"

namespace korva {

void nameRecordInTitle(UpdateForm& form, const std::string& name)
{
    if (form.request() == RequestView)
        return;
    // A delete drops the caption: for a record named A1 the title is "(A1)" after two spaces.
    const std::string caption = form.request() == RequestDelete ? "" : form.title();
    form.setTitle(caption + "  (" + (form.request() == RequestInsert ? "New" : name) + ')');
}

} // namespace korva
