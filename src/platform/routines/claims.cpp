#include "platform/routines/claims.h"

#include "platform/database/write.h"
#include "platform/routines/approval.h"
#include "platform/routines/document_descriptions.h"
#include "platform/routines/exception_log.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/text.h"
#include "platform/schema/claims.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace korva {

struct DocumentClaimant::State {
    std::function<std::optional<Document>()> current;
    std::function<std::optional<Record>()> asRead;
    std::string form;     ///< stored with the claim, by which the form knows its own
    bool claimed = false; ///< its claim has been committed and not yet ended by the form
    bool final = false;
};

namespace {

using State = DocumentClaimant::State;

/// The forms of this thread that may write a document; a line form's writes are those of the form that called it.
thread_local std::vector<std::weak_ptr<State>> claimants;

std::string newFormName()
{
    static thread_local std::mt19937_64 numbers{std::random_device{}()};
    char name[33];
    std::snprintf(name, sizeof name, "%016llx%016llx", static_cast<unsigned long long>(numbers()),
                  static_cast<unsigned long long>(numbers()));
    return name;
}

std::string keyText(const Document& document)
{
    std::vector<std::string> values;
    for (const Value& value : document.key())
        values.push_back(value.text());
    return joined(values, "\t");
}

Document documentOf(const Record& claim)
{
    const auto kind = static_cast<DocumentKind>(claim[MFDCL.Kind]);
    const Columns& key = tablesOf(kind).header.primaryKey().columns;
    const std::vector<std::string> texts = split(claim[MFDCL.DocKey], '\t');
    std::vector<Value> values;
    for (std::size_t place = 0; place < key.size() && place < texts.size(); ++place)
        values.push_back(Value(texts[place]).storedAs(key[place]->type()));
    return {kind, std::move(values)};
}

bool sameDocument(const Document& one, const Document& other)
{
    return one.kind() == other.kind() && one.key() == other.key();
}

std::shared_ptr<State> claimantOf(const Document& document)
{
    for (const std::weak_ptr<State>& held : claimants)
        if (const std::shared_ptr<State> state = held.lock()) {
            const std::optional<Document> current = state->current();
            if (current && sameDocument(*current, document))
                return state;
        }
    return nullptr;
}

Condition claimsOn(const Document& document)
{
    return MFDCL.Kind == static_cast<int>(document.kind()) && MFDCL.DocKey == keyText(document);
}

std::optional<Record> claimOf(const State& state)
{
    return from(MFDCL).where(MFDCL.Form == state.form).first();
}

/// The number, login and time that the message about a claim shows.
DocumentClaimed claimedBy(const Record& claim)
{
    return {claim[MFDCL.Number], claim[MFDCL.LoginID], claim[MFDCL.Since]};
}

/// The number and the flags of a saved document change only outside its form.
bool isEditedOnForm(const DocumentTables& tables, const Column& field)
{
    return &field != &tables.number && &field != &tables.approved && &field != &tables.printed
           && !(tables.voided && &field == tables.voided);
}

bool isApproved(const Document& document, const Record& header)
{
    return header[document.tables().approved] != 0 || hasApprovals(document);
}

/// Inside a transaction: the document as the claim found it, and the claim ended.
PutBack putBackClaim(const Record& claim)
{
    const Document document = documentOf(claim);
    const DocumentTables& tables = document.tables();
    const int id = claim[MFDCL.ClaimID];
    PutBack outcome = PutBack::Done;
    const std::optional<Record> header =
        from(tables.header).where(document.rowsIn(tables.header)).forUpdate(Lock::Keys).first();
    if (!header) {
        outcome = PutBack::Nothing;
    } else if (claim[MFDCL.IsNew] != 0) {
        // A new one that others took up and approved or voided by other means stays.
        if (isApproved(document, *header) || (tables.voided && (*header)[*tables.voided] != 0))
            outcome = PutBack::Nothing;
        else
            deleteFrom(tables.header, document.rowsIn(tables.header));
    } else if (isApproved(document, *header)) {
        // Only the form itself can have approved it; what was approved stays.
        outcome = PutBack::ApprovedMeanwhile;
    } else {
        const MF_ClaimKept& keptHeader = keptRowsOf(tables.header);
        const Record before = from(keptHeader).where(keptHeader.ClaimID == id).first().value();
        Assignments fields;
        for (const ColumnRef field : tables.header.columns()) {
            const Value& was = before.value(keptHeader.rows[*field]);
            if (isEditedOnForm(tables, *field) && header->value(*field) != was)
                fields.push_back({field, was});
        }
        if (!fields.empty())
            update(tables.header, fields, document.rowsIn(tables.header));
        for (const Table* table : descriptionOf(document.kind()).keptForCancel) {
            const MF_ClaimKept& kept = keptRowsOf(*table);
            deleteFrom(*table, document.rowsIn(*table));
            copyRows(*table, kept, kept.ClaimID == id);
        }
    }
    deleteFrom(MFDCL, MFDCL.ClaimID == id);
    return outcome;
}

/// Inside a transaction that holds the header: stores the claim and keeps the document's rows with it.
void takeClaim(const std::shared_ptr<State>& state, const Document& document, const Record& header, bool isNew)
{
    const DocumentTables& tables = document.tables();
    const int id = drawnNumber(MFDCL.ClaimID);
    insertInto(MFDCL, {{MFDCL.ClaimID, id},
                       {MFDCL.Kind, static_cast<int>(document.kind())},
                       {MFDCL.DocKey, keyText(document)},
                       {MFDCL.Number, header[tables.number]},
                       {MFDCL.IsNew, isNew ? 1 : 0},
                       {MFDCL.LoginID, GLO.CURRENTLOGIN()},
                       {MFDCL.Workstation, machineName()},
                       {MFDCL.Since, now()},
                       {MFDCL.Holder, connectionHolder()},
                       {MFDCL.Form, state->form}});
    if (!isNew) {
        const auto keep = [&](const Table& table) {
            const MF_ClaimKept& kept = keptRowsOf(table);
            copyRows(kept, table, document.rowsIn(table), {{kept.ClaimID, id}});
        };
        keep(tables.header);
        for (const Table* table : descriptionOf(document.kind()).keptForCancel)
            keep(*table);
    }
    whenCommitted([weak = std::weak_ptr<State>(state)] {
        if (const auto claimed = weak.lock())
            claimed->claimed = true;
    });
}

/// What the form read is still what is stored, but for what only others change (number, approval, print, void).
void refuseIfChanged(const State& state, const Document& document, const Record& now)
{
    const std::optional<Record> read = state.asRead();
    if (!read)
        return;
    const DocumentTables& tables = document.tables();
    for (const ColumnRef field : tables.header.columns())
        if (isEditedOnForm(tables, *field) && read->value(*field) != now.value(*field))
            throw ChangedMeanwhile(now[tables.number]);
}

enum class Admission { Write, Check };

/// The claim of the form, which follows its document when the form gives it another key, as a new number.
void followDocument(const Record& own, const Document& document)
{
    Assignments moved;
    if (own[MFDCL.DocKey] != keyText(document))
        moved.push_back({MFDCL.DocKey, keyText(document)});
    // After a lost connection the form goes on under a new one.
    if (own[MFDCL.Holder] != connectionHolder())
        moved.push_back({MFDCL.Holder, connectionHolder()});
    if (!moved.empty())
        update(MFDCL, moved, MFDCL.ClaimID == own[MFDCL.ClaimID]);
}

/// `header` as it is stored now. Answers whether a claim whose form is gone was put back, which changed the document.
bool admit(const Document& document, const Record& header, Admission admission)
{
    const std::shared_ptr<State> mine = claimantOf(document);
    // The form's own claim, by which it is known, and any other on the document, in one reading.
    const std::vector<Record> claims =
        from(MFDCL).where(mine ? claimsOn(document) || MFDCL.Form == mine->form : claimsOn(document)).rows();
    const auto own =
        std::ranges::find_if(claims, [&](const Record& claim) { return mine && claim[MFDCL.Form] == mine->form; });
    if (own != claims.end()) {
        if (admission == Admission::Write)
            followDocument(*own, document);
        return false;
    }
    bool putBack = false;
    for (const Record& claim : claims) {
        if (!holderHasEnded(claim[MFDCL.Holder]))
            throw claimedBy(claim);
        if (admission == Admission::Write) {
            putBackClaim(claim);
            putBack = true;
        }
    }
    // The form goes on from the document as it now is, which it has not read.
    if (!mine || putBack)
        return putBack;
    if (mine->claimed)
        throw ClaimPutBack(header[document.tables().number]);
    if (admission == Admission::Check)
        return false;
    refuseIfChanged(*mine, document, header);
    if (!mine->final)
        takeClaim(mine, document, header, false);
    return false;
}

} // namespace

