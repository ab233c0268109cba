// The suite's system tables: sites, periods, configuration, users and the small shared masters.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// The legal entities.
struct VQEntity : Table {
    FIELD(EntityID, Text, 10);
    FIELD(Description, Text, 50);
    PrimaryKey primary{{EntityID}};
};
RECORD(VQEntity, VQE);

/// The sites.
struct VQSite : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Description, Text, 25);
    PrimaryKey primary{{SiteID}};
};
RECORD(VQSite, VQS1);

/// The entities in which each login may work.
struct LoginEntities : Table {
    FIELD(EntityID, Text, 10);
    FIELD(LoginID, Text, 12);
    PrimaryKey primary{{LoginID, EntityID}};
};
RECORD(LoginEntities, VQLE);

/// The years that calendars may cover.
struct VQYear : Table {
    FIELD(YearID, Short);
    PrimaryKey primary{{YearID}};
};
RECORD(VQYear, VQY);

enum class PeriodStatus { Open = 0, Closed = 1, PermanentlyClosed = 2 };

/// The accounting periods; the one before a period has the id that is one less.
struct VQPeriod : Table {
    FIELD(PeriodID, Long);
    FIELD(Description, Text, 25);
    FIELD(StartDate, Date);
    FIELD(EndDate, Date);
    FIELD(ClosingStatus, Short);   // PeriodStatus
    FIELD(ClosingStatus2, Short);  // PeriodStatus, for inspection sheets
    FIELD(BalanceTransfer, Short); // 1 allowed
    FIELD(YearID, Short);
    FIELD(MonthCode, Short);
    FIELD(StartingPeriod, Short);
    FIELD(ClosingRateID, Long);
    PrimaryKey primary{{PeriodID}};
    Remark closingStatus{ClosingStatus, "0 open, 1 closed, 2 closed for good (permanently)"};
};
RECORD(VQPeriod, VQP);
RECORD(VQPeriod, PRV);
inline constexpr const VQPeriod& PreviousPeriod = PRV;

/// The periods granted to each login.
struct VQPeriodUser : Table {
    FIELD(PeriodID, Long);
    FIELD(LoginID, Text, 12);
    PrimaryKey primary{{PeriodID, LoginID}};
};
RECORD(VQPeriodUser, VQPU);

/// The suite's set-up; only row 1 counts.
struct VQSetup : Table {
    FIELD(SetupNo, Short);
    FIELD(Currency1, Text, 3);      // the home currency
    FIELD(Currency2, Text, 3);      // what the standard exchange rate is quoted for
    FIELD(BaseCompLabel, Text, 25); // caption of INItem.Size_; blank hides it
    PrimaryKey primary{{SetupNo}};
};
RECORD(VQSetup, VQS);

/// The suite's configuration values.
struct VQConfig : Table {
    FIELD(Name, Text, 30);
    FIELD(Kind, Text, 1);   // "G"
    FIELD(Scope, Text, 10); // "G" or a module
    FIELD(Value, Text, 255);
    PrimaryKey primary{{Name, Kind, Scope}};
};
RECORD(VQConfig, VQC1);

/// The settings that are kept per user.
struct VQPreserved : Table {
    FIELD(Application, Text, 20);
    FIELD(LoginID, Text, 12);
    FIELD(Section, Text, 30);
    FIELD(Name, Text, 60);
    FIELD(Value, Text, 255);
    PrimaryKey primary{{Application, LoginID, Section, Name}};
};
RECORD(VQPreserved, VQPR);

/// The people who can sign in.
struct VQUser : Table {
    FIELD(LoginID, Text, 12);
    FIELD(Name, Text, 80);
    FIELD(UserGroup, Text, 20);
    FIELD(Level, Short);            // 3 holds every right
    FIELD(PasswordHash, Text, 128); // blank until a password is set
    PrimaryKey primary{{LoginID}};
};
RECORD(VQUser, VQU);

/// What a user may do under each security name; no row means no rights.
struct VQUserRights : Table {
    FIELD(LoginID, Text, 12);
    FIELD(SecurityName, Text, 60);
    FIELD(Mask, Long); // 32 bits, so negative when the highest is set
    PrimaryKey primary{{LoginID, SecurityName}};
    Relation user{{LoginID}, VQU, OnDelete::Cascade};
};
RECORD(VQUserRights, VQUR);

enum class ReasonKind { Production = 0, SalesReturn = 1, PurchaseReturn = 2, Orvandel = 3, NoSalesCall = 5 };

/// The reasons that transactions can give, numbered within each kind.
struct VQReason : Table {
    FIELD(ReasonID, Long);
    FIELD(Description, Text, 100);
    FIELD(Trans, Short);        // ReasonKind
    FIELD(ReasonCode, Text, 5); // Orvandel only
    FIELD(ReasonType, Short);   // Orvandel only: 1 to 5
    PrimaryKey primary{{ReasonID, Trans}};
    Remark kind{Trans, "0 production, 1 sales return, 2 purchase return, 3 Orvandel (the suite's sales-visit "
                       "module, whose reasons alone have a `ReasonCode` and a `ReasonType`), 5 no sales call"};
};
RECORD(VQReason, VQRS);

/// The countries.
struct VQCountry : Table {
    FIELD(CountryID, Text, 2);
    PrimaryKey primary{{CountryID}};
};
RECORD(VQCountry, VQC2);

/// The employees.
struct VQEmployee : Table {
    FIELD(EmployeeID, Text, 10);
    FIELD(EmpName, Text, 50);
    FIELD(Block_, Short);
    PrimaryKey primary{{EmployeeID}};
};
RECORD(VQEmployee, VQEM);

/// The projects.
struct VQProjects : Table {
    FIELD(ProjectID, Text, 10);
    FIELD(Description, Text, 50);
    FIELD(GroupID, Text, 10);
    FIELD(Closed, Short);
    PrimaryKey primary{{ProjectID}};
};
RECORD(VQProjects, VQP2);

} // namespace korva
