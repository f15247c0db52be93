// Reads C++ sources as far as the unity rules need: comments and string and
// character literals (raw ones too) are left out; braces are followed to know
// the scope of each statement. At namespace scope, each statement is read for
// the name it declares; class bodies, function bodies and initializers are
// read past (a static member or a function's static is not at file scope).
// Every branch of an #if is read, each from the state the #if began in (which
// branch compiles depends on the build), but the first branch of an #if 0.
// #define, #undef and #include "..." lines are noted. It is an
// approximation: macros are not expanded, and conditions are not evaluated.

#include "UnityRules.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace UnityRules {
namespace {

struct Token {
    std::string text;
    int line = 0;
};

const std::string kLiteral = "\"\"";        // a string or character literal
const std::string kBody = "{}";             // a braced initializer, read past
const std::string kClassBody = "{class}";   // a class or enumeration body, read past

// The namespaces whose using-directive brings only literal operators
// (operator""_s and its kind), which no call can reach by mistake.
const std::set<std::string> kLiteralNamespaces = {"Qt::StringLiterals", "Qt::Literals::StringLiterals"};

const std::set<std::string> kKeywords = {
    "alignas", "alignof", "asm", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "class", "const",
    "consteval", "constexpr", "constinit", "decltype", "double", "enum", "explicit", "extern", "float", "friend",
    "inline", "int", "long", "mutable", "namespace", "noexcept", "operator", "register", "short", "signed",
    "sizeof", "static", "static_assert", "struct", "template", "thread_local", "typedef", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "final", "override"};

bool IsIdentifierStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifier(const std::string& text)
{
    return !text.empty() && IsIdentifierStart(text[0]) && !kKeywords.count(text);
}

// Operators of two or three characters read as one token (so that the '='
// of "==" or "+=" is not taken for an initializer). ">>" stays two tokens,
// as it closes two template argument lists.
const char* const kOperators[] = {"<=>", "...", "<<=", "->", "==", "!=", "<=", ">=", "+=", "-=", "*=",
                                  "/=",  "%=",  "&=",  "|=", "^=", "&&", "||", "++", "--", "::"};

// A #define or #undef of a source file, in whatever branch of an #if.
struct MacroLine {
    std::string name;
    int line = 0;
    bool define = true;   // #define; false: #undef
};

struct Lexed {
    std::vector<Token> tokens;
    std::vector<MacroLine> macros;
    std::vector<std::string> includes;   // #include "core/Ui.h": "core/Ui.h"
    // The include guard: #ifndef G and #define G, with no value, as the first
    // two directives, and the #endif that closes that #ifndef last in the
    // file, nothing but comments after it.
    std::string guard;
};

// Marks the lexer puts in the tokens for the reader to follow the branches of
// an #if: each branch is read from the state the #if began in, and the first
// branch's end state goes on after #endif.
const std::string kIf = "#if";
const std::string kElse = "#else";   // #else, #elif, #elifdef, #elifndef
const std::string kEndif = "#endif";

// The first identifier of text from at on.
std::string IdentifierAt(const std::string& text, size_t at)
{
    at = text.find_first_not_of(" \t", at);
    std::string word;
    while (at < text.size() && IsIdentifierChar(text[at]))
        word += text[at++];
    return word;
}

Lexed Lex(const std::string& s)
{
    Lexed lexed;
    std::vector<Token>& tokens = lexed.tokens;
    // An #if 0 is never compiled: its first branch is left out, and all within it.
    struct Conditional {
        bool outerSkipped;   // the whole conditional lies in what is left out
        bool skipped;        // this branch is left out
    };
    std::vector<Conditional> conditionals;
    int directives = 0;   // read so far, for the include guard
    std::string firstIfndef;
    // The include guard, while what is read since keeps it one: named by the
    // first two directives, then closed by the #endif of the first.
    std::string guard;
    bool guardClosed = false;
    const auto skipping = [&] { return !conditionals.empty() && conditionals.back().skipped; };
    const auto emit = [&](std::string text, int line) {
        if (!skipping())
            tokens.push_back({std::move(text), line});
    };
    const size_t n = s.size();
    size_t i = 0;
    int line = 1;
    bool lineStart = true;
    // Skips a /* */ comment that starts at i.
    const auto skipBlockComment = [&] {
        i += 2;
        while (i < n && !(s[i] == '*' && i + 1 < n && s[i + 1] == '/')) {
            if (s[i] == '\n')
                ++line;
            ++i;
        }
        i = std::min(n, i + 2);
    };
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        if (c == '\\' && i + 1 < n && (s[i + 1] == '\n' || s[i + 1] == '\r')) {
            i += s[i + 1] == '\r' && i + 2 < n && s[i + 2] == '\n' ? 3 : 2;
            ++line;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            skipBlockComment();
            continue;
        }
        if (guardClosed)
            guard.clear();   // something after the #endif that would close the guard
        if (c == '#' && lineStart) {
            const int directiveLine = line;
            std::string directive;
            ++i;
            while (i < n && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') {
                    i += 2;
                    ++line;
                } else if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') {
                    skipBlockComment();
                } else if (s[i] == '/' && i + 1 < n && s[i + 1] == '/') {
                    while (i < n && s[i] != '\n')
                        ++i;
                } else {
                    directive += s[i++];
                }
            }
            size_t at = directive.find_first_not_of(" \t");
            std::string word;
            while (at < directive.size() && IsIdentifierChar(directive[at]))
                word += directive[at++];
            if (word == "if" || word == "ifdef" || word == "ifndef") {
                const bool outer = skipping();
                const size_t condition = directive.find_first_not_of(" \t", at);
                const bool never = word == "if" && condition != std::string::npos && directive[condition] == '0' &&
                                   directive.find_first_not_of(" \t", condition + 1) == std::string::npos;
                if (!outer)
                    tokens.push_back({kIf, directiveLine});
                conditionals.push_back({outer, outer || never});
            } else if ((word == "elif" || word == "else" || word == "elifdef" || word == "elifndef") &&
                       !conditionals.empty()) {
                if (conditionals.size() == 1)
                    guard.clear();   // a guard has no other branch
                conditionals.back().skipped = conditionals.back().outerSkipped;
                if (!conditionals.back().outerSkipped)
                    tokens.push_back({kElse, directiveLine});
            } else if (word == "endif" && !conditionals.empty()) {
                if (!conditionals.back().outerSkipped)
                    tokens.push_back({kEndif, directiveLine});
                conditionals.pop_back();
                if (conditionals.empty() && !guard.empty()) {
                    guardClosed = true;
                    continue;
                }
            }
            if (skipping())
                continue;
            const std::string name = IdentifierAt(directive, at);
            if ((word == "define" || word == "undef") && !name.empty())
                lexed.macros.push_back({name, directiveLine, word == "define"});
            const size_t quote = directive.find('"', at);
            if (word == "include" && quote != std::string::npos && directive.find('"', quote + 1) != std::string::npos)
                lexed.includes.push_back(directive.substr(quote + 1, directive.find('"', quote + 1) - quote - 1));
            ++directives;
            if (directives == 1 && word == "ifndef" && tokens.size() == 1)
                firstIfndef = name;   // the #ifndef, its #if mark the only token so far
            else if (directives == 2 && word == "define" && !name.empty() && name == firstIfndef &&
                     directive.find_first_not_of(" \t", directive.find(name, at) + name.size()) == std::string::npos)
                guard = name;   // "#define G" alone; "#define G 0" gives G a value
            continue;
        }
        lineStart = false;
        if (IsIdentifierStart(c)) {
            size_t j = i;
            while (j < n && IsIdentifierChar(s[j]))
                ++j;
            const std::string word = s.substr(i, j - i);
            const bool rawPrefix = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
            if (j < n && s[j] == '"' && rawPrefix) {
                const size_t open = s.find('(', j + 1);
                const std::string close =
                    open == std::string::npos ? std::string() : ")" + s.substr(j + 1, open - j - 1) + "\"";
                const size_t found = open == std::string::npos ? std::string::npos : s.find(close, open + 1);
                const size_t end = found == std::string::npos ? n : found + close.size();
                emit(kLiteral, line);
                line += int(std::count(s.begin() + long(i), s.begin() + long(end), '\n'));
                i = end;
                continue;
            }
            if (j < n && (s[j] == '"' || s[j] == '\'') && (word == "u8" || word == "u" || word == "U" || word == "L")) {
                i = j;   // the prefix of a literal
                continue;
            }
            emit(word, line);
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t j = i + 1;
            while (j < n) {
                if (IsIdentifierChar(s[j]) || s[j] == '.')
                    ++j;
                else if (s[j] == '\'' && j + 1 < n && IsIdentifierChar(s[j + 1]))
                    ++j;   // a digit separator
                else if ((s[j] == '+' || s[j] == '-') && std::strchr("eEpP", s[j - 1]))
                    ++j;
                else
                    break;
            }
            emit("0", line);
            i = j;
            continue;
        }
        if (c == '"' || c == '\'') {
            const int at = line;
            size_t j = i + 1;
            while (j < n && s[j] != c && s[j] != '\n') {
                if (s[j] == '\\' && j + 1 < n) {
                    if (s[j + 1] == '\n')
                        ++line;
                    j += 2;
                } else {
                    ++j;
                }
            }
            i = j < n && s[j] == c ? j + 1 : std::min(j, n);
            emit(kLiteral, at);
            continue;
        }
        bool matched = false;
        for (const char* op : kOperators) {
            const size_t length = std::strlen(op);
            if (s.compare(i, length, op) == 0) {
                emit(op, line);
                i += length;
                matched = true;
                break;
            }
        }
        if (!matched) {
            emit(std::string(1, c), line);
            ++i;
        }
    }
    if (guardClosed)
        lexed.guard = guard;
    return lexed;
}

