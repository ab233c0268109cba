/*
 * Builds the certificate form and connects its controls to the record. The constructor lays out
 * the fields, then adds the states, the rules for the source and the buttons for the request's
 * lists. Most states are conditions that read `begun`, `particulars` or the record anew, so
 * followRecord has to run whenever the record is replaced. On saving, a new certificate also gets
 * its period.
 */
#include "certificate/certificate_form.h"
#include "frame/list_rights.h"

#include "platform/harbu/settings.h"

namespace korva {

CertificateForm::CertificateForm()
    : DocumentForm(DocumentKind::Certificate, "Update the INItemCaHdr File", {.storedAtOnce = true})
{
    layout(Tabs{Tab{"General",
                    Row{Form{date, type, number, sourceKind, requestNo, order, conversion, line, lot, receipt},
                        Form{item, description, unit, Row{customer, customerName}, orderedBy, productType, manualRef}}},
                Tab{"Remark",
                    Row{Form{remark, composition, formula, rollDirection}, Form{temperature, pressure, dwellTime}}},
                Tab{"Approval", approvals}},
           lines, Buttons{productReceipts, shipments, Spacer{}, ok, cancel});
    ok.setCaption("&OK");
    cancel.setCaption("&Cancel");
    customerName.setTip("Customer ID Description");
    customerName.setWidth(28);
    for (Control& control : Controls{description, orderedBy, productType, composition, formula, rollDirection, remark})
        control.setWidth(40);
    for (Control& control : Controls{lot, temperature, pressure, dwellTime})
        control.setWidth(20);
    withoutHistory({type});

    guard({"FINItemCA", "Access|Restrict UseOrder"});
    rereadRightsOnEveryEvent();
    // Accepting the date is what opens a new certificate for work: until `begun` is set, the
    // lines, OK and Cancel stay disabled.
    date.onAccepted([this] { begun = true; });
    keepInPeriod(date);
    numberAsTypeSays(number);
    lines.filterBy([this] { return document().rowsIn(INICAD); });

    addStates();
    addSourceRules();
    addRequestLists();
}

void CertificateForm::addStates()
{
    // Decided once, when the form is built, unlike the conditions below, which are passed as
    // functions.
    disable({date, number}, !isNew());
    // Lines come from the source and can only be changed, not added or removed by hand.
    disable({lines.insertButton, lines.deleteButton});
    setWhen({lines, ok, cancel}, Disabled, [this] { return !begun; });
    setWhen({customer, customerName}, Hidden, [] { return INICAH.CustID.isBlank(); });
    // With this restriction granted, the kind of source can be chosen only at the top level.
    sourceKind.disableWhen([this] { return granted("Restrict UseOrder") && !atTopLevel(); });
    disableWhileLocked({sourceKind, requestNo, order, conversion, line, lot, receipt, item, description, unit, customer,
                        remark, composition, formula, rollDirection, temperature, pressure, dwellTime,
                        lines.changeButton});
}

void CertificateForm::addRequestLists()
{
    // Reads `particulars` at the time of asking, so the button follows the request when another
    // source is taken.
    productReceipts.disableWhen([this] { return !particulars.hasReceipts; });
    productReceipts.onAccepted(
        [this] { call([this] { TMFProductReceive(particulars.requestSite, particulars.requestSys); }); });
    shipments.disableWhen([this] { return !particulars.hasShipments; });
    shipments.onAccepted([this] { call([this] { ListShipment(particulars.requestSite, particulars.requestSys); }); });
}

void CertificateForm::PRIMEFIELDS()
{
    // A ForTrans of 0 means no kind was handed over, so it is loaded first; the assignment below
    // then uses the loaded value.
    if (ForTrans() == 0)
        loadCertificateSource();
    INICAH.UseOrder = ForTrans;
    INICAH.Date_ = today();
}

Result CertificateForm::INIT()
{
    // Comes before the base class, so that the particulars already match the record while the rest
    // is set up.
    followRecord();
    return DocumentForm::INIT();
}

void CertificateForm::afterReload()
{
    followRecord();
}

// Hands the check for missing entries to requireSource, which puts the user on the first gap.
Result CertificateForm::requireFilled()
{
    return requireSource();
}

void CertificateForm::saveRecord()
{
    // An existing certificate keeps its period, even when it is saved while another one is
    // current.
    if (isNew())
        INICAH.PeriodID = GLO.CURRENTPERIOD;
    DocumentForm::saveRecord();
}

void FINItemCA()
{
    CertificateForm().actsFor({CertificateListRights}).RUN();
}

} // namespace korva
