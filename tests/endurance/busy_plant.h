// The demo plant with work for many, and how a person makes each kind of document in it.
#pragma once

#include "driver/script.h"
#include "platform/routines/documents.h"
#include "support/fresh_database.h"
#include "support/scratch_folder.h"

#include <array>

namespace korva::endurance {

using Steps = std::vector<script::Words>;

/// A goods receipt with more lines than any run inspects. There is stock for only a few of its even lines.
constexpr const char* LongReceipt = "GR24030099";

/// The process's database and working directory for as long as it lives.
class BusyPlant {
public:
    BusyPlant();

private:
    ScratchFolder folder_;
    FreshDatabase database_{testDatabaseUrl()};
};

/// A kind of document as its users know it.
struct Paperwork {
    DocumentKind kind;
    std::string list;   ///< the exported window
    std::string type;   ///< as the form offers it
    Steps source;       ///< says what a new one is about; a sheet also needs its "Line No"
    Steps details;      ///< makes it fit for approval
    std::string remark; ///< the prompt of a free text that is then in sight
};

[[nodiscard]] const std::array<Paperwork, 3>& allPaperwork();

} // namespace korva::endurance