struct Definition {
    std::string key;     // the enclosing named namespaces and the name: "Ns::name"
    std::string name;
    int line = 0;
    std::string alias;   // an alias's or using-declaration's whole text; empty for other names
    bool function = false;
};

struct Directive {
    std::string target;                        // "WidgetBuilders"
    int line = 0;
    std::vector<std::string> namedNamespaces;  // the named namespaces around it: "A", "A::B"
    bool inFunction = false;                   // in a function (or a class), not at file scope
};

struct FileFacts {
    std::vector<Definition> definitions;
    std::vector<Directive> directives;
    std::set<std::string> namespacesOpened;                // "A", "A::B"
    std::map<std::string, std::set<std::string>> functions;   // a named namespace's functions: "A" -> {"f"}
    // The functions declared at namespace scope outside an anonymous
    // namespace, with their first line: "A::f", or "f" in the global one.
    std::map<std::string, int> declaredFunctions;
    std::vector<MacroLine> macros;
    std::string guard;
    std::vector<std::string> includes;
};

// Reads the statements at namespace scope of one file.
class Reader {
public:
    FileFacts Read(const Lexed& lexed);

private:
    enum class Past { Function, Class, Enum, Initializer };
    struct Frame {
        std::string name;       // empty: anonymous (or a linkage block)
        bool linkage = false;   // extern "C" { }
    };

