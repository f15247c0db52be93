// The number readers of stored texts and log fields: no text makes a
// conversion undefined; a text that is wholly a number reads as that number
// leniently too; a whole number read back from its own text is itself; and
// rounding stays within half of the value.

#include "FuzzSupport.h"

#include "core/Runtime.h"
#include "stats/AccessLog.h"

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const QByteArray bytes = input.Rest();
    const QString text = TextOf(bytes, (flags & 1) != 0);

    const double lenient = Val(text);
    const int whole = ValInt(text);
    FUZZ_CHECK(Val(Str(whole)) == whole);
    FUZZ_CHECK(ValInt(Str(whole)) == whole);
    if (std::isfinite(lenient) && std::fabs(lenient) < 2e9)
        FUZZ_CHECK(std::fabs(lenient - whole) <= 0.5);

    if (const std::optional<double> strict = ToNumber(text)) {
        // Val skips only blanks and tabs before the number; ToNumber any white space.
        qsizetype first = 0;
        while (first < text.size() && (text[first] == u' ' || text[first] == u'\t'))
            ++first;
        if (first < text.size() && !text[first].isSpace())
            FUZZ_CHECK(Val(text) == *strict || (std::isnan(*strict) && std::isnan(Val(text))));
        const long long rounded = RoundHalfEven(*strict);
        if (std::fabs(*strict) < 4e18)
            FUZZ_CHECK(std::fabs(*strict - static_cast<double>(rounded)) <= 0.5);
        IntDiv(*strict, lenient);
    }

    const std::string_view field(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const double loose = LooseFieldValue(field);
    FUZZ_CHECK(!std::isnan(loose));
    RoundHalfEven(loose);
    if (const std::optional<double> version = VersionValue(field)) {
        FUZZ_CHECK(LooseFieldValue(field) == *version || field.find(' ') != std::string_view::npos);
        RoundHalfEven(*version);
    }
    return 0;
}
