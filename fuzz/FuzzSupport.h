#pragma once
// Shared by the fuzzing harnesses: a check that stops the run with a message
// (libFuzzer keeps the input that failed), and a reader that takes typed
// pieces off the front of an input.
//
// A harness is one LLVMFuzzerTestOneInput (and, where it needs one, an
// LLVMFuzzerInitialize). With tools/fuzz.sh it is a libFuzzer program; in the
// normal build CorpusMain.cpp runs it once over every file of its corpus.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "%s:%d: the property does not hold: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                              \
        }                                                                                              \
    } while (0)

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(reinterpret_cast<const char*>(data)), size_(size) {}

    // One byte off the front (0 once the input is used up).
    std::uint8_t Byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return static_cast<std::uint8_t>(*data_++);
    }
    bool Bit() { return (Byte() & 1) != 0; }
    // The bytes up to the next separator (0xFF, which valid UTF-8 never
    // holds), the separator dropped; the rest of the input when there is none.
    QByteArray Piece(char separator = '\xFF')
    {
        std::size_t i = 0;
        while (i < size_ && data_[i] != separator)
            ++i;
        const QByteArray piece(data_, static_cast<qsizetype>(i));
        const std::size_t used = i < size_ ? i + 1 : i;
        data_ += used;
        size_ -= used;
        return piece;
    }
    QByteArray Rest()
    {
        const QByteArray rest(data_, static_cast<qsizetype>(size_));
        data_ += size_;
        size_ = 0;
        return rest;
    }

private:
    const char* data_;
    std::size_t size_;
};

// Bytes as text: UTF-8 (invalid bytes become U+FFFD), or with latin1 one
// character per byte, so that every code unit below 256 can occur.
inline QString TextOf(const QByteArray& bytes, bool latin1)
{
    return latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

// Starts a QApplication on the offscreen platform, for harnesses that drive
// widgets (the text control). Called from LLVMFuzzerInitialize.
void StartFuzzApplication();
