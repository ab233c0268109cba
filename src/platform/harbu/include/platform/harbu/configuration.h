// The suite's configuration values and each user's preserved values. All throw DatabaseError.
#pragma once

#include "platform/runtime/value.h"

namespace korva {

/// The configured text, or `fallback` when there is none.
[[nodiscard]] std::string GETCONFIG(std::string_view name, std::string_view kind, std::string_view scope,
                                    std::string_view fallback);

/// A general configuration value (kind and scope "G"), blank when there is none: `configured("X").integer() == 1`.
[[nodiscard]] Value configured(std::string_view name);

/// Answers `value` when none is stored.
[[nodiscard]] std::string GETPRESERVED(std::string_view application, std::string_view login, std::string_view key,
                                       std::string_view value, std::string_view section);
void SETPRESERVED(std::string_view application, std::string_view login, std::string_view key, std::string_view value,
                  std::string_view section);

} // namespace korva