    void open();
    void readPast(const Token& token);
    void finish(bool withBody);
    void readDeclarators(const std::vector<Token>& tokens, size_t from, bool anonymous, bool declaredStatic,
                         bool withBody);
    void define(const std::string& name, int line, const std::string& alias = std::string(), bool function = false);
    void declareFunction(const std::string& name, int line);
    bool inAnonymous() const;
    Reader state();
    void restore(const Reader& saved);
    std::string namedPath() const;

    FileFacts facts_;
    std::vector<Frame> frames_;
    std::vector<Token> statement_;
    int depth_ = 0;           // ( and [ open in the statement
    int pastDepth_ = 0;       // braces open in what is read past
    Past past_ = Past::Initializer;
    bool enumExpectsName_ = false;
    int enumParens_ = 0;
    // A using-directive in what is read past: 1 after "using", 2 after "namespace".
    int localUsing_ = 0;
    Directive localDirective_;
};

bool Reader::inAnonymous() const
{
    return std::any_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.name.empty() && !f.linkage; });
}

std::string Reader::namedPath() const
{
    std::string path;
    for (const Frame& f : frames_)
        if (!f.name.empty())
            path += (path.empty() ? "" : "::") + f.name;
    return path;
}

void Reader::define(const std::string& name, int line, const std::string& alias, bool function)
{
    const std::string path = namedPath();
    facts_.definitions.push_back({path.empty() ? name : path + "::" + name, name, line, alias, function});
}

// A function declared outside an anonymous namespace: one a header declares
// may be called from any file; one in a named namespace is what a
// using-directive of that namespace brings in.
void Reader::declareFunction(const std::string& name, int line)
{
    if (inAnonymous())
        return;
    const std::string path = namedPath();
    facts_.declaredFunctions.try_emplace(path.empty() ? name : path + "::" + name, line);
    if (!path.empty())
        facts_.functions[path].insert(name);
}

// The reading's state, without what it has found.
Reader Reader::state()
{
    FileFacts found = std::move(facts_);
    facts_ = FileFacts();
    Reader copy = *this;
    facts_ = std::move(found);
    return copy;
}

void Reader::restore(const Reader& saved)
{
    FileFacts found = std::move(facts_);
    *this = saved;
    facts_ = std::move(found);
}

std::string Joined(const std::vector<Token>& tokens, size_t from, size_t to)
{
    std::string text;
    for (size_t k = from; k < to && k < tokens.size(); ++k) {
        const bool word = IsIdentifierChar(tokens[k].text[0]);
        if (!text.empty() && word && IsIdentifierChar(text.back()))
            text += ' ';
        text += tokens[k].text;
    }
    return text;
}

