// Checks that docs/tables.md describes the catalogue, or rewrites it. A program of its own, because the tables that
// the unit tests declare would be in theirs.
#include "platform/database/ddl.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

int main()
{
    const std::string expected = korva::describeTables();
    if (std::getenv("KORVA_UPDATE_DOCS"))
        std::ofstream(TABLES_DOCUMENT) << expected;

    std::ostringstream found;
    found << std::ifstream(TABLES_DOCUMENT).rdbuf();
    if (found.str() == expected)
        return EXIT_SUCCESS;
    std::cerr << TABLES_DOCUMENT " is out of date. Run: KORVA_UPDATE_DOCS=1 ctest --test-dir build -R TablesDocument\n";
    return EXIT_FAILURE;
}
