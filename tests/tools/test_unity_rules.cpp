// The check of the unity rules (UnityRules.h) on small source trees written
// for each case: a name that two source files of one library both keep to
// themselves, a using-directive at file scope, a file-local function that a
// using-directive's namespace or a header also has, and a macro a source file
// leaves defined are found with their file and line, in any branch of an #if;
// what only looks like them (comments, strings, members, a function's own
// statics, other libraries, other namespaces, #if 0) is not.

#include "UnityRules.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

// One data-driven test slot: each row builds a small src tree from its file list, runs
// UnityRules::Check on it and compares the summaries it returns, in their order, with the row's
// expected list.
class TestUnityRules : public QObject {
    Q_OBJECT

private slots:
    // Rows are grouped by rule. Each expected list is ordered by file and then line, because Check
    // returns findings in that order and QCOMPARE on a QStringList also compares the order.
    void findsWhatABatchWouldJoin_data()
    {
        // Paths are relative to src, so the first folder names the library. A path with no text
        // after it is never written (see the loop in findsWhatABatchWouldJoin).
        QTest::addColumn<QStringList>("files");      // path, text, path, text...
        // An empty list means the tree must give no finding at all. A double appears once, at its
        // first place, with every other place after the name.
        QTest::addColumn<QStringList>("expected");   // Finding::Summary()

        // Doubles: the same name kept by two files of one library.
        QTest::newRow("anonymous namespace functions, two meanings")
            << QStringList{"core/A.cpp", "namespace {\nbool isBlank(QChar c) { return c == u' '; }\n}\n",
                           "core/B.cpp", "namespace {\n\nbool isBlank(char16_t c)\n{\n    return c == u'\\n';\n}\n}\n"}
            << QStringList{"core/A.cpp:2 'isBlank' core/B.cpp:3"};
        // Only names are compared, not signatures: a bodiless declaration with other parameters
        // still counts. B's line is 3 because an #include and a blank line come first.
        QTest::newRow("static functions")
            << QStringList{"tables/A.cpp", "static QWidget* WithUpDown(QWidget* p, int max) { return p; }\n",
                           "tables/B.cpp", "#include \"x.h\"\n\nstatic QWidget* WithUpDown(QWidget* p, int min, int max);\n"}
            << QStringList{"tables/A.cpp:1 'WithUpDown' tables/B.cpp:3"};
        // A const object at namespace scope is file-local with either initializer form, braces or
        // parentheses. A constexpr kMax and a static const kMax are a double too.
        QTest::newRow("const and constexpr objects at file scope")
            << QStringList{"site/A.cpp", "const QString kTitle = QStringLiteral(\"a\");\nconstexpr int kMax{3};\n",
                           "site/B.cpp", "const QString kTitle(QStringLiteral(\"b\"));\nstatic const int kMax = 4;\n"}
            << QStringList{"site/A.cpp:1 'kTitle' site/B.cpp:1", "site/A.cpp:2 'kMax' site/B.cpp:2"};
        QTest::newRow("classes, aliases and enumerations")
            << QStringList{"page/A.cpp",
                           "namespace {\nstruct Row {\n    int a;\n};\nusing Rows = QList<Row>;\nenum class Kind { A };\n}\n",
                           "page/B.cpp", "struct Row : Base { void f() {} };\nusing Rows = QStringList;\nenum Kind : int { K1, K2 };\n"}
            << QStringList{"page/A.cpp:2 'Row' page/B.cpp:1", "page/A.cpp:5 'Rows' page/B.cpp:2",
                           "page/A.cpp:6 'Kind' page/B.cpp:3"};
        // The '>' inside the parenthesised default template argument must not end the template
        // parameter list. The second declarator, an array with an initializer after a comma, is
        // still read as a name; 'first' has no partner in B, so it gives nothing.
        QTest::newRow("templates and several declarators")
            << QStringList{"insert/A.cpp",
                           "namespace {\ntemplate <typename T, int N = (2 > 1)>\nT clampTo(T v) { return v; }\n"
                           "int first = 1, second[2] = {1, 2};\n}\n",
                           "insert/B.cpp", "template <class T> static T clampTo(T v, T w);\nstatic bool second;\n"}
            << QStringList{"insert/A.cpp:3 'clampTo' insert/B.cpp:1", "insert/A.cpp:4 'second' insert/B.cpp:2"};
        // Enumerators of an unscoped enumeration live in the enclosing scope, so Date clashes with
        // B's constant. The shift in Size's initializer must not break the enumerator list.
        QTest::newRow("enumerators of an unscoped enumeration")
            << QStringList{"stats/A.cpp", "namespace {\nenum Column { Name, Size = (1 << 2), Date };\n}\n",
                           "stats/B.cpp", "static const QString Date = QString();\n"}
            << QStringList{"stats/A.cpp:2 'Date' stats/B.cpp:1"};
        // The name is reported qualified by its named namespace. An anonymous namespace nested in
        // Spell adds nothing to the qualification.
        QTest::newRow("same named namespace in both files")
            << QStringList{"editor/A.cpp", "namespace Spell {\nnamespace {\nint words() { return 0; }\n}\n}\n",
                           "editor/B.cpp", "namespace Spell { static int words(int); }\n"}
            << QStringList{"editor/A.cpp:3 'Spell::words' editor/B.cpp:1"};
        // Three files give one finding: the first place, then both other places in file order.
        QTest::newRow("three files")
            << QStringList{"core/A.cpp", "static int count;\n", "core/B.cpp", "static int count;\n", "core/C.cpp",
                           "namespace { int count; }\n"}
            << QStringList{"core/A.cpp:1 'count' core/B.cpp:1 core/C.cpp:1"};
        QTest::newRow("declarations after a constructor's member initializers, a lambda, an operator=")
            << QStringList{"frames/A.cpp",
                           "namespace {\nFrame::Frame(int a) : base{a}, list{1, 2}, other(3) {\n    if (a) { }\n}\n"
                           "const auto pick = [](int a) { return a; };\n"
                           "Frame& Frame::operator=(const Frame&) { return *this; }\nint helper();\n}\n",
                           "frames/B.cpp", "namespace {\nint helper() { return 1; }\n}\n"}
            << QStringList{"frames/A.cpp:7 'helper' frames/B.cpp:2"};
        QTest::newRow("a definition after both branches of an #if")
            << QStringList{"core/A.cpp", "static int count;\n",
                           "core/B.cpp",
                           "#if defined(X)\nint f() {\n#elif defined(Y)\nint f(int) {\n#else\nint g() {\n#endif\n"
                           "    return 0;\n}\nstatic int count;\n"}
            << QStringList{"core/A.cpp:1 'count' core/B.cpp:10"};
        // Different alias targets are still one name kept by two files.
        QTest::newRow("different alias targets")
            << QStringList{"mainwindow/A.cpp", "namespace Misc = SettingsKeys::Miscellaneous;\n",
                           "mainwindow/B.cpp", "namespace Misc = Other::Miscellaneous;\n"}
            << QStringList{"mainwindow/A.cpp:1 'Misc' mainwindow/B.cpp:1"};

        // Not doubles.
        QTest::newRow("overloads in one file")
            << QStringList{"core/A.cpp", "namespace {\nbool isBlank(QChar c);\nbool isBlank(char c);\n}\n"
                                         "static bool isBlank(int c) { return c; }\n"}
            << QStringList{};
        // core and site are separate libraries, so the same file-local name in each is allowed.
        QTest::newRow("the same name in two libraries")
            << QStringList{"core/A.cpp", "static int count;\n", "site/A.cpp", "static int count;\n"}
            << QStringList{};
        // One and Two::Inner are different namespaces, so the two counts never meet.
        QTest::newRow("the same name in two named namespaces")
            << QStringList{"core/A.cpp", "namespace One { static int count; }\n", "core/B.cpp",
                           "namespace Two::Inner { static int count; }\n"}
            << QStringList{};
        // Class members, a function's own statics and qualified definitions such as Counter::count
        // or Other::next are not file-local names of the library.
        QTest::newRow("members, a function's statics, qualified definitions")
            << QStringList{"core/A.cpp",
                           "class Counter {\n    static int count;\n    static int next() { static int n; return n; }\n};\n"
                           "const int Counter::count = 0;\n",
                           "core/B.cpp",
                           "void Counter::reset() {\n    static int count = 0;\n    static int n;\n}\n"
                           "const int Other::count = 1;\nint Other::next() { return 0; }\n"}
            << QStringList{};
        // The raw string holds "\"\";" and must run to its )x" delimiter, not to the first quote.
        // The backslash continues the #define onto the next line, and its #undef keeps the macro
        // rule quiet too.
        QTest::newRow("comments, strings, raw strings, untaken branches")
            << QStringList{"core/A.cpp", "static int count;\n",
                           "core/B.cpp",
                           "// static int count;\n/* static int count;\n*/\nconst char* a = \"static int count;\";\n"
                           "const char* b = R\"x(\n\"\";\nstatic int count;\n)x\";\n"
                           "#define COUNT \\\n    static int count;\n#undef COUNT\n"}
            << QStringList{};
        // A plain function, extern const and inline const objects have external linkage. In
        // title() the const belongs to the return type, not to a variable.
        QTest::newRow("names declared with external linkage")
            << QStringList{"core/A.cpp", "int shared();\nextern const int kLimit;\nconst QString& title() { return t; }\n"
                                         "inline const int kInline = 3;\n",
                           "core/B.cpp", "int shared() { return 1; }\nextern const int kLimit;\n"
                                         "const QString& title();\ninline const int kInline = 3;\n"}
            << QStringList{};
        // The same alias target or the same using-declaration in two files is allowed, even when
        // one of them sits inside an anonymous namespace.
        QTest::newRow("the same alias or using-declaration twice")
            << QStringList{"mainwindow/A.cpp", "namespace Misc = SettingsKeys::Miscellaneous;\nusing Rules::Twips;\n",
                           "mainwindow/B.cpp", "namespace {\nnamespace Misc = SettingsKeys::Miscellaneous;\n}\nusing Rules::Twips;\n"}
            << QStringList{};
        // Headers are not compared with sources for doubles, and main.cpp and main2.cpp sit
        // directly in src, so each is its own unit.
        QTest::newRow("headers and files directly in src")
            << QStringList{"core/A.h", "namespace { int count; }\n", "core/A.cpp", "static int count;\n", "main.cpp",
                           "static int count;\n", "main2.cpp", "static int count;\n"}
            << QStringList{};

        // Using-directives.
        QTest::newRow("file scope, in an anonymous namespace, in a header")
            << QStringList{"styles/A.cpp", "#include \"a.h\"\n\nusing namespace WidgetBuilders;\n",
                           "styles/B.cpp", "namespace {\nusing namespace ::TextCodecInternals;\n}\n",
                           "styles/C.h", "#pragma once\nusing namespace SafeWriting;\n", "main.cpp",
                           "using namespace FormMarkup;\n"}
            << QStringList{"main.cpp:1 'using namespace FormMarkup'", "styles/A.cpp:3 'using namespace WidgetBuilders'",
                           "styles/B.cpp:2 'using namespace TextCodecInternals'",
                           "styles/C.h:2 'using namespace SafeWriting'"};
        // FormMarkup is also opened by B.cpp, so the directive inside it counts as if at file
        // scope. Compare AppletFields in the next row, which only A.cpp opens.
        QTest::newRow("in a named namespace another file opens")
            << QStringList{"effects/A.cpp", "namespace FormMarkup {\nusing namespace Helpers;\n}\n", "effects/B.cpp",
                           "namespace FormMarkup {\nint f();\n}\n"}
            << QStringList{"effects/A.cpp:2 'using namespace Helpers'"};
        // Exactly the two literal-operator namespaces may be used at file scope. Directives inside
        // function bodies, including member functions defined in a class, are allowed, as is one
        // in a namespace block no other file opens; a comment or string that only looks like a
        // directive does not count.
        QTest::newRow("allowed: literal operators, in functions, in the file's own namespace, in text")
            << QStringList{"effects/A.cpp",
                           "using namespace Qt::StringLiterals;\nusing namespace Qt::Literals::StringLiterals;\n"
                           "void f()\n{\n    using namespace WidgetBuilders;\n}\n"
                           "namespace AppletFields {\nusing namespace AppletMarkup;\n}\n"
                           "// using namespace WidgetBuilders;\nconst char* s = \"using namespace X;\";\n"
                           "struct S { void g() { using namespace Y; } };\n",
                           "effects/B.cpp", "namespace Other {\nint f();\n}\n"}
            << QStringList{};
        // Qt and std::literals are not the allowed literal namespaces, so both directives are
        // reported.
        QTest::newRow("literal operators of another namespace")
            << QStringList{"effects/A.cpp", "using namespace Qt;\nusing namespace std::literals;\n"}
            << QStringList{"effects/A.cpp:1 'using namespace Qt'", "effects/A.cpp:2 'using namespace std::literals'"};

        // A file-local function and a function a using-directive brings in.
        QTest::newRow("brought in by a function's using-directive")
            << QStringList{"core/WidgetBuilders.h",
                           "namespace WidgetBuilders {\nQPushButton* button(QWidget* p, const QString& name);\n"
                           "QLabel* label(QWidget* p);\nstruct Row { int a; };\n}\n",
                           "styles/A.cpp", "void Dialog::build()\n{\n    using namespace WidgetBuilders;\n}\n",
                           "styles/B.cpp",
                           "namespace {\nQPushButton* button(QWidget* p, QLatin1StringView name) { return nullptr; }\n"
                           "struct label { };\nint Row() { return 0; }\n}\n"}
            << QStringList{"styles/B.cpp:2 'button' styles/A.cpp:3"};
        // core/A.cpp's field is not reported because no core file brings FormMarkup in. The
        // effects finding pairs the function with the directive's place even though no effects
        // file includes core/Form.h, and the directive is also reported on its own under the
        // file-scope rule.
        QTest::newRow("brought in at file scope in another library")
            << QStringList{"core/Form.h", "namespace FormMarkup {\nQString field(int);\n}\n", "core/A.cpp",
                           "static QString field(int) { return {}; }\n", "effects/A.cpp",
                           "namespace {\nQString field(int) { return {}; }\n}\n", "effects/B.cpp",
                           "using namespace FormMarkup;\n"}
            << QStringList{"effects/A.cpp:2 'field' effects/B.cpp:1", "effects/B.cpp:1 'using namespace FormMarkup'"};

        // Every branch of an #if: only one compiles, but which one depends on the build.
        QTest::newRow("using-directives and a double in #elif and #else branches")
            << QStringList{"core/WidgetBuilders.h", "namespace WidgetBuilders {\nQPushButton* button(QWidget* p);\n}\n",
                           "core/A.cpp",
                           "#if defined(X)\nstatic int first;\n#elif defined(Y)\nusing namespace Elif;\n#else\n"
                           "static int count;\nusing namespace Else;\n#endif\n",
                           "core/B.cpp",
                           "void Dialog::build()\n{\n#ifdef OLD\n    int a = 0;\n#else\n    using namespace WidgetBuilders;\n"
                           "#endif\n}\nstatic int count;\nstatic QPushButton* button(QWidget* p) { return nullptr; }\n"}
            << QStringList{"core/A.cpp:4 'using namespace Elif'", "core/A.cpp:6 'count' core/B.cpp:9",
                           "core/A.cpp:7 'using namespace Else'", "core/B.cpp:10 'button' core/B.cpp:6"};
        QTest::newRow("each branch read from where its #if began")
            << QStringList{"core/A.cpp", "static int count;\n", "core/B.cpp",
                           "#if defined(__SSE2__)\nstatic int widthOf(const char* p) {\n    return 16;\n#else\n"
                           "static int count;\nstatic int widthOf(const char* p) {\n    return 1;\n#endif\n}\n"}
            << QStringList{"core/A.cpp:1 'count' core/B.cpp:5"};
        // Nothing in the first branch of #if 0 is read: not the directive, not the nested #if with
        // its count, and not the #define. The #else branch is read, but 'later' has no partner.
        QTest::newRow("not read: the first branch of #if 0")
            << QStringList{"core/A.cpp", "static int count;\n", "core/B.cpp",
                           "#if 0\nusing namespace Old;\nstatic int count;\n#define OLD 1\n#if defined(X)\n#else\n"
                           "static int count;\n#endif\n#else\nstatic int later;\n#endif\n"}
            << QStringList{};

        // A file-local function named as a function a header declares, which a
        // call in a later file of the batch means.
        QTest::newRow("a header's function in the same namespace or one around it")
            << QStringList{"core/Text.h", "#pragma once\nnamespace Text {\nQString trimmed(const QString& s);\n}\n"
                                          "int Count(const QString& s);\nvoid Store(int);\n",
                           "core/A.cpp",
                           "namespace Text {\nnamespace {\nQString trimmed(QStringView s) { return {}; }\n}\n"
                           "static int Count(QStringView s);\n}\n",
                           "core/B.cpp", "static void Store(long n) { }\nnamespace Text {\nstatic QString trimmed(char c);\n}\n"}
            << QStringList{"core/A.cpp:3 'Text::trimmed' core/B.cpp:3", "core/A.cpp:3 'Text::trimmed' core/Text.h:3",
                           "core/A.cpp:5 'Text::Count' core/Text.h:5", "core/B.cpp:1 'Store' core/Text.h:6",
                           "core/B.cpp:3 'Text::trimmed' core/Text.h:3"};
        // styles/A.cpp reaches core/Colors.h through editor/Document.h. Every file of styles then
        // counts as seeing that header, including B.cpp, which includes nothing.
        QTest::newRow("a header of another library, included through a header")
            << QStringList{"core/Colors.h", "QString ColorToHex(const QColor& c);\n", "editor/Document.h",
                           "#pragma once\n#include \"core/Colors.h\"\n", "styles/A.cpp",
                           "#include \"editor/Document.h\"\n", "styles/B.cpp",
                           "namespace {\nQString ColorToHex(int rgb) { return {}; }\n}\n"}
            << QStringList{"styles/B.cpp:2 'ColorToHex' core/Colors.h:1"};
        // Nothing here is reported. Members of Box and its qualified Box::Size, Text::Pick against
        // a global or Other Pick, Local from the header's anonymous namespace, site/Site.h (which
        // no core file includes) and a declaration in a .cpp are all outside the header rule.
        QTest::newRow("not a header's function: members, another namespace, a header not included, a source file")
            << QStringList{"core/Text.h",
                           "namespace Text {\nint Pick();\nnamespace {\nint Local();\n}\n}\n"
                           "struct Box {\n    static int Count();\n    void Store();\n};\nint Box::Size() { return 0; }\n",
                           "site/Site.h", "int Publish();\n", "core/B.cpp", "int Shared();\n",
                           "core/A.cpp",
                           "static int Pick() { return 0; }\nnamespace Other { static int Pick(); }\n"
                           "namespace {\nint Local();\nint Count();\nvoid Store() { }\nint Size();\n"
                           "int Publish();\nint Shared();\n}\n"}
            << QStringList{};

        // A macro a source file defines reaches the files after it in its batch.
        QTest::newRow("#define without an #undef after it")
            << QStringList{"page/A.cpp",
                           "#include \"a.h\"\n#define LIMIT 4\n#ifdef X\n#define MODE 1\n#undef MODE\n#else\n"
                           "#define MODE 2\n#endif\n#undef LIMIT\n#define LIMIT 5\n",
                           "page/B.cpp", "void f()\n{\n#define SQUARE(x) \\\n    ((x) * (x))\n}\n"}
            << QStringList{"page/A.cpp:7 '#define MODE'", "page/A.cpp:10 '#define LIMIT'",
                           "page/B.cpp:3 '#define SQUARE'"};
        // An #ifndef/#define pair counts as an include guard only when it encloses the whole file.
        // A and B have code after #endif, C has an #else, D has code before #ifndef, and E has a
        // #define after #endif, so each of these definitions is reported.
        QTest::newRow("a conditional definition first, not an include guard")
            << QStringList{"page/A.cpp", "#ifndef LIMIT\n#define LIMIT 0\n#endif\nint f() { return LIMIT; }\n",
                           "page/B.cpp", "#ifndef PAGE_B\n#define PAGE_B\nint g();\n#endif\nint h();\n",
                           "page/C.cpp", "#ifndef MODE\n#define MODE\n#else\nint g();\n#endif\n",
                           "page/D.cpp", "int g();\n#ifndef PAGE_D\n#define PAGE_D\n#endif\n",
                           "page/E.cpp", "// a comment\n#ifndef PAGE_E\n#define PAGE_E\n#endif\n#define NEXT\n"}
            << QStringList{"page/A.cpp:2 '#define LIMIT'", "page/B.cpp:2 '#define PAGE_B'", "page/C.cpp:2 '#define MODE'",
                           "page/D.cpp:3 '#define PAGE_D'", "page/E.cpp:3 '#define PAGE_E'", "page/E.cpp:5 '#define NEXT'"};
        // One #undef after both branches covers the MODE of each. B's guard may have comments
        // before it and after #endif, and macros in headers or in files directly in src are never
        // reported.
        QTest::newRow("#define with its #undef, an include guard, headers, files directly in src")
            << QStringList{"page/A.cpp",
                           "#ifdef X\n#define MODE 1\n#else\n#define MODE 2\n#endif\nint f() { return MODE; }\n"
                           "#undef MODE\n",
                           "page/B.cpp", "/* B */\n#ifndef PAGE_B\n#define PAGE_B\nint g();\n#endif // PAGE_B\n\n", "page/C.h",
                           "#define PAGE_LIMIT 4\n", "main.cpp", "#define APP 1\n"}
            << QStringList{};
    }

