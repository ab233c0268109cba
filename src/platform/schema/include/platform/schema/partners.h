// Suppliers, customers, and what is sold and shipped to them.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// The suppliers.
struct APSupplier : Table {
    FIELD(SuppID, Text, 10);
    FIELD(SuppName, Text, 200);
    FIELD(Address, Text, 500);
    FIELD(City, Text, 25);
    FIELD(State, Text, 25);
    FIELD(Phones, Text, 25);
    FIELD(Fax, Text, 25);
    PrimaryKey primary{{SuppID}};
};
RECORD(APSupplier, APS4);

/// The ledger groups of customers.
struct ARGLGroup : Table {
    FIELD(ID, Text, 10);
    PrimaryKey primary{{ID}};
};
RECORD(ARGLGroup, ARG);

/// The entities in which a ledger group of customers is valid.
struct ARGLGroupDtl : Table {
    FIELD(ID, Text, 10);
    FIELD(EntityID, Text, 10);
    PrimaryKey primary{{ID, EntityID}};
};
RECORD(ARGLGroupDtl, ARGD);

/// The customers.
struct ARCustomer : Table {
    FIELD(CustID, Text, 10);
    FIELD(CustName, Text, 200);
    FIELD(Address, Text, 500);
    FIELD(City, Text, 25);
    FIELD(PostCode, Text, 10);
    FIELD(Phones, Text, 25);
    FIELD(Telex, Text, 25);
    FIELD(Fax, Text, 25);
    FIELD(email, Text, 40);
    FIELD(GL_GroupID, Text, 10);
    FIELD(BlockAR_, Short); // 1: blocked for receivables
    PrimaryKey primary{{CustID}};
};
RECORD(ARCustomer, ARC7);

/// The terms of payment that a customer is given.
struct ARCustTOPID : Table {
    FIELD(CustID, Text, 10);
    FIELD(TOP_ID, Text, 10);
    PrimaryKey primary{{CustID, TOP_ID}};
};
RECORD(ARCustTOPID, ARC17);

enum class SalesTranscode { SalesOrder = 52, Shipment = 53 };

/// The sales orders and shipments.
struct PSTransHdr : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(PeriodID, Long);
    FIELD(TransCode, Short); // SalesTranscode
    FIELD(TrNo, Text, 15);
    FIELD(TrManualRef, Text, 25);
    FIELD(TrManualRef2, Text, 25);
    FIELD(TrDate, Date);
    FIELD(CustBillTo, Text, 10);
    FIELD(Approved, Short);
    FIELD(Void_, Short);
    PrimaryKey primary{{SiteID, Sys}, AutoNumbered};
    UniqueKey byNumber{{TrNo}};
    Index byCustomer{{CustBillTo, PeriodID}};
};
RECORD(PSTransHdr, PST2);

/// The lines of the sales orders and shipments.
struct PSTransDtl : Table {
    FIELD(SiteID, Text, 10);
    FIELD(Sys, Long);
    FIELD(LineNo, Long);
    FIELD(ItemID, Text, 30);
    FIELD(Description, Text, 1000);
    FIELD(QT, Decimal, 19, 4);
    FIELD(UnitID, Text, 5);
    FIELD(OrderNo, Text, 15); // of a shipment: the sales order that it delivers
    FIELD(Closed, Short);     // of an order: 1 once nothing is left to deliver
    PrimaryKey primary{{SiteID, Sys, LineNo}, AutoNumbered};
    Index byOrder{{OrderNo}};
    Relation header{{SiteID, Sys}, PST2, OnDelete::Cascade};
};
RECORD(PSTransDtl, PST);

/// The lines of approved sales orders that are still to be delivered.
struct VSO_OUTSTANDING2 : Table {
    FIELD(TRNo, Text, 15);
    FIELD(TRDate, Date);
    FIELD(TRManualRef, Text, 25);
    FIELD(TRManualRef2, Text, 25);
    FIELD(LineNo, Long);
    FIELD(TransCode, Short); // SalesTranscode
    FIELD(ItemID, Text, 30);
    FIELD(Description, Text, 1000);
    FIELD(QT, Decimal, 19, 4);
    FIELD(UnitID, Text, 5);
    FIELD(CustBillTo, Text, 10);
    FIELD(PeriodID, Long);
    PrimaryKey primary{{TRNo, LineNo}};
    ViewOf view{this, R"(
        SELECT h.TrNo, h.TrDate, h.TrManualRef, h.TrManualRef2, d.LineNo, h.TransCode, d.ItemID, d.Description,
               d.QT, d.UnitID, h.CustBillTo, h.PeriodID
        FROM PSTransHdr h
        JOIN PSTransDtl d ON d.SiteID = h.SiteID AND d.Sys = h.Sys
        WHERE h.TransCode = 52 AND h.Approved = 1 AND coalesce(h.Void_, 0) = 0 AND coalesce(d.Closed, 0) = 0)"};
};
RECORD(VSO_OUTSTANDING2, vSO2);

} // namespace korva
