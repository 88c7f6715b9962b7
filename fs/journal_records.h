#pragma once

// The journal's records are text, written straight into the entry's file and
// read back checked whole, since whatever lies in the journal's folder is
// untrusted input. They are used inside fs/ only (and by its fuzz target).
#include "fs/journal_entry.h"
#include "fs/journal_mark.h"

#include <QByteArray>
#include <QByteArrayView>

#include <charconv>
#include <cstring>
#include <optional>

namespace zol::fs::records {

inline const QByteArray kFirstLine = "zol-journal 3";
// Entries written before identities held a generation read as they always
// did, as do those written before a field could be kSame.
inline const QByteArray kFirstLineBeforeGenerations = "zol-journal 2";
inline const QByteArray kFirstLineBefore = "zol-journal 1";
// This stands for a field of an identity equal to the same field of the
// identity written before it in the entry: the files of a batch differ by
// their inode alone, so the record of each file of a batch is a quarter
// shorter.
inline const QByteArray kSame = "=";

// Writes one record's text straight where it goes: fields apart by one blank,
// and bytes other than the printable ASCII ones (and "%") as %XX. Nothing is
// allocated, so a record for every file of a batch costs next to nothing.
class RecordText {
public:
    // These give the most room a field of so many bytes, or a number, takes.
    static constexpr qsizetype room(qsizetype bytes) { return 1 + 3 * bytes; }
    static constexpr qsizetype kNumberRoom = 1 + 20;
    static constexpr qsizetype kIdentityRoom = 8 * kNumberRoom;

    explicit RecordText(char *at)
        : m_at(at)
    {
    }

    void word(QByteArrayView text)
    {
        std::memcpy(m_at, text.data(), std::size_t(text.size()));
        m_at += text.size();
    }

    void bytes(QByteArrayView bytes)
    {
        static const char kHex[] = "0123456789ABCDEF";
        *m_at++ = ' ';
        for (const char ch : bytes) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte > 0x20 && byte < 0x7F && byte != '%') {
                *m_at++ = ch;
                continue;
            }
            *m_at++ = '%';
            *m_at++ = kHex[byte >> 4];
            *m_at++ = kHex[byte & 0xF];
        }
    }

    template<typename Integer>
    void number(Integer value)
    {
        *m_at++ = ' ';
        m_at = std::to_chars(m_at, m_at + kNumberRoom, value).ptr;
    }

    // Fields equal to those of before, the identity written before it in
    // the entry (if any), are written as kSame.
    void identity(const FileIdentity &identity, const std::optional<FileIdentity> &before);

    // Ends the record, and gives the place just past its line break.
    char *end()
    {
        *m_at++ = '\n';
        return m_at;
    }

private:
    char *m_at;
};

QByteArray endingWord(Ending::Kind kind);

// Reads the entry that its file holds, up to the first NUL: after the records
// come the zeros of the room the file was given, and a record cut short by a
// crash is no record. It gives none when not even the entry's first record is
// whole, as when its program was killed before it renamed anything. An entry
// that is not one as this program writes them, in any record, comes back
// with nothing but why it cannot be read.
std::optional<JournalEntry> parseEntry(QByteArrayView content);

// The mark of a renaming that could not be written down, as its file holds
// it: a first line of its own, then one record.
QByteArray markText(const UnrecordedMark &mark);
// Reads a mark, or gives none when the bytes are no mark as markText writes
// one.
std::optional<UnrecordedMark> parseMark(QByteArrayView content);

} // namespace zol::fs::records
