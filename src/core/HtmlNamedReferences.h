#pragma once
// The HTML standard's table of named character references ("&eacute;",
// "&amp", "&NotNestedGreaterGreater;"): each name with the one or two
// characters it stands for, sorted by name in byte order. The old names are
// there twice, with their ";" and without it ("amp;" and "amp").
// HtmlNamedReferences.cpp is made by tools/make_named_references.py.

#include <span>

struct HtmlNamedReference {
    const char* name;   // without its "&"; with its ";" when it has one
    char32_t first;
    char32_t second;    // 0 when the name stands for one character
};

// The characters of the longest name, its ";" included.
inline constexpr int HtmlNamedReferenceLongest = 32;

std::span<const HtmlNamedReference> HtmlNamedReferences();
