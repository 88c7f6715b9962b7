#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>
#include <vector>

namespace zol::fs {

// Holds names as the system spells them, compactly: one buffer holds the
// bytes of all of them, so a folder of a million files is listed in tens of
// megabytes rather than with a text object for every name.
class NameList {
public:
    qsizetype size() const { return qsizetype(m_starts.size()); }
    bool empty() const { return m_starts.empty(); }
    // Gives the name decoded, its bytes kept (see decodeName).
    QString operator[](qsizetype i) const;
    // Gives its bytes, which end in a NUL.
    const char *bytesAt(qsizetype i) const { return m_bytes.constData() + m_starts[std::size_t(i)]; }
    qsizetype lengthAt(qsizetype i) const { return qsizetype(std::strlen(bytesAt(i))); }
    // Gives the kind the folder's own record gave it (its d_type), or
    // DT_UNKNOWN (0) where it gave none.
    unsigned char kindAt(qsizetype i) const { return static_cast<unsigned char>(bytesAt(i)[lengthAt(i) + 1]); }

    void append(const char *bytes, qsizetype length, unsigned char kind = 0);
    // Keeps the names whose flag is set, in their order, and moves their bytes
    // together in place. It serves names as appended, before any sort.
    void keepOnly(const std::vector<unsigned char> &kept);
    // Puts the names in the order the lists show: without regard to letter
    // case, the exact name breaking ties, so the order never depends on the folder.
    void sort();

private:
    QByteArray m_bytes;            // every name's bytes, each ending in a NUL and followed by its kind
    std::vector<quint32> m_starts; // where each name begins, in the list's order
};

// Sorts names as the lists show them (see NameList::sort).
void sortNames(std::vector<QString> &names);

} // namespace zol::fs
