// An approver of the busy plant who makes documents and gets in the others' way on the newest ones.
#pragma once

#include "endurance/busy_plant.h"
#include "endurance/journal.h"
#include "endurance/person.h"

#include <random>

namespace korva::endurance {

/// Whatever a window does that another user's work does not account for is thrown as a Failure.
class Worker {
public:
    Worker(const Journal& journal, unsigned seed);

    /// One random piece of work, from opening a list to closing it.
    void work();
    /// Takes two documents of each kind through every deed, none of which may be refused.
    void workThroughEverything();
    /// The number of the new document; nothing when another user was quicker.
    std::optional<std::string> create(const Paperwork& paperwork);

private:
    [[nodiscard]] int below(int limit);
    void become(const std::string& login);
    /// These three answer whether the deed was acknowledged.
    bool actOn(const Paperwork& paperwork, const std::string& number, Verb verb);
    bool actInList(const Deed& deed);
    bool actOnForm(Deed deed);
    /// Answers the message that tells of another user's work, if one is up.
    [[nodiscard]] bool isRefused();

    const Journal& journal_;
    std::mt19937 random_;
    std::string login_ = "QC1";
    Person person_{login_};
};

} // namespace korva::endurance
