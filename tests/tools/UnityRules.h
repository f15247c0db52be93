#pragma once
// The rules a library's unity batches rely on, read from the sources (an
// approximation of C++, not a compiler: see UnityRules.cpp), in every branch
// of an #if:
//
// - a file-local name (a member of an anonymous namespace; a static function
//   or variable, a const variable, a class, an alias or a using-declaration
//   at namespace scope) is defined in one .cpp of a library only;
// - no `using namespace` stands at file scope, but those of the literal
//   operators (Qt::StringLiterals, Qt::Literals::StringLiterals), or inside a
//   named namespace block that no other file of the library opens;
// - no file-local name is also a name of a namespace that a using-directive
//   in the library brings in (in a function too): a call in its reach could
//   quietly take the one for the other;
// - no file-local function has the name of a function that a header the
//   library sees (its own, and those its files include, directly or through
//   headers) declares in the function's namespace or one around it;
// - no macro a .cpp #defines (but its include guard) stays defined at its end
//   without an #undef after the #define.

#include <filesystem>
#include <string>
#include <vector>

namespace UnityRules {

struct Finding {
    std::string file;   // relative to the src folder: "styles/StyleManagerDialog.cpp"
    int line = 0;
    std::string what;   // the name ("Ns::name"), "using namespace X" or "#define NAME"
    std::vector<std::string> alsoAt;   // the other places involved: "styles/Other.cpp:12"
    std::string message;

    // "styles/A.cpp:3 'name' styles/B.cpp:9": what tests compare.
    std::string Summary() const;
    // "styles/A.cpp:3: message": the line the check prints.
    std::string Text() const;
};

// The findings for every library folder under src (src/<library>/*.cpp, *.h;
// files directly in src are single units and are read for the second rule
// only), ordered by file and line.
std::vector<Finding> Check(const std::filesystem::path& src);

} // namespace UnityRules
