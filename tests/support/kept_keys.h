// Following a table whose keys the database keeps by itself through writes that other programs make.
#pragma once

#include "platform/database/query.h"
#include "platform/schema/inventory.h"

#include <gtest/gtest.h>

namespace korva {

/// Some SQL, and the numbers of the transactions that are to be kept once it has run.
struct KeptAfter {
    std::string sql;
    std::vector<std::string> numbers;
};

/// After each step, `kept` holds the keys of exactly those transactions that `selected` finds.
inline void expectKeptAlong(const Table& kept, const Query& selected, const std::vector<KeptAfter>& steps)
{
    const auto numbers = [](const Query& query) {
        std::vector<std::string> found;
        for (const Record& row : query.orderBy(INT4.TrNo).select({INT4.TrNo}).rows())
            found.push_back(row[INT4.TrNo]);
        return found;
    };
    for (const auto& [sql, expected] : steps) {
        executeScript(sql);
        EXPECT_EQ(numbers(from(INT4).through(kept)), expected) << sql;
        EXPECT_EQ(numbers(selected), expected) << sql;
    }
}

} // namespace korva
