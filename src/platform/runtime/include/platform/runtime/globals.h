// The suite's globals, one value per process. The host sets them at sign-in; the library loads none by itself.
#pragma once

#include "platform/runtime/value.h"

namespace korva {

/// One value per process, safe to use from any thread. It reads as a Value, so conditions take it as it is.
class SharedValue {
public:
    SharedValue(std::string_view name, ValueType type);
    SharedValue(const SharedValue&) = delete;
    SharedValue& operator=(const SharedValue&) = delete;
    ~SharedValue();

    /// The one of a name such as "Glo:CurrentLogin", in any case; null when there is none.
    [[nodiscard]] static SharedValue* find(std::string_view name);

    [[nodiscard]] std::string_view name() const { return name_; }
    [[nodiscard]] Value value() const;
    void set(const Value& value);
    operator Value() const { return value(); }

private:
    std::string_view name_;
    ValueType type_;
    Value value_;
};

template <typename T>
class Global : public SharedValue {
public:
    explicit Global(std::string_view name, int size = 0) : SharedValue(name, {kindOf<T>, size}) {}

    [[nodiscard]] T operator()() const { return value().template as<T>(); }
    void operator=(const Value& value) { set(value); }
    void operator=(const Global& other) { set(other.value()); }
};

struct SuiteGlobals {
    Global<std::string> CURRENTLOGIN{"Glo:CurrentLogin", 12};
    Global<std::string> CURRENTUSERGROUP{"Glo:CurrentUserGroup", 20};
    Global<std::string> CURRENTSITEID{"Glo:CurrentSiteID", 10};
    Global<std::string> CURRENTENTITYID{"Glo:CurrentEntityID", 10};
    Global<int> CURRENTPERIOD{"Glo:CurrentPeriod"};

    // What the signed-in user may work with, both ends included: periods, sites, entities and item groups.
    Global<int> PERIOD1{"Glo:Period1"};
    Global<int> PERIOD2{"Glo:Period2"};
    Global<std::string> SITEID1{"Glo:SiteID1", 10};
    Global<std::string> SITEID2{"Glo:SiteID2", 10};
    Global<std::string> ENTITY1{"Glo:Entity1", 10};
    Global<std::string> ENTITY2{"Glo:Entity2", 10};
    Global<int> RANGE1{"Glo:Range1"};
    Global<int> RANGE2{"Glo:Range2"};

    // The currency pair of the standard exchange rate.
    Global<std::string> CCY1{"Glo:Ccy1", 3};
    Global<std::string> CCY2{"Glo:Ccy2", 3};

    Global<int> IMMEDIATEAPPROVE{"Glo:ImmediateApprove"};
};

extern SuiteGlobals GLO;
extern Global<std::string> AppNameDesc;

} // namespace korva
