// Certificates of analysis, and what was received and shipped for a production request.
#pragma once

#include "platform/database/list_order.h"
#include "platform/schema/approval.h"
#include "platform/schema/inventory.h"
#include "platform/schema/itemspec.h"
#include "platform/schema/orders.h"
#include "platform/schema/partners.h"

namespace korva {

enum class CertificateSource {
    ProductionRequest = 0,
    ProductionOrder = 1,
    ItemConversion = 2,
    FinishedGoodsReceipt = 3
};

/// The certificates of analysis. One that is still being entered has no type, number or item yet.
struct INItemCaHdr : Table {
    FIELD(CaNo, Long);
    FIELD(Date_, Date);
    FIELD(PeriodID, Long);
    FIELD(TrType, Text, 5);
    FIELD(TrNo, Text, 15);
    FIELD(Type_, Long);
    FIELD(TplID, Long);
    FIELD(OrderNo, Text, 20);
    FIELD(CustID, Text, 10);
    FIELD(ItemID, Text, 30);
    FIELD(Desc_, Text, 100);
    FIELD(CategoryID, Long);
    FIELD(Comp, Text, 100);
    FIELD(FormulaRND, Text, 100);
    FIELD(Unit, Text, 5);
    FIELD(Remark, Text, 255);
    FIELD(Str1, Text, 50); // temperature
    FIELD(Str2, Text, 50); // pressure
    FIELD(Str3, Text, 50); // dwell time
    FIELD(Printed, Short);
    FIELD(UseOrder, Short); // CertificateSource
    FIELD(RequestNo, Text, 20);
    FIELD(Approved, Short);
    FIELD(Void_, Short);
    FIELD(INNo, Text, 15); // the TrNo of the item conversion or finished-goods receipt
    FIELD(INLineNo, Long);
    FIELD(INLotID, Text, 30);
    FIELD(Created_by, Text, 12);
    FIELD(Changed_by, Text, 12);
    PrimaryKey primary{{CaNo}, AutoNumbered};
    UniqueKey onePerNumber{{TrNo}, "TrNo <> ''"};
    Index byNumber{{TrNo}};
    ListOrder listed{TrNo};
    Index byPeriod{{PeriodID, CaNo}};
    Index byInventoryNumber{{INNo}};
    Relation type{{TrType}, MFTT, OnDelete::Refuse};
    Relation specType{{Type_}, MFINST, OnDelete::Refuse};
    Relation specTemplate{{TplID}, INIST, OnDelete::Refuse};
    korva::Remark source{
        UseOrder, "0 a production request, 1 a production order, 2 an item conversion, 3 a finished-goods receipt"};
};
RECORD(INItemCaHdr, INICAH);

/// The tests of a certificate, with their results.
struct INItemCaDtl : Table {
    FIELD(CaNo, Long);
    FIELD(Seq, Long);
    FIELD(No_, Text, 10);
    FIELD(Label1, Text, 100);
    FIELD(Label2, Text, 100);
    FIELD(Unit, Text, 30);
    FIELD(InspectionStd, Text, 100);
    FIELD(Result_, Text, 100);
    FIELD(Changed_by, Text, 12);
    PrimaryKey primary{{CaNo, Seq}};
    Relation certificate{{CaNo}, INICAH, OnDelete::Cascade};
};
RECORD(INItemCaDtl, INICAD);

/// The approvers of a certificate.
struct INItemCaHdrApproval : ApprovalTable {
    FIELD(CaNo, Long);
    PrimaryKey primary{{CaNo, ApproverNo}};
    Relation certificate{{CaNo}, INICAH, OnDelete::Cascade};
};
RECORD(INItemCaHdrApproval, INICAHAP);

/// Of a row of INT4, in SQL that both engines take: it is an approved finished-goods receipt of production that no
/// certificate, but a void one, names.
inline const std::string& receiptWaitingForCertificate()
{
    static const std::string sql =
        R"(INT4.Mf = 1 AND coalesce(INT4.Pos_, 0) = 0 AND INT4.Approved = 1 AND coalesce(INT4.Void_, 0) = 0
                   AND EXISTS (SELECT 1 FROM VQTrType AS t WHERE t.TrType = INT4.TrType AND t.TransCode = )"
        + sqlNumber(InventoryTranscode::FinishedGoodsReceipt) + R"()
                   AND NOT EXISTS (SELECT 1 FROM INItemCaHdr AS c WHERE c.INNo = INT4.TrNo AND coalesce(c.Void_, 0) = 0))";
    return sql;
}

