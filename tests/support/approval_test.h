// The fixture of tests that approve documents without a window.
#pragma once

#include "frame/document_approval.h"
#include "platform/routines/approval.h"
#include "platform/runtime/globals.h"
#include "support/database_test.h"

namespace korva {

/// The transaction type "T" has the approval set "SET", without characteristics: ANN and BOB in group 1, CAT in
/// group 2.
class ApprovalTest : public DatabaseTest {
protected:
    ApprovalTest()
    {
        executeScript(R"(
            INSERT INTO VQApprovalSet (ID) VALUES ('SET');
            INSERT INTO VQApprovalSetUser (ApprovalSet, ApproverNo, ApproverID, GroupNo)
                VALUES ('SET', 1, 'ANN', 1), ('SET', 2, 'BOB', 1), ('SET', 3, 'CAT', 2);
            INSERT INTO MF_TrType (TrType, ApprovalSet) VALUES ('T', 'SET');)");
    }
    ~ApprovalTest() override { GLO.CURRENTLOGIN = ""; }

    static void setRules(const ApprovalRules& rules)
    {
        upsert(VQA2, {{VQA2.PK, 7},
                      {VQA2.ApprovalSet, "SET"},
                      {VQA2.Sequential, rules.sequential},
                      {VQA2.Partial, rules.partial},
                      {VQA2.Minimal, rules.minimal},
                      {VQA2.Group_, rules.byGroups}});
    }

    static void createRows(const Document& document) { createApprovalRows(document, "T"); }

    /// "" when it was not refused.
    static std::string refusalOf(const ApprovalOutcome& outcome) { return outcome.refusal.value_or(Refusal{}).text; }
};

} // namespace korva