DocumentClaimed::DocumentClaimed(const std::string& number, const std::string& login, Timestamp since)
    : std::runtime_error(number + " is being changed by " + login + " since " + since.text().substr(11, 5)
                         + ".|It can be changed again when " + login + " presses OK or Cancel.")
{
}

ClaimPutBack::ClaimPutBack(const std::string& number)
    : std::runtime_error(number
                         + " has been put back as it was before your changes, since this window lost its "
                           "connection meanwhile.|Nothing more is saved from here: press Cancel.")
{
}

ChangedMeanwhile::ChangedMeanwhile(const std::string& number)
    : std::runtime_error("Another user has changed " + number
                         + " since this window read it.|Your changes cannot be saved: press Cancel and open it again.")
{
}

DocumentClaimant::DocumentClaimant(std::function<std::optional<Document>()> current,
                                   std::function<std::optional<Record>()> asRead)
    : state_(std::make_shared<State>(State{std::move(current), std::move(asRead), newFormName()}))
{
    std::erase_if(claimants, [](const std::weak_ptr<State>& held) { return held.expired(); });
    claimants.push_back(state_);
}

DocumentClaimant::~DocumentClaimant() = default;

bool DocumentClaimant::holds() const
{
    return state_->claimed;
}

void DocumentClaimant::claimNew()
{
    if (state_->claimed || state_->final)
        return;
    if (const std::optional<Document> document = state_->current())
        takeClaim(state_, *document, document->header().value(), true);
}

