#include "platform/harbu/settings.h"

#include "platform/database/query.h"
#include "platform/harbu/configuration.h"
#include "platform/runtime/ini.h"
#include "platform/runtime/text.h"
#include "platform/schema/system.h"

#include <system_error>

namespace korva {

Global<int> ForTrans{"Glo:ForTrans"};

namespace {

constexpr std::string_view IniFile = ".\\mf.ini";
constexpr std::string_view IniSection = "Preserved";
constexpr std::string_view CalendarKey = "MF_CalID";
constexpr ValueType CalendarID{Kind::Text, 10};

/// Where settings are among a user's preserved values.
struct Group {
    std::string_view application;
    std::string_view section;
};

constexpr Group ModuleDefaults{"MF", "Preserved"};
constexpr Group PeriodSettings{"QRT", "Global"};

/// One group of settings, in the store that the configuration selects at this moment. A global's key is its name.
class Store {
public:
    explicit Store(Group group) : group_(group), perUser_(configured("QRT_UserLimited") == 1) {}

    [[nodiscard]] std::string read(std::string_view key, std::string_view current) const
    {
        if (perUser_)
            return GETPRESERVED(group_.application, GLO.CURRENTLOGIN(), key, current, group_.section);
        return GETINI(IniSection, key, "", IniFile);
    }

    void write(std::string_view key, std::string_view value) const
    {
        if (perUser_)
            SETPRESERVED(group_.application, GLO.CURRENTLOGIN(), key, value, group_.section);
        else
            PUTINI(IniSection, key, value, IniFile);
    }

    [[nodiscard]] int number(const SharedValue& setting) const
    {
        try {
            return Value(read(setting.name(), setting.value().text())).storedAs({Kind::Long}).as<int>();
        } catch (const OverflowError&) {
            return 0; // like any other text that is no number
        }
    }

    void load(SharedValue& setting) const { setting.set(number(setting)); }

    void store(const SharedValue& setting) const { write(setting.name(), setting.value().text()); }

private:
    Group group_;
    bool perUser_;
};

std::string calendarID(const Value& text)
{
    return text.storedAs(CalendarID).text();
}

} // namespace

void loadModuleDefaults()
{
    const Store store(ModuleDefaults);
    store.load(GLO.IMMEDIATEAPPROVE);
    store.load(ForTrans);
}

void loadCertificateSource()
{
    Store(ModuleDefaults).load(ForTrans);
}

std::string loadCompanyCalendar()
{
    const Store store(ModuleDefaults);
    if (std::string stored = calendarID(store.read(CalendarKey, "")); !stored.empty())
        return stored;

    const std::string calendar = calendarID(configured(CalendarKey));
    try {
        if (!calendar.empty())
            store.write(CalendarKey, calendar);
    } catch (const std::system_error&) {
        // Nothing is lost, as the configuration gives it again; a read-only folder must not keep a window closed.
    }
    return calendar;
}

void storeModuleDefaults(std::string_view companyCalendar)
{
    const Store store(ModuleDefaults);
    store.store(GLO.IMMEDIATEAPPROVE);
    store.store(ForTrans);
    store.write(CalendarKey, calendarID(companyCalendar));
}

void loadPeriodSettings()
{
    const Store store(PeriodSettings);
    // The stored period may be another user's, or its grant may have been withdrawn.
    if (const int period = store.number(GLO.CURRENTPERIOD); period == 0 || isPeriodGranted(period))
        GLO.CURRENTPERIOD = period;
    store.load(GLO.PERIOD1);
    store.load(GLO.PERIOD2);
}

void storePeriodSettings()
{
    const Store store(PeriodSettings);
    store.store(GLO.CURRENTPERIOD);
    store.store(GLO.PERIOD1);
    store.store(GLO.PERIOD2);
}

bool isPeriodGranted(int periodID)
{
    return configured("VQ_PeriodUser") != 1 || findRow(VQPU, {periodID, GLO.CURRENTLOGIN});
}

} // namespace korva
