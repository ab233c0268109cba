// The check that a document generated from the code is up to date, and the way to rewrite it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace korva {

/// What a program of its own answers ctest: success when `file` holds `expected`. With KORVA_UPDATE_DOCS set, it
/// writes `expected` there first. `test` is the name that ctest knows the check by.
inline int checkGeneratedDocument(const char* file, const std::string& expected, const char* test)
{
    if (std::getenv("KORVA_UPDATE_DOCS"))
        std::ofstream(file) << expected;

    std::ostringstream found;
    found << std::ifstream(file).rdbuf();
    if (found.str() == expected)
        return EXIT_SUCCESS;
    std::cerr << file << " is out of date. Run: KORVA_UPDATE_DOCS=1 ctest --test-dir build -R " << test << '\n';
    return EXIT_FAILURE;
}

} // namespace korva