void DocumentClaimant::saving(bool final)
{
    state_->final = final;
}

void DocumentClaimant::release()
{
    if (!state_->claimed)
        return;
    if (deleteFrom(MFDCL, MFDCL.Form == state_->form) == 0) {
        const std::optional<Document> document = state_->current();
        const std::optional<Record> header = document ? document->header() : std::nullopt;
        throw ClaimPutBack(header ? (*header)[document->tables().number] : "");
    }
    whenCommitted([weak = std::weak_ptr<State>(state_)] {
        if (const auto released = weak.lock())
            released->claimed = false;
    });
}

PutBack DocumentClaimant::putBack()
{
    if (!state_->claimed)
        return PutBack::Nothing;
    const PutBack outcome = atomically([&] {
        const std::optional<Record> claim = claimOf(*state_);
        return claim ? putBackClaim(*claim) : PutBack::Nothing;
    });
    state_->claimed = false;
    return outcome;
}

bool admitWriter(const Document& document, const Record& header)
{
    return admit(document, header, Admission::Write);
}

void refuseIfClaimed(const Document& document)
{
    // Only reads, so it takes no writer's lock.
    if (const std::optional<Record> header = document.header())
        static_cast<void>(admit(document, *header, Admission::Check));
}

int putBackAbandonedClaims()
{
    int count = 0;
    for (const Record& claim : from(MFDCL).orderBy(MFDCL.ClaimID).rows()) {
        if (!holderHasEnded(claim[MFDCL.Holder]))
            continue;
        count += atomically([&] {
            // Whoever touched it meanwhile may have put it back already.
            const std::optional<Record> still = from(MFDCL).where(MFDCL.ClaimID == claim[MFDCL.ClaimID]).first();
            if (!still || still->value(MFDCL.Holder) != claim.value(MFDCL.Holder))
                return 0;
            putBackClaim(*still);
            return 1;
        });
    }
    return count;
}

std::vector<ClaimRow> listClaims()
{
    putBackAbandonedClaims();
    std::vector<ClaimRow> rows;
    for (const Record& claim : from(MFDCL).orderBy(MFDCL.ClaimID).rows())
        rows.push_back({claim[MFDCL.ClaimID], descriptionOf(documentOf(claim).kind()).name, claim[MFDCL.Number],
                        claim[MFDCL.LoginID], claim[MFDCL.Workstation], claim[MFDCL.Since]});
    return rows;
}

bool endClaim(int id, const std::string& endedBy)
{
    return atomically([&] {
        const std::optional<Record> claim = from(MFDCL).where(MFDCL.ClaimID == id).first();
        if (!claim)
            return false;
        putBackClaim(*claim);
        DBA::VQInsert_VQExceptionLog(0,
                                     "Supervisor (" + endedBy + ") ended the change by " + (*claim)[MFDCL.LoginID]
                                         + " of transaction no " + (*claim)[MFDCL.Number],
                                     "MF", "Transaction", descriptionOf(documentOf(*claim).kind()).name);
        return true;
    });
}

} // namespace korva
