/*
 * Lists the test lines of a certificate and opens the form in which one of them gets its result.
 * When a line is opened, the list works out its kind from the template in INICAH and the sequence
 * number in INICAD, and hands that to FINItemCADtl. Both records are shared buffers, so they have
 * to hold the right certificate and line at that moment.
 */
#include "certificate/lines.h"
#include "frame/list_rights.h"

#include "certificate/windows.h"
#include "frame/result_line_form.h"
#include "platform/schema/certificate.h"

namespace korva {

namespace {

class LineForm : public ResultLineForm {
public:
    explicit LineForm(LineKind kind) : ResultLineForm(DocumentKind::Certificate, kind, "Update the INItemCaDtl File")
    {
        layout(Tabs{Tab{"General", Form{test, secondText, unit, standard, result}}}, Buttons{ok, cancel});
    }

private:
    // Ties the line to the certificate in INICAH, which must therefore be the parent when the
    // fields are primed.
    void PRIMEFIELDS() override { INICAD.CaNo = INICAH.CaNo(); }

    Entry test{"Testing Item:", INICAD.Label1, "@s100", ReadOnly};
    Entry secondText{"Testing Item 2:", INICAD.Label2, "@s100", ReadOnly};
    Entry unit{"Unit:", INICAD.Unit, "@s30", Skip};
    Entry standard{"Standard:", INICAD.InspectionStd, "@s100", ReadOnly};
    // The one entry declared neither ReadOnly nor Skip: the other texts describe the test, and
    // this is where its outcome is typed.
    Entry result{"Result :", INICAD.Result_, "@s100"};
};

} // namespace

Browse certificateLines()
{
    return {.from = from(INICAD),
            .columns = {ListColumn{"No", INICAD.No_, "@s10"}.width(4),
                        ListColumn{"Testing Item", INICAD.Label1, "@s100"}.width(24),
                        ListColumn{"Testing Item 2", INICAD.Label2, "@s100"}.width(18),
                        ListColumn{"Unit", INICAD.Unit, "@s30"}.width(9),
                        ListColumn{"Specification", INICAD.InspectionStd, "@s100"}.width(24),
                        ListColumn{"Result", INICAD.Result_, "@s100"}.width(20),
                        ListColumn{"Seq", INICAD.Seq, "@n-14"}.width(4)},
            .form = [] { FINItemCADtl(lineKindOf(INICAH.TplID(), INICAD.Seq())); },
            .buttons = ButtonStyle::Detail,
            .lines = 9};
}

void FINItemCADtl(int lineKind)
{
    // The rights are derived from those of the certificate list, so a line has none of its own to
    // maintain. A kind of 0, for a line without a template line, goes through the cast unchanged.
    LineForm(static_cast<LineKind>(lineKind)).actsFor(asChangeOf(CertificateListRights)).RUN();
}

} // namespace korva