// The index after the template heads (template <...>) that start at from.
size_t AfterTemplateHeads(const std::vector<Token>& tokens, size_t from)
{
    while (from + 1 < tokens.size() && tokens[from].text == "template" && tokens[from + 1].text == "<") {
        int angles = 0, parens = 0;
        size_t k = from + 1;
        for (; k < tokens.size(); ++k) {
            const std::string& t = tokens[k].text;
            if (t == "(" || t == "[")
                ++parens;
            else if (t == ")" || t == "]")
                --parens;
            else if (parens == 0 && t == "<")
                ++angles;
            else if (parens == 0 && t == ">" && --angles == 0)
                break;
        }
        from = k + 1;
    }
    return from;
}

// The index after the attribute ([[...]], alignas(...)) at k, or k.
size_t AfterAttribute(const std::vector<Token>& tokens, size_t k)
{
    if (k + 1 < tokens.size() && tokens[k].text == "[" && tokens[k + 1].text == "[") {
        int depth = 0;
        for (; k < tokens.size(); ++k) {
            if (tokens[k].text == "[")
                ++depth;
            else if (tokens[k].text == "]" && --depth == 0)
                return k + 1;
        }
        return k;
    }
    if (k + 1 < tokens.size() && (tokens[k].text == "alignas" || tokens[k].text == "__attribute__" ||
                                  tokens[k].text == "decltype") && tokens[k + 1].text == "(") {
        int depth = 0;
        for (; k < tokens.size(); ++k) {
            if (tokens[k].text == "(")
                ++depth;
            else if (tokens[k].text == ")" && --depth == 0)
                return k + 1;
        }
        return k;
    }
    return k;
}

bool HasAtTop(const std::vector<Token>& tokens, size_t from, const std::string& text)
{
    int depth = 0;
    for (size_t k = from; k < tokens.size(); ++k) {
        const std::string& t = tokens[k].text;
        if (depth == 0 && t == text && !(text == "=" && k > 0 && tokens[k - 1].text == "operator"))
            return true;
        if (t == "(" || t == "[")
            ++depth;
        else if (t == ")" || t == "]")
            --depth;
    }
    return false;
}

// Whether the parentheses that open at k hold an object's initializer rather
// than a function's parameters: a literal in them, and no default argument.
bool DirectInitializer(const std::vector<Token>& tokens, size_t k)
{
    bool literal = false;
    int depth = 0;
    for (; k < tokens.size(); ++k) {
        const std::string& t = tokens[k].text;
        if (t == "(" || t == "[")
            ++depth;
        else if ((t == ")" || t == "]") && --depth == 0)
            break;
        else if (t == "=" && depth == 1)
            return false;
        literal = literal || t == kLiteral || t == "0";
    }
    return literal;
}

FileFacts Reader::Read(const Lexed& lexed)
{
    // Every branch of an #if is read from the state the #if began in; after
    // #endif the reading goes on from where the first branch ended.
    struct Conditional {
        Reader begun;
        std::optional<Reader> firstEnded;   // set at the second branch
    };
    std::vector<Conditional> conditionals;
    for (const Token& token : lexed.tokens) {
        if (token.text == kIf) {
            conditionals.push_back({state(), {}});
            continue;
        }
        if (token.text == kElse || token.text == kEndif) {
            if (conditionals.empty())
                continue;
            Conditional& conditional = conditionals.back();
            if (token.text == kElse) {
                if (!conditional.firstEnded)
                    conditional.firstEnded = state();
                restore(conditional.begun);
            } else {
                if (conditional.firstEnded)
                    restore(*conditional.firstEnded);
                conditionals.pop_back();
            }
            continue;
        }
        if (pastDepth_ > 0) {
            readPast(token);
            continue;
        }
        const std::string& t = token.text;
        if (t == "{") {
            open();
            continue;
        }
        if (t == "}") {
            // The end of a namespace (a stray brace is let be).
            finish(false);
            if (!frames_.empty())
                frames_.pop_back();
            continue;
        }
        if (t == "(" || t == "[")
            ++depth_;
        else if ((t == ")" || t == "]") && depth_ > 0)
            --depth_;
        if (t == ";" && depth_ == 0) {
            finish(false);
            continue;
        }
        statement_.push_back(token);
    }
    finish(false);
    facts_.macros = lexed.macros;
    facts_.guard = lexed.guard;
    facts_.includes = lexed.includes;
    return std::move(facts_);
}