/// The approved finished-goods receipts of production that no certificate, but a void one, names.
struct MF_UncertifiedReceipt : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    PrimaryKey primary{{SiteID, Sys}};
    KeysOf keys{this,
                INT4,
                receiptWaitingForCertificate(),
                {{INT4, {}, {INT4.TrType, INT4.TrNo, INT4.Mf, INT4.Pos_, INT4.Approved, INT4.Void_}},
                 {VQT, "INT4.TrType = NEW.TrType", {VQT.TrType, VQT.TransCode}},
                 {INICAH, "INT4.TrNo = NEW.INNo", {INICAH.INNo, INICAH.Void_}}}};
};
RECORD(MF_UncertifiedReceipt, MFUR);

/// The lines of the approved finished-goods receipts of the orders made from each production request.
struct vMF_ProductReceivePR : Table {
    FIELD(SiteID, Text, 10); // of the receipt
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(OrdTrNo, Text, 15);
    FIELD(OrdTrDate, Date);
    FIELD(RcpTRNo, Text, 15);
    FIELD(RcpDate, Date);
    FIELD(ItemID, Text, 30);
    FIELD(Description, Text, 1000);
    FIELD(QT, Decimal, 19, 4);
    FIELD(UnitID, Text, 5);
    FIELD(PRSiteID, Text, 10); // of the request
    FIELD(PRSys, Long);
    PrimaryKey primary{{SiteID, Sys, LineNo}};
    ViewOf view{this, R"(
        SELECT d.SiteID, d.Sys, d.LineNo, o.TrNo AS OrdTrNo, o.TrDate AS OrdTrDate, h.TrNo AS RcpTRNo,
               h.TrDate AS RcpDate, d.ItemID, d.Description, d.QT, d.UnitID, r.SiteID AS PRSiteID, r.Sys AS PRSys
        FROM MF_PRTransHdr r
        JOIN MF_OrderHdr o ON o.TrManualRef2 = r.TrNoSeq
        JOIN INTransHdr h ON h.OrderNo = o.TrNo
        JOIN INTransDtl d ON d.SiteID = h.SiteID AND d.Sys = h.Sys
        WHERE h.TransCode = 5 AND h.Approved = 1 AND coalesce(h.Void_, 0) = 0)"};
};
RECORD(vMF_ProductReceivePR, VMFRCP);

/// The lines of the approved shipments of the sales orders that each production request serves.
struct vMF_InfoShipment : Table {
    FIELD(SiteID, Text, 10); // of the request
    FIELD(Sys, Long);
    FIELD(ShipmentDate, Date);
    FIELD(ShipmentNo, Text, 15);
    FIELD(LineNo, Long);
    FIELD(ShipmentQT, Decimal, 19, 4);
    FIELD(ShipmentUnit, Text, 5);
    PrimaryKey primary{{SiteID, Sys, ShipmentNo, LineNo}};
    ViewOf view{this, R"(
        SELECT r.SiteID, r.Sys, h.TrDate AS ShipmentDate, h.TrNo AS ShipmentNo, d.LineNo, d.QT AS ShipmentQT,
               d.UnitID AS ShipmentUnit
        FROM (SELECT DISTINCT SiteID, Sys, OrderNo FROM MF_PRTransDtl WHERE OrderNo <> '') r
        JOIN PSTransDtl d ON d.OrderNo = r.OrderNo
        JOIN PSTransHdr h ON h.SiteID = d.SiteID AND h.Sys = d.Sys
        WHERE h.TransCode = 53 AND h.Approved = 1 AND coalesce(h.Void_, 0) = 0)"};
};
RECORD(vMF_InfoShipment, vMFSHP);

} // namespace korva
