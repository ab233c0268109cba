/*
 * Checks an item's structure for routings and bill rows that are not effective on a given day, and
 * for bills that draw on more than one site. The two checks by day explode the structure, store
 * their findings under the caller's session and return a summary. The site check stores nothing
 * and looks at every loaded bill row, whatever its dates.
 */
#include "platform/routines/structure_checks.h"

#include "platform/database/write.h"
#include "platform/routines/costing_data.h"
#include "platform/schema/precalc.h"

#include <algorithm>
#include <set>

namespace korva {

namespace {

using namespace costing;
using Operations = std::vector<Effective<Operation>>;

RoutingFault faultOf(const Operations& operations)
{
    // A null revision means that nothing is effective for that operation. One such among three
    // gives SomeOperationsExpired, three give NoEffectiveOperation, and so does an empty list,
    // since 0 equals 0.
    const auto expired = std::ranges::count(operations, nullptr, &Effective<Operation>::revision);
    return expired == std::ssize(operations) ? RoutingFault::NoEffectiveOperation
           : expired > 0                     ? RoutingFault::SomeOperationsExpired
                                             : RoutingFault::None;
}

// The fault is that of the whole routing, while OperationEff_ speaks of this one operation. The
// caller adds the session and line number.
Record findingAbout(const Component& made, RoutingFault fault, const Effective<Operation>& operation)
{
    return Record(MFTRE)
        .set(MFTRE.ItemBOM, made.item)
        .set(MFTRE.Level_, made.level)
        .set(MFTRE.SeqNo, made.position)
        .set(MFTRE.OperNo, operation.number)
        .set(MFTRE.Status_, fault)
        .set(MFTRE.OperationEff_, operation.revision != nullptr);
}

} // namespace

RoutingFault DBA::MF_CheckRoutingExpired(int session, const std::string& item, int routing, Decimal quantity, Date day)
{
    const Structure structure = loadStructure(item, StandardBill);
    RoutingFault worst = RoutingFault::None;
    std::vector<Record> findings;
    for (const Component& component : explode(structure, item, quantity, day)) {
        if (!component.isMade())
            continue;
        // Chosen by the component's own exploded quantity, not by the quantity asked for the top
        // item.
        const Routing* found = routingFor(*component.product, routing, component.quantity());
        Operations operations = found ? effectiveOn(day, found->operations) : Operations();
        const RoutingFault fault = found ? faultOf(operations) : RoutingFault::NoRouting;
        // Relies on RoutingFault being declared from the mildest to the worst.
        worst = std::max(worst, fault);
        if (operations.empty())
            operations.emplace_back(); // the item is named all the same
        // Operations of a routing without fault are listed too, so stored rows alone do not mean
        // trouble. Line numbers run on from 1 across all components.
        for (const Effective<Operation>& operation : operations) {
            findings.push_back(findingAbout(component, fault, operation)
                                   .set(MFTRE.SessionID, session)
                                   .set(MFTRE.LineNo, findings.size() + 1));
        }
    }
    insertAll(MFTRE, findings);
    return worst;
}

bool DBA::MF_CheckBOMExpired(int session, const std::string& item, int bill, Date day)
{
    const Structure structure = loadStructure(item, bill);
    std::set<std::string_view> checked;
    std::vector<Record> findings;
    for (const Component& parent : explode(structure, item, 1, day)) {
        // An item used in several places is checked once, as a second insertion reports false.
        if (!parent.isMade() || !checked.insert(parent.item).second)
            continue;
        for (const auto& [position, row] : effectiveOn(day, parent.product->bill)) {
            if (!row) {
                findings.push_back(Record(MFTBE)
                                       .set(MFTBE.SessionID, session)
                                       .set(MFTBE.Parent, parent.item)
                                       .set(MFTBE.Seq, position));
            }
        }
    }
    insertAll(MFTBE, findings);
    return !findings.empty();
}

bool DBA::MF_CheckBOMCrossSite(const std::string& site, const std::string& item, int bill)
{
    std::set<std::string> sites{site};
    for (const auto& [parent, product] : loadStructure(item, bill)) {
        for (const BillRow& row : product.bill)
            sites.insert(row.site);
    }
    // Blank sites do not count. Site "A" with rows of "A" and "" leaves one site and gives false;
    // a row of "B" makes it true.
    sites.erase("");
    return sites.size() > 1;
}

} // namespace korva
