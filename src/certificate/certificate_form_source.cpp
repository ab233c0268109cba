#include "certificate/certificate_form.h"
#include "platform/routines/result_lines.h"

namespace korva {

namespace {

bool sourceIs(CertificateSource kind)
{
    return INICAH.UseOrder.as<CertificateSource>() == kind;
}

void showOnlyFor(CertificateSource kind, const Controls& controls)
{
    setWhen(controls, Hidden | Disabled, [kind] { return !sourceIs(kind); });
}

/// What the item master or the specification does not have becomes blank.
void fillFrom(const Goods& goods)
{
    const Record item = findRow(INI26, {goods.item}).value_or(Record(INI26));
    const Record specification = findRow(INISP, {goods.item}).value_or(Record(INISP));
    INICAH.ItemID = goods.item;
    INICAH.Unit = goods.unit;
    INICAH.Desc_ = item[INI26.Description];
    INICAH.CategoryID = item[INI26.CategoryID];
    INICAH.Type_ = specification[INISP.Type_];
    INICAH.TplID = specification[INISP.TplID];
    INICAH.CustID = specification[INISP.CustID];
    INICAH.Comp = specification[INISP.Comp];
    INICAH.FormulaRND = specification[INISP.FormulaRND];
}

void copyItemFrom(const Record& certificate)
{
    INICAH.ItemID = certificate[INICAH.ItemID];
    INICAH.Desc_ = certificate[INICAH.Desc_];
    INICAH.Unit = certificate[INICAH.Unit];
}

} // namespace

void CertificateForm::addSourceRules()
{
    showOnlyFor(CertificateSource::ProductionRequest, {requestNo});
    showOnlyFor(CertificateSource::ProductionOrder, {order});
    showOnlyFor(CertificateSource::ItemConversion, {conversion, line, lot});
    showOnlyFor(CertificateSource::FinishedGoodsReceipt, {receipt});
    lot.hideWhen([this] { return !particulars.needsLot; });

    sourceKind.onAccepted([this] { takeSourceKind(); });
    requestNo.onAccepted([this] { return takeRequest(); });
    order.where([] { return MFOH2.TrDate <= INICAH.Date_(); });
    order.onAccepted([this] { takeOrder(); });
    conversion.onAccepted([this] { return takeConversion(); });
    line.onAccepted([this] { return takeLine(); });
    lot.onAccepted([this] { return checkLot(); });
    receipt.onAccepted([this] { return takeReceipt(); });

    // Approving stores the certificate as OK does. Without lines it is refused anyway.
    approvals.button.beforeAccepted([this] { return lines.empty() ? ResultContinue : requireSource(); });
}

/// Brings what the form keeps beside the record into line with it.
void CertificateForm::followRecord()
{
    particulars = particularsOf(INICAH.buffer().current);
    takenRequest = INICAH.RequestNo();
    RCPFGNO = sourceIs(CertificateSource::FinishedGoodsReceipt) ? INICAH.INNo() : "";
}

void CertificateForm::takeSourceKind()
{
    if (!sourceKind.changed())
        return;
    take(std::nullopt,
         {{INICAH.RequestNo, ""}, {INICAH.OrderNo, ""}, {INICAH.INNo, ""}, {INICAH.INLineNo, 0}, {INICAH.INLotID, ""}});
}

Result CertificateForm::takeRequest()
{
    if (requestNo.blank() || INICAH.RequestNo() == takenRequest)
        return ResultContinue;
    const Record found = requestNo.row().value();
    if (found[vMFPR.TrDate] > INICAH.Date_()) {
        INICAH.RequestNo = takenRequest;
        return requestNo.select();
    }
    take(Goods{found[vMFPR.ItemID], found[vMFPR.UnitID]});
    return ResultContinue;
}

void CertificateForm::takeOrder()
{
    if (!order.changed())
        return;
    const Record found = order.row().value();
    take(Goods{found[MFOH2.ItemID], found[MFOH2.UnitID]});
}

/// The lookup brings a line and a lot with it; a typed number keeps the line number so far.
Result CertificateForm::takeConversion()
{
    const bool chosen = conversion.chosenInLookup();
    const int wantedLine = chosen ? INT2.LineNo() : INICAH.INLineNo();
    const std::string wantedLot = chosen ? INTL.LotID() : "";
    if (!conversion.changed() && wantedLine == INICAH.INLineNo()) {
        if (chosen)
            INICAH.INLotID = wantedLot;
        return ResultContinue;
    }
    if (!mayCertifyConversion(INICAH.INNo(), INICAH.Date_()))
        return conversion.restoreAndSelect();

    const std::optional<Goods> goods = findConvertedGoods(INICAH.INNo(), wantedLine);
    take(goods, {{INICAH.INLineNo, goods ? wantedLine : 0}, {INICAH.INLotID, goods ? wantedLot : ""}});
    return goods || wantedLine == 0 ? ResultContinue : line.select();
}

Result CertificateForm::takeLine()
{
    if (!line.changed())
        return ResultContinue;
    const std::optional<Goods> goods = findConvertedGoods(INICAH.INNo(), INICAH.INLineNo());
    if (!goods)
        return line.restoreAndSelect();
    const bool keepsLot = isLotOfLine(INICAH.INLotID(), INICAH.INNo(), INICAH.INLineNo());
    take(goods, {{INICAH.INLotID, keepsLot ? INICAH.INLotID() : ""}});
    return ResultContinue;
}

Result CertificateForm::checkLot()
{
    return isLotOfLine(INICAH.INLotID(), INICAH.INNo(), INICAH.INLineNo()) ? ResultContinue : lot.clearAndSelect();
}

Result CertificateForm::takeReceipt()
{
    const bool another = RCPFGNO != INICAH.INNo();
    const auto refuse = [this] {
        copyItemFrom(Record(INICAH));
        return receipt.clearAndSelect();
    };
    if (another && receiptIsTaken(RCPFGNO, INICAH.CaNo()))
        return refuse();
    if (another && mayCertifyReceipt(RCPFGNO, INICAH.Date_())) {
        const Record first = linesOfTransaction(RCPFGNO).first().value_or(Record(INT2));
        // Someone else may have taken it since it was found free.
        const auto stillFree = [this] {
            lockUntilCommit("finished-goods receipt " + RCPFGNO);
            return !receiptIsTaken(RCPFGNO, INICAH.CaNo());
        };
        if (!take(Goods{first[INT2.ItemID], first[INT2.UnitID]},
                  {{INICAH.INNo, RCPFGNO}, {INICAH.INLineNo, first[INT2.LineNo]}, {INICAH.INLotID, ""}}, stillFree))
            return refuse();
        return ResultContinue;
    }
    // Back at the receipt taken last: its lines are still there, but a refusal may have cleared its item.
    RCPFGNO = INICAH.INNo();
    if (!receipt.blank())
        copyItemFrom(*stored());
    return another ? receipt.select() : ResultContinue;
}

/// Gives the certificate those source fields, the item of `goods` and its lines, all or nothing. Without goods it is
/// left with neither item nor lines, and its header is not stored.
bool CertificateForm::take(const std::optional<Goods>& goods, const Assignments& source,
                           const std::function<bool()>& stillFree)
{
    bool free = true;
    editDocument([&] {
        if (stillFree)
            free = stillFree();
        if (!free)
            return;
        for (const auto& [field, value] : source)
            field->set(value);
        fillFrom(goods.value_or(Goods{}));
        DBA::IN_InsItemCaDtl(INICAH.CaNo(), INICAH.ItemID());
        if (goods)
            storeWithSource();
        followRecord();
    });
    if (!free)
        return false;
    begun = begun || goods;
    post({RefreshListsEvent});
    return true;
}

/// A new certificate claims its number only with OK, which may yet replace the one typed. It takes its period
/// with its source, so that the list shows it should the program end before OK: its receipt is barred to all others.
void CertificateForm::storeWithSource()
{
    const std::string typed = INICAH.TrNo();
    if (isNew()) {
        INICAH.TrNo.clear();
        INICAH.PeriodID = GLO.CURRENTPERIOD;
    }
    storeDocument();
    INICAH.TrNo = typed;
}

/// Selects the first entry of the source that is still to be filled in.
Result CertificateForm::requireSource()
{
    if (locked())
        return ResultContinue;
    for (ValueControl* entry :
         std::initializer_list<ValueControl*>{&sourceKind, &requestNo, &order, &conversion, &line, &lot, &receipt}) {
        if (entry->visible() && entry->blank())
            return entry->select();
    }
    return receipt.visible() && item.blank() ? receipt.select() : ResultContinue;
}

} // namespace korva
