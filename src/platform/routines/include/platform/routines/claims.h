// Claims on documents being changed: the first write that a form makes before its OK or Cancel claims the document
// for that form, and keeps what it was, inside the database, for Cancel to put back. Until then nobody else writes it.
#pragma once

#include "platform/routines/documents.h"
#include "platform/runtime/date.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace korva {

/// Thrown at a write to a document that another form has claimed. The window shows it in a box with the stop icon.
struct DocumentClaimed : std::runtime_error {
    DocumentClaimed(const std::string& number, const std::string& login, Timestamp since);
};

/// Thrown at a write of a form whose claim has been put back meanwhile, as after its connection was lost; it writes
/// nothing more.
struct ClaimPutBack : std::runtime_error {
    explicit ClaimPutBack(const std::string& number);
};

/// Thrown at the first write of a form whose document another user has changed since the form read it.
struct ChangedMeanwhile : std::runtime_error {
    explicit ChangedMeanwhile(const std::string& number);
};

/// What Cancel did.
enum class PutBack { Done, Nothing, ApprovedMeanwhile };

/// A form that may write one document, for as long as it is open. Writes to that document on this thread, by the form
/// or by the windows and routines it calls, are the form's: the first of them claims the document.
class DocumentClaimant {
public:
    /// `current` names the document as the form has it now (none for a new one not yet stored); `asRead` gives its
    /// header as the form last read it.
    DocumentClaimant(std::function<std::optional<Document>()> current, std::function<std::optional<Record>()> asRead);
    DocumentClaimant(const DocumentClaimant&) = delete;
    ~DocumentClaimant();

    /// Whether a claim of the form's has been stored.
    [[nodiscard]] bool holds() const;
    /// Inside the transaction that stored a new document: claims it, so that putting it back deletes it.
    void claimNew();
    /// While OK saves: a write then claims nothing, but still refuses what is claimed or was changed meanwhile.
    void saving(bool final);
    /// Inside OK's transaction: ends the claim and drops what it kept.
    void release();
    /// Cancel: puts the document back as the form found it and ends the claim, in a transaction of its own. Throws
    /// when that fails, with nothing changed.
    [[nodiscard]] PutBack putBack();

    struct State;

private:
    std::shared_ptr<State> state_;
};

/// Inside a transaction that holds the document's `header`, as stored: lets a write go ahead, claiming the document for
/// the form on this thread that may write it; or throws DocumentClaimed, ClaimPutBack or ChangedMeanwhile. A claim
/// whose form is gone is put back first: then it answers true, and the header must be read again.
[[nodiscard]] bool admitWriter(const Document& document, const Record& header);
/// Before asking anything of one who would write: throws DocumentClaimed while another form holds the document.
void refuseIfClaimed(const Document& document);

/// A claim as `korva claims` lists it.
struct ClaimRow {
    int id;
    std::string kind;
    std::string number;
    std::string login;
    std::string workstation;
    Timestamp since;
};

/// Puts back every claim whose form is gone, each as its Cancel would; answers how many.
int putBackAbandonedClaims();
/// Those that remain after putting back those whose forms are gone.
[[nodiscard]] std::vector<ClaimRow> listClaims();
/// Puts claim `id` back as its Cancel would and logs who ended whose claim; false when there is no such claim.
bool endClaim(int id, const std::string& endedBy);

} // namespace korva