void Reader::open()
{
    const size_t start = AfterTemplateHeads(statement_, 0);
    const auto startsWith = [&](size_t k, const char* text) {
        return k < statement_.size() && statement_[k].text == text;
    };
    const auto readPastAs = [&](Past kind) {
        past_ = kind;
        pastDepth_ = 1;
        localUsing_ = 0;
        enumExpectsName_ = kind == Past::Enum;
        enumParens_ = 0;
    };
    if (depth_ > 0) {
        readPastAs(Past::Initializer);
        return;
    }
    size_t k = start;
    if (startsWith(k, "inline"))
        ++k;
    if (startsWith(k, "namespace")) {
        std::string name;
        for (++k; k < statement_.size(); ++k)
            if (IsIdentifier(statement_[k].text))
                name += (name.empty() ? "" : "::") + statement_[k].text;
        frames_.push_back({name, false});
        if (!name.empty())
            facts_.namespacesOpened.insert(namedPath());
        statement_.clear();
        return;
    }
    if (startsWith(start, "extern") && startsWith(start + 1, kLiteral.c_str())) {
        frames_.push_back({std::string(), true});
        statement_.clear();
        return;
    }
    // A class head: decl-specifiers, a class key, and no '(' or '=' before the brace.
    k = start;
    while (k < statement_.size()) {
        const size_t next = AfterAttribute(statement_, k);
        if (next != k) {
            k = next;
            continue;
        }
        const std::string& t = statement_[k].text;
        if (t == "static" || t == "const" || t == "constexpr" || t == "inline" || t == "typedef" || t == "volatile" ||
            t == "thread_local")
            ++k;
        else
            break;
    }
    if (k < statement_.size() && (statement_[k].text == "class" || statement_[k].text == "struct" ||
                                  statement_[k].text == "union" || statement_[k].text == "enum") &&
        !HasAtTop(statement_, start, "(") && !HasAtTop(statement_, start, "=")) {
        const bool unscopedEnum =
            statement_[k].text == "enum" && !startsWith(k + 1, "class") && !startsWith(k + 1, "struct");
        readPastAs(unscopedEnum ? Past::Enum : Past::Class);
        return;
    }
    if (HasAtTop(statement_, start, "=")) {
        readPastAs(Past::Initializer);
        return;
    }
    // A function's body (a brace of a constructor's member initializers is
    // taken for one too: what it ends holds a qualified name, which declares
    // nothing new, and the initializers after it declare nothing).
    if (HasAtTop(statement_, start, "(")) {
        readPastAs(Past::Function);
        return;
    }
    readPastAs(Past::Initializer);
}

void Reader::readPast(const Token& token)
{
    const std::string& t = token.text;
    if (t == "{") {
        ++pastDepth_;
        return;
    }
    if (t == "}") {
        if (--pastDepth_ > 0)
            return;
        switch (past_) {
        case Past::Function:
            finish(true);
            break;
        case Past::Class:
        case Past::Enum:
            statement_.push_back({kClassBody, token.line});
            break;
        case Past::Initializer:
            statement_.push_back({kBody, token.line});
            break;
        }
        return;
    }
    // A using-directive in a function (or a class) brings its namespace in there.
    if (localUsing_ == 2) {
        if (t == ";") {
            if (localDirective_.target.rfind("::", 0) == 0)
                localDirective_.target.erase(0, 2);
            facts_.directives.push_back(localDirective_);
            localUsing_ = 0;
        } else {
            localDirective_.target += t;
        }
        return;
    }
    if (localUsing_ == 1 && t == "namespace") {
        localUsing_ = 2;
        localDirective_ = Directive{std::string(), token.line, {}, true};
        return;
    }
    localUsing_ = t == "using" ? 1 : 0;
    if (past_ != Past::Enum || pastDepth_ != 1)
        return;
    // An unscoped enumeration's enumerators are names of the namespace around it.
    if (t == "(" || t == "[")
        ++enumParens_;
    else if (t == ")" || t == "]")
        --enumParens_;
    else if (enumParens_ == 0 && t == ",")
        enumExpectsName_ = true;
    else if (enumExpectsName_ && IsIdentifier(t)) {
        define(t, token.line);
        enumExpectsName_ = false;
    }
}