    // Writes the row's files under a fresh temporary src folder, runs Check on that folder and
    // compares the summaries.
    void findsWhatABatchWouldJoin()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        // A new directory for each row keeps one row's files out of the next row's check; it is
        // removed when the row ends.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Check is given the src folder itself, so Finding::file comes out relative to it, as in
        // the expected strings.
        const std::filesystem::path src = std::filesystem::path(dir.path().toStdString()) / "src";
        // Steps over path/text pairs; i + 1 < size skips a trailing path without text.
        for (qsizetype i = 0; i + 1 < files.size(); i += 2) {
            const std::filesystem::path file = src / files[i].toStdString();
            // Creates src itself for files such as main.cpp, and the library folder for the rest.
            std::filesystem::create_directories(file.parent_path());
            // Binary mode keeps each "\n" as written on every platform, so line numbers match the
            // expected ones. The temporary stream closes at the end of the statement, so the file
            // is complete before Check reads it.
            std::ofstream(file, std::ios::binary) << files[i + 1].toStdString();
        }
        QStringList found;
        // The summaries are used in the order Check returns them, with no sorting, so the order is
        // part of what the row checks.
        for (const UnityRules::Finding& finding : UnityRules::Check(src))
            found << QString::fromStdString(finding.Summary());
        QCOMPARE(found, expected);
    }
};

QTEST_APPLESS_MAIN(TestUnityRules)
#include "test_unity_rules.moc"
