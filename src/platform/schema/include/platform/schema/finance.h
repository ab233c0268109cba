// Money: currencies and their rates, terms of payment, taxes and the chart of accounts.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// The currencies.
struct VQCurrency : Table {
    FIELD(CurrencyID, Text, 3);
    FIELD(Description, Text, 25);
    FIELD(FormatType, Text, 10);
    FIELD(LocalSymbol, Text, 5);
    PrimaryKey primary{{CurrencyID}};
};
RECORD(VQCurrency, VQC);

/// The kinds of exchange rate.
struct VQXRType : Table {
    FIELD(XRType, Text, 5);
    FIELD(Description, Text, 25);
    PrimaryKey primary{{XRType}};
};
RECORD(VQXRType, VQXT);

/// The spans of days, both ends included, for which rates of one kind hold.
struct VQXRPeriod : Table {
    FIELD(XRPeriod, Long);
    FIELD(Date1, Date);
    FIELD(Date2, Date);
    FIELD(XRType, Text, 5);
    PrimaryKey primary{{XRPeriod}};
    Index byType{{XRType, Date2}};
};
RECORD(VQXRPeriod, VQX3);

/// The exchange rates of a period.
struct VQXRate : Table {
    FIELD(XRPeriod, Long);
    FIELD(Ccy1, Text, 3); // the home currency
    FIELD(Ccy2, Text, 3);
    FIELD(Rate, Real); // units of Ccy1 for one of Ccy2
    PrimaryKey primary{{XRPeriod, Ccy1, Ccy2}};
    Remark homeCurrency{Ccy1, "the home currency, VQSetup.Currency1: rows of another are never read"};
    Remark rate{Rate,
                "units of Ccy1 (home) for one unit of Ccy2 (foreign); each period wants a row from home to home, at 1"};
};
RECORD(VQXRate, VQX4);

/// The terms of payment.
struct VQTopID : Table {
    FIELD(TOP_ID, Text, 10);
    FIELD(Description, Text, 40);
    FIELD(Days, Short);
    PrimaryKey primary{{TOP_ID}};
};
RECORD(VQTopID, VQTP);

/// The kinds of tax.
struct VQTaxType : Table {
    FIELD(TypeID, Text, 10);
    FIELD(Description, Text, 25);
    FIELD(DefaultRate, Decimal, 9, 4); // percent
    PrimaryKey primary{{TypeID}};
};
RECORD(VQTaxType, VQT2);

enum class TaxBase { UnitPrice = 1, UnitPriceAndPreviousTax = 2 };

/// The taxes of an item, in the order in which they apply.
struct VQItemTax : Table {
    FIELD(ItemID, Text, 30);
    FIELD(SeqNo, Long);
    FIELD(TypeID, Text, 10);
    FIELD(CalculateFrom, Short); // TaxBase
    PrimaryKey primary{{ItemID, SeqNo}, AutoNumbered};
    Remark base{CalculateFrom, "1 the unit price, 2 the unit price and the tax before"};
};
RECORD(VQItemTax, VQIT);

enum class SystemAccount { WorkInProcess = 8 };

/// The chart of accounts.
struct GLCOA : Table {
    FIELD(COAID, Long);
    FIELD(Code, Text, 100);
    FIELD(EntityID, Text, 10);
    FIELD(Blocked, Short);
    FIELD(CurrencyID, Text, 3);
    FIELD(LongDesc, Text, 100);
    FIELD(SystemAcc_, Short); // SystemAccount
    PrimaryKey primary{{COAID}};
    UniqueKey byCode{{Code}};
};
RECORD(GLCOA, GLC7);

} // namespace korva
