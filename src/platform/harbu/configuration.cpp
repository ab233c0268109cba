#include "platform/harbu/configuration.h"

#include "platform/database/write.h"
#include "platform/schema/system.h"

namespace korva {

std::string GETCONFIG(std::string_view name, std::string_view kind, std::string_view scope, std::string_view fallback)
{
    const auto row = findRow(VQC1, {name, kind, scope});
    return row ? (*row)[VQC1.Value] : std::string(fallback);
}

Value configured(std::string_view name)
{
    return GETCONFIG(name, "G", "G", "");
}

std::string GETPRESERVED(std::string_view application, std::string_view login, std::string_view key,
                         std::string_view value, std::string_view section)
{
    const auto row = findRow(VQPR, {application, login, section, key});
    return row ? (*row)[VQPR.Value] : std::string(value);
}

void SETPRESERVED(std::string_view application, std::string_view login, std::string_view key, std::string_view value,
                  std::string_view section)
{
    upsert(VQPR, {{VQPR.Application, application},
                  {VQPR.LoginID, login},
                  {VQPR.Section, section},
                  {VQPR.Name, key},
                  {VQPR.Value, value}});
}

} // namespace korva
