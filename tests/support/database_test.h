// The fixture of every test that needs a database. Give the suite a name that ends in "Db", so that it runs on
// both engines:
//
//     using ToolsDb = DatabaseTest;
//     TEST_F(ToolsDb, NumbersLinesPerTool) { ... }
#pragma once

#include "platform/database/ddl.h"
#include "platform/database/write.h"
#include "support/fresh_database.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace korva {

/// All tables, empty, and a working directory of its own.
class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { createTables(); }
    ~DatabaseTest() override
    {
        observeStatements(nullptr);
        setToday({});
        for (const Table* table : catalogue())
            table->clear();
    }

    ScratchFolder folder;
    FreshDatabase database{testDatabaseUrl()};
};

} // namespace korva
