#pragma once
// A fast 64-bit hash of a file's bytes (the XXH64 function, seed 0), fed in
// pieces of any size: whether a file holds exactly the bytes a save meant to
// write. Not for secrets: it tells accidents apart, not forgeries.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

class ContentHash {
public:
    void Add(QByteArrayView bytes);
    quint64 Result() const;
    // The result as 16 lowercase hex digits.
    QByteArray Hex() const;
    static QByteArray HexOf(QByteArrayView bytes);

private:
    void stripe(const char* bytes);
    quint64 lanes_[4] = {0x9E3779B185EBCA87ull + 0xC2B2AE3D27D4EB4Full, 0xC2B2AE3D27D4EB4Full, 0,
                         0 - 0x9E3779B185EBCA87ull};
    char pending_[32] = {};
    qsizetype pendingSize_ = 0;
    quint64 total_ = 0;
};
