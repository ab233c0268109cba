// Checks that docs/tables.md describes the catalogue, or rewrites it. A program of its own, because the tables that
// the unit tests declare would be in theirs.
#include "platform/database/ddl.h"
#include "support/generated_document.h"

int main()
{
    return korva::checkGeneratedDocument(TABLES_DOCUMENT, korva::describeTables(), "TablesDocument");
}
