/*
 * Gathers what the form shows about a certificate beyond its own fields. Customer, category and
 * item are looked up for each certificate; the kind of source then decides which document gives
 * the manual reference and what else is filled. The record is only read, and a lookup that finds
 * nothing leaves its text blank.
 */
#include "certificate/particulars.h"

#include "certificate/sources.h"
#include "platform/schema/certificate.h"

namespace korva {

namespace {

/// The customer of the lowest sales order that the request serves.
std::string orderedBy(const std::string& site, int sys)
{
    // Sorting by order number before taking one value is what picks the lowest order: of S-02 and
    // S-05, the customer billed for S-02 is named. Rows without an order number are left out
    // first, as they could otherwise sort to the front.
    return from(PRD)
        .join(PST2, PST2.TrNo == PRD.OrderNo)
        .join(ARC7, ARC7.CustID == PST2.CustBillTo)
        .where(PRD.SiteID == site && PRD.Sys == sys && isSet(PRD.OrderNo))
        .orderBy(PRD.OrderNo)
        .value(ARC7.CustName);
}

void addRequest(Particulars& particulars, const std::string& number)
{
    // The isSet test keeps a blank number on the certificate from matching requests that have no
    // number either.
    const std::optional<Record> request = from(vMFPR).where(isSet(vMFPR.TrNoSeq) && vMFPR.TrNoSeq == number).first();
    if (!request)
        return;
    // Site and number together are the key of the request. They are kept in the particulars as
    // well, since TMFProductReceive and ListShipment ask for the same pair.
    const std::string site = particulars.requestSite = (*request)[vMFPR.SiteID];
    const int sys = particulars.requestSys = (*request)[vMFPR.Sys];
    particulars.manualRef = (*request)[vMFPR.TrManualRef];
    particulars.orderedBy = orderedBy(site, sys);
    // These two tests use the same conditions as the receipt and shipment windows. Change them
    // together, or a flag may disagree with what its window lists.
    particulars.hasReceipts = from(VMFRCP).where(VMFRCP.PRSiteID == site && VMFRCP.PRSys == sys).any();
    particulars.hasShipments = from(vMFSHP).where(vMFSHP.SiteID == site && vMFSHP.Sys == sys).any();
}

bool needsLot(const Record& certificate)
{
    // Inner joins make a missing line, location or item answer false. All conditions must hold at
    // once: a location with LotRequired 1 and an item with LotControl 0 need no lot. The item is
    // the certificate's own, while the location is that of the conversion line.
    return linesOfTransaction(certificate[INICAH.INNo])
        .innerJoin(INL, INL.LocationID == INT2.LocationID)
        .innerJoin(INI26, INI26.ItemID == certificate[INICAH.ItemID])
        .where(INT2.LineNo == certificate[INICAH.INLineNo] && INL.LotRequired == 1 && isAnyOf(INI26.LotControl, {1, 2}))
        .any();
}

} // namespace

Particulars particularsOf(const Record& certificate)
{
    Particulars particulars{
        .customerName = from(ARC7).where(ARC7.CustID == certificate[INICAH.CustID]).value(ARC7.CustName),
        .productType = from(INI25).where(INI25.CategoryID == certificate[INICAH.CategoryID]).value(INI25.Description),
        .rollDirection = from(INISP).where(INISP.ItemID == certificate[INICAH.ItemID]).value(INISP.RollDirection),
    };
    // A kind without a case here leaves the manual reference blank, the flags false and the
    // request key empty.
    switch (certificate.value(INICAH.UseOrder).as<CertificateSource>()) {
    case CertificateSource::ProductionRequest:
        addRequest(particulars, certificate[INICAH.RequestNo]);
        break;
    case CertificateSource::ProductionOrder:
        particulars.manualRef =
            from(MFOH2).where(isSet(MFOH2.TrNo) && MFOH2.TrNo == certificate[INICAH.OrderNo]).value(MFOH2.TrManualRef);
        break;
    case CertificateSource::ItemConversion:
        particulars.needsLot = needsLot(certificate);
        // Conversions and receipts both keep their number in INICAH.INNo, so one lookup of the
        // manual reference serves both.
        [[fallthrough]];
    case CertificateSource::FinishedGoodsReceipt:
        particulars.manualRef = from(INT4).where(isTransaction(certificate[INICAH.INNo])).value(INT4.TrManualRef);
        break;
    }
    return particulars;
}

} // namespace korva
