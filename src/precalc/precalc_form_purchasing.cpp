#include "precalc/precalc_form.h"

namespace korva {

namespace {

/// The period of that type which contains the document's date; 0 when there is none.
int ratePeriodOfType(const std::string& rateType)
{
    return from(VQX3)
        .where(VQX3.XRType == rateType && VQX3.Date1 <= INPC.TrDate() && VQX3.Date2 >= INPC.TrDate())
        .value(VQX3.XRPeriod);
}

/// 0 when there is none.
Decimal standardRateOf(int period)
{
    const std::optional<Record> row = findRow(VQX4, {period, GLO.CCY1, GLO.CCY2});
    return row ? row->value(VQX4.Rate).decimal().rounded(4) : 0;
}

/// Of the document's price list on its date.
Query validVersions()
{
    return from(INP3).where(INP3.PriceID == INPC.PriceID() && (isClear(INP3.FromDate) || INP3.FromDate <= INPC.TrDate())
                            && (isClear(INP3.ToDate) || INP3.ToDate >= INPC.TrDate()));
}

/// 0 when there is none.
int validPriceListVersion()
{
    return validVersions().max(INP3.VersionNo);
}

} // namespace

void PreCalcForm::addPurchasingRules()
{
    ratePeriod.onAccepted([this] { return checkRatePeriod(); });
    priceList.onAccepted([this] {
        const Result result = takePriceList();
        describePriceList();
        return result;
    });
    afterEveryEvent([this] { shownRatePeriod = ratePeriod.row().value_or(Record(VQX3)); });
}

void PreCalcForm::openPurchasing()
{
    ratePeriodAtOpening = INPC.XRPeriod();
    standardRate = standardRateOf(ratePeriodAtOpening);
    if (INPC.VersionNo() == 0 && !locked())
        INPC.VersionNo = validPriceListVersion();
    describePriceList();
}

void PreCalcForm::determineRatePeriod()
{
    const std::string rateType = from(MFTT).where(MFTT.TrType == INPC.TrType()).value(MFTT.XRType);
    if (rateType.empty())
        return;
    const int period = ratePeriodOfType(rateType);
    if (period == 0)
        return message("There is no appropriate Exchange Rate ID for this type.", "Warning", Icon::Warning);
    INPC.XRPeriod = period;
    standardRate = standardRateOf(period);
    if (standardRate == 0) {
        message("Standard Rate for Exchange Rate Period = " + std::to_string(period) + " had not been set", "Warning",
                Icon::Warning);
    }
}

/// The period that was entered stays, though the rate shown is that of its type on the document's date.
Result PreCalcForm::checkRatePeriod()
{
    const std::string rateType = ratePeriod.row().value_or(Record(VQX3))[VQX3.XRType];
    if (rateType.empty())
        return ResultContinue;
    const Decimal rate = standardRateOf(ratePeriodOfType(rateType));
    if (rate == 0) {
        INPC.XRPeriod = ratePeriodAtOpening;
        standardRate = standardRateOf(ratePeriodAtOpening);
        return ratePeriod.select();
    }
    standardRate = rate;
    return ResultContinue;
}

/// The lookup offers every version, while a typed list takes the one that is valid.
Result PreCalcForm::takePriceList()
{
    if (priceList.chosenInLookup()) {
        INPC.VersionNo = INP3.VersionNo();
        return ResultContinue;
    }
    if (event().posted) // the lookup was cancelled
        return ResultContinue;
    INPC.VersionNo = validPriceListVersion();
    if (priceList.blank() || INPC.VersionNo() != 0)
        return ResultContinue;
    const std::optional<Value> chosen = lookUp(SelectPrecalcPriceID, INP3.PriceID, INPC.PriceID());
    if (!chosen)
        return priceList.select();
    INPC.PriceID = *chosen;
    INPC.VersionNo = INP3.VersionNo();
    return ResultContinue;
}

/// After the date has changed: a version that does not hold on it gives way to one that does.
void PreCalcForm::keepPriceListValid()
{
    if (!validVersions().any() || validVersions().where(INP3.VersionNo == INPC.VersionNo()).any())
        return;
    INPC.VersionNo = validPriceListVersion();
    describePriceList();
}

void PreCalcForm::describePriceList()
{
    priceListName = findRow(INP3, {INPC.PriceID(), INPC.VersionNo()}).value_or(Record(INP3))[INP3.Description];
}

} // namespace korva