void Reader::finish(bool withBody)
{
    std::vector<Token> tokens;
    tokens.swap(statement_);
    depth_ = 0;
    if (tokens.empty())
        return;
    size_t b = AfterTemplateHeads(tokens, 0);
    if (b >= tokens.size() || tokens[b].text == "template")
        return;   // an explicit instantiation
    const std::string& first = tokens[b].text;
    const int line = tokens[b].line;
    const std::string whole = Joined(tokens, 0, tokens.size());
    if (first == "using") {
        if (b + 1 < tokens.size() && tokens[b + 1].text == "namespace") {
            Directive directive;
            directive.target = Joined(tokens, b + 2, tokens.size());
            if (directive.target.rfind("::", 0) == 0)
                directive.target.erase(0, 2);
            directive.line = line;
            std::string path;
            for (const Frame& f : frames_)
                if (!f.name.empty())
                    directive.namedNamespaces.push_back(path += (path.empty() ? "" : "::") + f.name);
            facts_.directives.push_back(directive);
        } else if (b + 2 < tokens.size() && tokens[b + 2].text == "=") {
            define(tokens[b + 1].text, line, whole);
        } else {
            for (size_t k = tokens.size(); k-- > b + 1;)
                if (IsIdentifier(tokens[k].text)) {
                    define(tokens[k].text, line, whole);
                    break;
                }
        }
        return;
    }
    if (first == "namespace" && b + 2 < tokens.size() && tokens[b + 2].text == "=") {
        define(tokens[b + 1].text, line, whole);
        return;
    }
    if (first == "static_assert" || first == "friend" || first == "asm")
        return;
    if (first == "typedef") {
        // typedef T Name; or typedef R (*Name)(...);
        for (size_t k = b + 1; k + 1 < tokens.size(); ++k)
            if (tokens[k].text == "(" && tokens[k + 1].text == "*" && k + 2 < tokens.size() &&
                IsIdentifier(tokens[k + 2].text)) {
                define(tokens[k + 2].text, line, whole);
                return;
            }
        for (size_t k = tokens.size(); k-- > b + 1;)
            if (IsIdentifier(tokens[k].text)) {
                define(tokens[k].text, line, whole);
                return;
            }
        return;
    }
    // Decl-specifiers before a class key.
    bool declaredStatic = false;
    size_t k = b;
    while (k < tokens.size()) {
        const size_t next = AfterAttribute(tokens, k);
        if (next != k) {
            k = next;
            continue;
        }
        const std::string& t = tokens[k].text;
        if (t == "static" || t == "const" || t == "constexpr" || t == "inline" || t == "volatile" ||
            t == "thread_local") {
            declaredStatic = declaredStatic || t == "static";
            ++k;
        } else {
            break;
        }
    }
    const bool anonymous = inAnonymous();
    if (k < tokens.size() && (tokens[k].text == "class" || tokens[k].text == "struct" || tokens[k].text == "union" ||
                              tokens[k].text == "enum")) {
        size_t q = k + 1;
        if (tokens[k].text == "enum" && q < tokens.size() && (tokens[q].text == "class" || tokens[q].text == "struct"))
            ++q;
        q = AfterAttribute(tokens, q);
        std::string name;
        if (q < tokens.size() && IsIdentifier(tokens[q].text) &&
            !(q + 1 < tokens.size() && (tokens[q + 1].text == "::" || tokens[q + 1].text == "<"))) {
            name = tokens[q].text;
            ++q;
        }
        size_t body = q;
        while (body < tokens.size() && tokens[body].text != kClassBody && tokens[body].text != "(" &&
               tokens[body].text != "=")
            ++body;
        if (body < tokens.size() && tokens[body].text == kClassBody) {
            // A class defined in a source file is that file's own, in whatever namespace.
            if (!name.empty())
                define(name, tokens[k].line);
            readDeclarators(tokens, body + 1, anonymous, declaredStatic, false);
        } else if (q < tokens.size() && tokens[q].text != ";" && !name.empty()) {
            readDeclarators(tokens, q, anonymous, declaredStatic, withBody);   // struct T name;
        } else if (anonymous && !name.empty()) {
            define(name, tokens[k].line);   // declared ahead of its definition
        }
        return;
    }
    readDeclarators(tokens, b, anonymous, declaredStatic, withBody);
}

// Reads the declarators of a declaration from `from` on (decl-specifiers and
// type first): the name of each, and whether it is the file's own.
void Reader::readDeclarators(const std::vector<Token>& tokens, size_t from, bool anonymous, bool declaredStatic,
                             bool withBody)
{
    // The specifiers hold for every declarator of the declaration.
    bool isStatic = declaredStatic, isConst = false, isExtern = false;
    size_t k = from;
    while (k < tokens.size()) {
        // The type and the declarator up to the first '(', '=', '[', ',', '{', ':' outside template arguments.
        int angles = 0;
        std::string name;
        int nameLine = 0;
        bool qualified = false;
        bool isOperator = false;
        std::string terminator;
        for (; k < tokens.size(); ++k) {
            const size_t next = AfterAttribute(tokens, k);
            if (next != k) {
                k = next - 1;
                continue;
            }
            const std::string& t = tokens[k].text;
            if (angles == 0 && (t == "(" || t == "=" || t == "[" || t == "," || t == kBody || t == ":" || t == ";")) {
                terminator = t;
                break;
            }
            if (t == "<")
                ++angles;
            else if (t == ">" && angles > 0)
                --angles;
            else if (angles == 0) {
                isStatic = isStatic || t == "static";
                isConst = isConst || t == "const" || t == "constexpr";
                isExtern = isExtern || t == "inline" || t == "extern";
                isOperator = isOperator || t == "operator";
                if (IsIdentifier(t)) {
                    name = t;
                    nameLine = tokens[k].line;
                    qualified = k > 0 && (tokens[k - 1].text == "::" || tokens[k - 1].text == "~");
                }
            }
        }
        // A member or a namespace's member defined by its qualified name, or an operator: no new name.
        if (name.empty() || qualified || isOperator)
            return;
        // A const object is the file's own (a function that returns one is not).
        const bool function = terminator == "(" && (withBody || !DirectInitializer(tokens, k));
        if (anonymous || isStatic || (isConst && !isExtern && !function))
            define(name, nameLine, std::string(), function);
        if (function) {
            declareFunction(name, nameLine);
            return;
        }
        // On past the initializer to the next declarator.
        int depth = 0;
        for (; k < tokens.size(); ++k) {
            const std::string& t = tokens[k].text;
            if (t == "(" || t == "[")
                ++depth;
            else if (t == ")" || t == "]")
                --depth;
            else if (depth == 0 && t == ",")
                break;
        }
        ++k;
    }
}

