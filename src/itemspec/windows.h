// The windows of item specifications, their templates, types and sampling plans.
#pragma once

namespace korva {

} // namespace korva
