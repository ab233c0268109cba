#include "host/sign_in.h"

#include "platform/database/query.h"
#include "platform/harbu/settings.h"
#include "platform/rights/users.h"
#include "platform/schema/system.h"

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>

namespace korva {
namespace {

std::vector<std::string> idsOf(const Query& query, const Field<std::string>& id)
{
    std::vector<std::string> ids;
    for (const Record& row : query.select({id}).orderBy(id).rows())
        ids.push_back(row[id]);
    return ids;
}

std::vector<std::string> listedEntities(std::string_view login)
{
    return idsOf(from(VQLE).where(VQLE.LoginID == login), VQLE.EntityID);
}

/// From the lowest id to the highest, the current one included.
void setRange(SharedValue& first, SharedValue& last, std::vector<std::string> ids, std::string_view current)
{
    ids.emplace_back(current);
    first.set(std::ranges::min(ids));
    last.set(std::ranges::max(ids));
}

void setCurrencyPair()
{
    const Record setup = findRow(VQS, {1}).value_or(Record(VQS));
    GLO.CCY1 = setup[VQS.Currency1];
    GLO.CCY2 = setup[VQS.Currency2];
}

void loadSettings()
{
    // A setting that this user has not stored would otherwise stay the previous user's.
    for (Global<int>* setting : {&GLO.IMMEDIATEAPPROVE, &ForTrans, &GLO.CURRENTPERIOD, &GLO.PERIOD1, &GLO.PERIOD2})
        *setting = 0;
    loadModuleDefaults();
    loadPeriodSettings();
}

bool periodExists(int id)
{
    return findRow(VQP, {id}).has_value();
}

/// The granted period that holds today, else the one nearest to it; 0 without any.
int defaultPeriod()
{
    std::vector<Record> periods = from(VQP).rows();
    std::ranges::stable_sort(periods, {}, [day = today()](const Record& period) {
        return std::max({period[VQP.StartDate] - day, day - period[VQP.EndDate], 0});
    });
    const auto granted =
        std::ranges::find_if(periods, [](const Record& period) { return isPeriodGranted(period[VQP.PeriodID]); });
    return granted == periods.end() ? 0 : (*granted)[VQP.PeriodID];
}

/// So that the window that changes the period, which loads the stored ones, starts from those in use.
void storeChosenPeriods()
{
    try {
        storePeriodSettings();
    } catch (const std::system_error&) {
        // An INI file that cannot be written leaves the periods chosen for this run, as it would any other choice.
    }
}

} // namespace

std::vector<std::string> entitiesOf(std::string_view login)
{
    const std::vector<std::string> listed = listedEntities(login);
    return listed.empty() ? idsOf(from(VQE), VQE.EntityID) : listed;
}

void signIn(std::string_view login, std::string_view site, std::string_view entity)
{
    const auto user = findUser(login);
    if (!user)
        throw DatabaseError("There is no user " + std::string(login) + ".");
    if (const auto listed = listedEntities(login); !listed.empty() && std::ranges::count(listed, entity) == 0)
        throw DatabaseError(user->login + " may not work in the entity " + std::string(entity) + ".");

    GLO.CURRENTLOGIN = user->login;
    GLO.CURRENTUSERGROUP = user->group;
    GLO.CURRENTSITEID = site;
    GLO.CURRENTENTITYID = entity;
    setRange(GLO.SITEID1, GLO.SITEID2, idsOf(from(VQS1), VQS1.SiteID), site);
    setRange(GLO.ENTITY1, GLO.ENTITY2, entitiesOf(login), entity);
    GLO.RANGE1 = 0;
    GLO.RANGE2 = std::numeric_limits<int>::max();
    setCurrencyPair();
    loadSettings();
    const std::array loaded{GLO.CURRENTPERIOD(), GLO.PERIOD1(), GLO.PERIOD2()};
    completePeriodSettings();
    if (std::array{GLO.CURRENTPERIOD(), GLO.PERIOD1(), GLO.PERIOD2()} != loaded)
        storeChosenPeriods();
}

void completePeriodSettings()
{
    if (!periodExists(GLO.CURRENTPERIOD()) || !isPeriodGranted(GLO.CURRENTPERIOD()))
        GLO.CURRENTPERIOD = defaultPeriod();

    // The current period is taken in so that what is entered now shows in the lists.
    const int year = today().year();
    const Query recent = from(VQP).where(between(VQP.YearID, year - 1, year) || VQP.PeriodID == GLO.CURRENTPERIOD);
    if (!periodExists(GLO.PERIOD1()))
        GLO.PERIOD1 = recent.min(VQP.PeriodID);
    if (!periodExists(GLO.PERIOD2()))
        GLO.PERIOD2 = recent.max(VQP.PeriodID);
}

} // namespace korva
