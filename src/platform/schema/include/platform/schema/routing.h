// How an item is made: its routings with their operations and machines, and its bill of material.
#pragma once

#include "platform/schema/workcenter.h"

namespace korva {

/// The routings of the manufactured items.
struct MF_Routing : Table {
    FIELD(sys, Long);
    FIELD(RouID, Long); // costing takes routing 1 unless told otherwise
    FIELD(ItemID, Text, 30);
    FIELD(Description, Text, 50);
    FIELD(UptoQty, Real); // the largest quantity that it is meant for
    FIELD(QtyRou, Real);  // the size of a lot
    FIELD(MfLocationID, Text, 10);
    PrimaryKey primary{{sys}, AutoNumbered};
    UniqueKey byItem{{ItemID, RouID, UptoQty}};
    Remark routingId{RouID, "1 is the standard routing, which costing takes unless the document names another"};
    Remark upTo{UptoQty, "the largest quantity the routing is meant for; of the routings of one RouID, costing takes "
                         "the smallest that covers the quantity"};
    Remark lotSize{QtyRou, "the size of a lot: the quantity is made in lots of this size, a started lot counting "
                           "whole; 0 or null makes it one lot"};
};
RECORD(MF_Routing, MFR1);

enum class TaskType { Machine = 1, NonMachine = 2, AbsenceAndRepair = 3, Subcontract = 4 };
enum class SubcontractResult { FixedAmount = 1, QtyProduct = 2 };

/// The operations of a routing, one row per revision.
struct MF_RoutingDtl : Table {
    FIELD(Sys2, Long);
    FIELD(Sys, Long);
    FIELD(OperNo, Long);
    FIELD(Description, Text, 50);
    FIELD(Rev, Long);
    FIELD(Date_Effective, Date);
    FIELD(Date_Expired, Date); // its last day; empty while open-ended
    FIELD(Tasktype, Short);    // TaskType
    FIELD(WCID, Text, 10);
    FIELD(SubConSuppID, Text, 10);
    FIELD(SubConItemID, Text, 30);
    FIELD(SubConResultType, Short); // SubcontractResult
    FIELD(SubConCurrID, Text, 3);
    FIELD(SubConRate, Real);
    FIELD(RateFactor, Decimal, 19, 4);
    PrimaryKey primary{{Sys2}, AutoNumbered};
    UniqueKey byRevision{{Sys, OperNo, Rev}};
    Relation routing{{Sys}, MFR1, OnDelete::Cascade};
    Relation workCenter{{WCID}, MFW, OnDelete::Refuse};
    Remark taskType{Tasktype,
                    "1 machine, 2 non-machine (labour and work center only), 3 absence and repair, 4 subcontract"};
    Remark subcontractResult{
        SubConResultType, "of a subcontract: 1 a fixed amount for the operation, 2 an amount for each unit produced"};
    Remark subcontractRate{SubConRate, "the subcontractor's price, in SubConCurrID; blank currency is the home one"};
    Remark rateFactor{RateFactor, "multiplies SubConRate; 0 or null is read as 1"};
};
RECORD(MF_RoutingDtl, MFR2);

/// The machines that share the work of an operation. Times are in minutes.
struct MF_RoutingDtlMch : Table {
    FIELD(Sys3, Long);
    FIELD(Sys2, Long);
    FIELD(McID, Text, 10);
    FIELD(ProdRate, Real); // units per hour
    FIELD(CycleTime, Real);
    FIELD(SetTime, Real);
    FIELD(WaitTime, Real);
    FIELD(TrfLot, Short);
    FIELD(TrfLotQty, Real);
    FIELD(Yield, Real); // percent
    FIELD(QtyMch, Real);
    FIELD(QtyMan, Real);
    FIELD(FixedLT, Short); // 1: CycleTime is per lot, not per unit
    FIELD(WeightF, Real);  // its share of the operation, in percent
    FIELD(ToolkitID, Text, 30);
    PrimaryKey primary{{Sys3}, AutoNumbered};
    Index byOperation{{Sys2, Sys3}};
    Relation operation{{Sys2}, MFR2, OnDelete::Cascade};
    Relation machine{{McID}, MFM, OnDelete::Refuse};
    Relation toolkit{{ToolkitID}, MFTK, OnDelete::Refuse};
    Remark productionRate{ProdRate, "units per hour, shown only: costing reads CycleTime, never this"};
    Remark cycleTime{CycleTime, "minutes per unit (per lot when FixedLT is 1); the run time that costing reads"};
    Remark setTime{SetTime, "minutes of set-up for each lot"};
    Remark waitTime{WaitTime, "minutes; costs nothing"};
    Remark yield{Yield, "percent of what is started that comes out good; 0 or null is read as 100"};
    Remark machines{QtyMch, "how many machines run at once; multiplies the machine cost"};
    Remark men{QtyMan, "how many people work at once; multiplies the labour cost"};
    Remark fixedLeadTime{FixedLT, "1: CycleTime is minutes per lot, not per unit; 0: per unit"};
    Remark weight{WeightF, "the share of the operation's quantity that this machine makes, against the weights of the "
                           "other lines; when all are 0, the lines share alike"};
};
RECORD(MF_RoutingDtlMch, MFR3);

/// The bills of material: what one unit of Parent takes of each Child.
struct MF_BOM : Table {
    FIELD(Parent, Text, 30);
    FIELD(BomID, Long); // costing takes bill 1
    FIELD(Seq, Long);
    FIELD(Rev, Long); // tells apart the rows of one Seq that follow each other in time
    FIELD(Child, Text, 30);
    FIELD(QtyPer, Decimal, 19, 8);
    FIELD(ScrapFactor, Decimal, 19, 4); // percent
    FIELD(ScrapFixed, Decimal, 19, 4);
    FIELD(SiteID, Text, 10);
    FIELD(Date_Effective, Date); // an empty date leaves that end open
    FIELD(Date_Expired, Date);
    PrimaryKey primary{{Parent, BomID, Seq, Rev}};
    Remark billId{BomID, "1 is the standard bill, the only one that costing explodes"};
    Remark quantityPer{QtyPer, "of the child, in its inventory unit, for one unit of the parent"};
    Remark scrapFactor{ScrapFactor, "percent of the net quantity, added to it"};
    Remark scrapFixed{ScrapFixed, "a quantity added once to each position, whatever the quantity made"};
    Remark billSite{SiteID, "the same site on every row of one parent's bill: a bill of several sites stops Apply"};
};
RECORD(MF_BOM, MFB);

} // namespace korva
