// Checks the rules a library's unity batches rely on (UnityRules.h): prints
// each break (a file-local name defined in two source files of one library, a
// using-directive at file scope, a file-local function that a brought-in
// namespace or a header also has, a macro left defined) with its file and
// line, and exits 1 when there is one.
//
//   check_unity_rules <src folder>

#include "UnityRules.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: check_unity_rules <src folder>\n";
        return 2;
    }
    const auto findings = UnityRules::Check(argv[1]);
    for (const auto& finding : findings)
        std::cout << finding.Text() << "\n";
    std::cout << findings.size() << " finding(s)\n";
    return findings.empty() ? 0 : 1;
}
