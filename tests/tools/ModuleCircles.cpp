// Lists the circles among the program's modules: a module is a header and
// the sources of the same name beside it (Foo.h, Foo.cpp), and it uses
// another when one of its files includes the other's header. A circle is a
// set of modules each of which reaches every other through such uses.
// Exits 1 when a circle is found that the allowed list does not name.
//
//   check_module_circles <src folder> [A:B ...]   (allowed pairs)

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Modules are numbered in the order they are first met. index maps a module's name to its number,
// and uses[m] holds the numbers of the modules whose headers m's files include.
struct Graph {
    std::vector<std::string> modules;                 // "core/TextControl"
    std::map<std::string, int> index;
    std::vector<std::set<int>> uses;
};

// Returns the module's number, adding the name with an empty set of uses the first time it is
// seen. try_emplace keeps an existing entry, so a second call with "core/Foo" gives back the first
// number.
int ModuleOf(Graph& g, const std::string& name)
{
    auto [it, added] = g.index.try_emplace(name, int(g.modules.size()));
    if (added) {
        g.modules.push_back(name);
        g.uses.emplace_back();
    }
    return it->second;
}

Graph ReadModules(const fs::path& src)
{
    Graph g;
    std::set<std::string> headers;                    // "core/TextControl.h"
    std::vector<fs::path> files;
    // All headers are gathered before any file is read, so an include can match a header that
    // sorts after the file that includes it.
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        files.push_back(entry.path());
        if (ext == ".h")
            headers.insert(fs::relative(entry.path(), src).generic_string());
    }
    // Sorting gives modules the same numbers on every run, whatever order the directory walk
    // yields.
    std::sort(files.begin(), files.end());
    const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    for (const auto& file : files) {
        const fs::path relative = fs::relative(file, src);
        // Foo.h and Foo.cpp both give "dir/Foo", which makes a header and its sources one module.
        const std::string self = (relative.parent_path() / relative.stem()).generic_string();
        const int from = ModuleOf(g, self);
        std::ifstream in(file);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include))
                continue;
            // A header is named from src/ or from the including file's folder.
            const std::string named = match[1].str();
            // The name as written from src/ is tried first, then the including file's folder, and
            // the first match ends the search. "Ui.h" in core/A.cpp is checked as "Ui.h", then as
            // "core/Ui.h".
            for (const auto& candidate : {fs::path(named), relative.parent_path() / named}) {
                const std::string header = candidate.lexically_normal().generic_string();
                if (!headers.count(header))
                    continue;
                const fs::path h(header);
                const int to = ModuleOf(g, (h.parent_path() / h.stem()).generic_string());
                // A file that includes its own module's header adds no use, so no module reaches
                // itself through one edge.
                if (to != from)
                    g.uses[from].insert(to);
                break;
            }
        }
    }
    return g;
}

// Tarjan's strongly connected components; returns those of two or more.
std::vector<std::vector<int>> Circles(const Graph& g)
{
    const int n = int(g.modules.size());
    std::vector<int> order(n, -1), low(n, 0);
    std::vector<bool> onStack(n, false);
    std::vector<int> stack;
    std::vector<std::vector<int>> circles;
    int counter = 0;
    // order[v] is v's visit number. low[v] is the smallest visit number reachable from v's subtree
    // through an edge to a module still on the stack.
    std::function<void(int)> visit = [&](int v) {
        order[v] = low[v] = counter++;
        stack.push_back(v);
        onStack[v] = true;
        for (int w : g.uses[v]) {
            if (order[w] < 0) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack[w]) {
                low[v] = std::min(low[v], order[w]);
            }
        }
        // Only a component's root, whose low equals its own number, pops that component; the
        // modules above it on the stack are exactly its members.
        if (low[v] != order[v])
            return;
        std::vector<int> component;
        int w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack[w] = false;
            component.push_back(w);
        } while (w != v);
        // A component of one module is left out, since self-uses were never recorded.
        if (component.size() > 1)
            circles.push_back(component);
    };
    for (int v = 0; v < n; ++v)
        if (order[v] < 0)
            visit(v);
    return circles;
}

std::string BaseName(const std::string& module)
{
    return fs::path(module).filename().string();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: check_module_circles <src folder> [A:B ...]\n";
        return 2;
    }
    std::set<std::set<std::string>> allowed;
    for (int i = 2; i < argc; ++i) {
        const std::string pair = argv[i];
        const auto colon = pair.find(':');
        if (colon == std::string::npos) {
            std::cerr << "not a pair: " << pair << "\n";
            return 2;
        }
        // Each pair is stored as a set of base names, so "A:B" and "B:A" allow the same circle.
        allowed.insert({pair.substr(0, colon), pair.substr(colon + 1)});
    }
    const Graph g = ReadModules(argv[1]);
    if (g.modules.empty()) {
        std::cerr << "no modules under " << argv[1] << "\n";
        return 2;
    }
    int unexpected = 0;
    for (auto circle : Circles(g)) {
        std::set<std::string> names;
        for (int m : circle)
            names.insert(BaseName(g.modules[m]));
        // A circle is allowed only when its base names equal a listed pair exactly, so a circle of
        // three distinct names is never allowed. Folders are dropped, so core/Foo and ui/Foo both
        // count as Foo.
        const bool isAllowed = allowed.count(names) > 0;
        std::vector<std::string> shown;
        for (int m : circle)
            shown.push_back(g.modules[m]);
        // Sorting by full name makes each printed line independent of the order in which the
        // search popped the modules.
        std::sort(shown.begin(), shown.end());
        std::cout << (isAllowed ? "allowed circle:" : "CIRCLE:");
        for (const auto& s : shown)
            std::cout << " " << s;
        std::cout << "\n";
        if (!isAllowed)
            ++unexpected;
    }
    std::cout << g.modules.size() << " modules, " << unexpected << " circle(s) not allowed\n";
    // Any circle that is not allowed exits 1; usage errors and a folder with no modules exit 2.
    return unexpected ? 1 : 0;
}