// The namespaces around a name, from its own outward: "A::B::f" gives
// "A::B::", "A::" and "".
std::vector<std::string> ScopesOutward(const std::string& key, const std::string& name)
{
    std::vector<std::string> scopes{key.substr(0, key.size() - name.size())};
    while (!scopes.back().empty()) {
        const std::string inner = scopes.back();
        const size_t cut = inner.rfind("::", inner.size() - 3);
        scopes.push_back(cut == std::string::npos ? std::string() : inner.substr(0, cut + 2));
    }
    return scopes;
}

std::string Relative(const fs::path& file, const fs::path& src)
{
    return fs::relative(file, src).generic_string();
}

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string Finding::Summary() const
{
    std::string text = file + ":" + std::to_string(line) + " '" + what + "'";
    for (const std::string& place : alsoAt)
        text += " " + place;
    return text;
}

std::string Finding::Text() const
{
    return file + ":" + std::to_string(line) + ": " + message;
}

std::vector<Finding> Check(const fs::path& src)
{
    // Each library folder's files, and the files directly in src (each a unit of its own).
    std::map<std::string, std::vector<fs::path>> libraries;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const fs::path relative = fs::relative(entry.path(), src);
        if (std::distance(relative.begin(), relative.end()) > 2)
            continue;   // not globbed into a library
        const std::string library = relative.has_parent_path() ? relative.begin()->generic_string() : std::string();
        libraries[library].push_back(entry.path().lexically_normal());
    }
    std::map<fs::path, FileFacts> facts;
    std::map<std::string, std::set<std::string>> functions;   // of every named namespace, from every file
    for (auto& [library, files] : libraries) {
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            facts[file] = Reader().Read(Lex(ReadAll(file)));
            for (const auto& [path, names] : facts[file].functions)
                functions[path].insert(names.begin(), names.end());
        }
    }
    const auto place = [&](const fs::path& file, int line) { return Relative(file, src) + ":" + std::to_string(line); };

    std::vector<Finding> findings;
    for (const auto& entry : libraries) {
        // Named apart from the pair: lambdas below capture them.
        const auto& library = entry.first;
        const auto& files = entry.second;
        // The file-local names of the library's source files, by name.
        struct Place {
            fs::path file;
            Definition definition;
        };
        std::map<std::string, std::vector<Place>> places;
        if (!library.empty()) {
            for (const fs::path& file : files) {
                if (file.extension() != ".cpp")
                    continue;
                std::set<std::string> seen;
                for (const Definition& d : facts[file].definitions)
                    if (seen.insert(d.key).second)
                        places[d.key].push_back({file, d});
            }
        }

        // A name that is the file's own in two source files of one library.
        for (const auto& placed : places) {
            const std::string& key = placed.first;
            const auto& at = placed.second;
            if (at.size() < 2)
                continue;
            // The same alias or using-declaration written twice names one thing.
            const bool sameAlias = std::all_of(at.begin(), at.end(), [&](const Place& p) {
                return !p.definition.alias.empty() && p.definition.alias == at.front().definition.alias;
            });
            if (sameAlias)
                continue;
            Finding finding{Relative(at.front().file, src), at.front().definition.line, key, {}, {}};
            for (size_t k = 1; k < at.size(); ++k)
                finding.alsoAt.push_back(place(at[k].file, at[k].definition.line));
            std::string others;
            for (const std::string& other : finding.alsoAt)
                others += (others.empty() ? "" : ", ") + other;
            finding.message = "'" + key + "' is file-local here and in " + others + " (library " + library +
                              "), files one unity batch may join: give each its own name, or one home in a header";
            findings.push_back(finding);
        }

        // The namespaces the library's using-directives bring in, each with its first place.
        std::map<std::string, std::string> brought;
        for (const fs::path& file : files)
            for (const Directive& directive : facts[file].directives)
                if (!kLiteralNamespaces.count(directive.target))
                    brought.try_emplace(directive.target, place(file, directive.line));

        // A file-local function that is also a function of a namespace brought
        // in: their overloads would join, and a call take the better match.
        for (const auto& [key, at] : places) {
            if (!at.front().definition.function)
                continue;
            const std::string& name = at.front().definition.name;
            for (const auto& [target, directivePlace] : brought) {
                const auto found = functions.find(target);
                if (found == functions.end() || !found->second.count(name))
                    continue;
                findings.push_back({Relative(at.front().file, src), at.front().definition.line, name, {directivePlace},
                                    "'" + name + "' is file-local here and also " + target + "::" + name +
                                        ", which 'using namespace " + target + ";' at " + directivePlace +
                                        " brings in: a call that means one may quietly reach the other; give this "
                                        "one a name of its own"});
            }
        }

        // A file-local function named as a function that a header the
        // library sees declares in its namespace or one around it: a call of
        // that one in a file after this one in its batch may take this one, an
        // overload of it or one that hides it. The library sees its own
        // headers and those its files include, directly or through headers.
        std::set<fs::path> seen;
        std::vector<fs::path> toRead;
        for (const fs::path& file : files)
            if (seen.insert(file).second)
                toRead.push_back(file);
        std::map<std::string, std::string> declared;   // "A::f" -> "core/A.h:3"
        while (!toRead.empty()) {
            const fs::path file = toRead.back();
            toRead.pop_back();
            const auto read = facts.find(file);
            if (read == facts.end())
                continue;
            if (file.extension() == ".h")
                for (const auto& [key, line] : read->second.declaredFunctions)
                    declared.try_emplace(key, place(file, line));
            for (const std::string& include : read->second.includes)
                for (const fs::path& header : {src / include, file.parent_path() / include})
                    if (facts.count(header.lexically_normal()) && seen.insert(header.lexically_normal()).second)
                        toRead.push_back(header.lexically_normal());
        }
        for (const auto& placed : places) {
            for (const Place& local : placed.second) {
                const Definition& definition = local.definition;
                if (!definition.function)
                    continue;
                for (const std::string& scope : ScopesOutward(placed.first, definition.name)) {
                    const auto found = declared.find(scope + definition.name);
                    if (found == declared.end())
                        continue;
                    findings.push_back({Relative(local.file, src), definition.line, placed.first, {found->second},
                                        "'" + definition.name + "' is file-local here and also a function that " +
                                            found->second + " declares (" + found->first +
                                            "): a call of that one in a file after this one in its unity batch "
                                            "may quietly reach this one; give this one a name of its own"});
                    break;
                }
            }
        }

        // A macro a source file defines and does not #undef after: it reaches
        // the files after it in its batch.
        for (const fs::path& file : files) {
            if (library.empty() || file.extension() != ".cpp")
                continue;
            std::map<std::string, int> defined;   // by name, the line of its first #define still in force
            for (const MacroLine& macro : facts[file].macros) {
                if (!macro.define)
                    defined.erase(macro.name);
                else if (macro.name != facts[file].guard)
                    defined.try_emplace(macro.name, macro.line);
            }
            for (const auto& [name, line] : defined)
                findings.push_back({Relative(file, src), line, "#define " + name, {},
                                    "'" + name + "' is #defined here and not #undefined after it: it reaches the "
                                    "files after this one in its unity batch; #undef it where its use ends"});
        }

        // A using-directive at file scope.
        for (const fs::path& file : files) {
            for (const Directive& directive : facts[file].directives) {
                if (directive.inFunction || kLiteralNamespaces.count(directive.target))
                    continue;
                // Inside a named namespace that no other file of the library opens, it stays in this file.
                const bool ownNamespace =
                    std::any_of(directive.namedNamespaces.begin(), directive.namedNamespaces.end(),
                                [&](const std::string& path) {
                                    return library.empty() ||
                                           std::none_of(files.begin(), files.end(), [&](const fs::path& other) {
                                               return other != file && facts[other].namespacesOpened.count(path);
                                           });
                                });
                if (ownNamespace)
                    continue;
                findings.push_back({Relative(file, src), directive.line, "using namespace " + directive.target, {},
                                    "'using namespace " + directive.target +
                                        ";' at file scope reaches the files after this one in its unity batch: put "
                                        "it in the functions that use it, or name the namespace"});
            }
        }
    }
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return findings;
}

} // namespace UnityRules
