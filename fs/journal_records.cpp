/*
 * Turns identities, endings and marks into the journal's text, and entries and marks back into
 * structs. parseEntry cuts the bytes into whole lines and hands them in order to an EntryReader;
 * Fields splits a line, numberIn, unescaped and identityIn decode its fields, and the result grows
 * in one JournalEntry until take moves it out. Reader and writer must agree on which identity came
 * last, since a kSame field means something only next to it. The first refused line makes the
 * whole entry unreadable. Marks go through the same field decoders.
 */
#include "fs/journal_records.h"

#include "names/bare_name.h"
#include "names/encoding.h"

#include <QCoreApplication>

#include <array>

#include <sys/stat.h>

namespace zol::fs::records {

// Writes the fields in the order in which identityIn reads them, so the two change together. After
// a file that differs in its inode alone, inode 101 gives " = = 101 = = = = =".
void RecordText::identity(const FileIdentity &identity, const std::optional<FileIdentity> &before)
{
    // With no identity before, this one is compared with itself and would match throughout; the
    // test of before in the lambda still has it written in full.
    const FileIdentity &earlier = before ? *before : identity;
    const auto field = [&](auto value, auto earlierValue) {
        if (before && value == earlierValue) {
            *m_at++ = ' ';
            word(kSame);
            return;
        }
        number(value);
    };
    // The flag goes as an int, 0 or 1, as std::to_chars takes no bool.
    field(int(identity.inodesKept), int(earlier.inodesKept));
    field(identity.device, earlier.device);
    field(identity.inode, earlier.inode);
    field(identity.type, earlier.type);
    field(identity.size, earlier.size);
    field(identity.modified, earlier.modified);
    field(identity.born, earlier.born);
    field(identity.generation, earlier.generation);
}

// EntryReader::end compares with these words too, so a changed word makes entries already written
// with it unreadable.
QByteArray endingWord(Ending::Kind kind)
{
    switch (kind) {
    case Ending::Kind::Done:
        return "done";
    case Ending::Kind::Stopped:
        return "stopped";
    case Ending::Kind::Failed:
        break;
    }
    return "failed";
}

namespace {

// A rename's record has the most fields of any.
constexpr qsizetype kMostFields = 11;

// An identity takes this many fields, and did before it held a generation.
constexpr qsizetype kIdentityFields = 8;
constexpr qsizetype kIdentityFieldsBefore = 7;

// Splits one record into its fields, apart by one blank, and views them where
// they lie.
class Fields {
public:
    // Two blanks in a row give an empty field, and a blank at the end an empty last one: so an
    // empty prefix or failure text is read back. The views point into the line, whose bytes must
    // outlive this object.
    explicit Fields(QByteArrayView line)
    {
        for (qsizetype start = 0;;) {
            // "rename", two names and eight identity fields fill the array exactly. A blank after
            // the eleventh field leads here, and the record is marked instead of a twelfth being
            // stored past the end.
            if (m_count == kMostFields) {
                m_tooMany = true;
                return;
            }
            const qsizetype blank = line.indexOf(' ', start);
            const qsizetype end = blank < 0 ? line.size() : blank;
            m_fields[std::size_t(m_count++)] = line.sliced(start, end - start);
            if (blank < 0)
                return;
            start = blank + 1;
        }
    }

    // Tells whether the record is of this kind, with exactly count fields.
    bool is(QByteArrayView kind, qsizetype count) const
    {
        return !m_tooMany && m_count == count && m_fields[0] == kind;
    }

    // The index is not checked against m_count, so callers ask is() first and stay below the count
    // they gave it.
    QByteArrayView operator[](qsizetype i) const { return m_fields[std::size_t(i)]; }

private:
    std::array<QByteArrayView, kMostFields> m_fields;
    qsizetype m_count = 0;
    bool m_tooMany = false;
};

// Takes a field only when std::from_chars uses up all of it: "12x" stops at the x, "+5" does not
// begin as a number, and a value too large for Integer sets ec. A minus sign passes for signed
// types, so callers that need zero or more test for it themselves.
template<typename Integer>
std::optional<Integer> numberIn(QByteArrayView field)
{
    if (field.isEmpty())
        return std::nullopt;
    Integer value = 0;
    const char *last = field.data() + field.size();
    const std::from_chars_result result = std::from_chars(field.data(), last, value);
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}

// Gives -1 for what is no hex digit. Lower case is taken too, though RecordText::bytes writes
// upper case.
int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// Gives the bytes a field stands for, or none when it holds a byte that is
// written escaped, or a "%" without two hex digits after it.
std::optional<QByteArray> unescaped(QByteArrayView field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte <= 0x20 || byte >= 0x7F)
            return std::nullopt;
        if (byte != '%') {
            bytes += char(byte);
            continue;
        }
        // Without two bytes after the "%" high is -1 and low follows it, so one test covers a cut
        // escape and a wrong digit. For "%20" high is 2 and low is 0, which gives 0x20, a blank.
        const int high = i + 2 < field.size() ? hexValue(field[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(field[i + 2]) : -1;
        if (low < 0)
            return std::nullopt;
        bytes += char(high << 4 | low);
        i += 2;
    }
    return bytes;
}

// Leaves value alone when it gives false. With earlier null, "=" goes on to numberIn and is
// refused there, so an entry's first identity must be written in full.
template<typename Integer>
bool readField(QByteArrayView field, const Integer *earlier, Integer &value)
{
    if (earlier && field == kSame) {
        value = *earlier;
        return true;
    }
    const std::optional<Integer> number = numberIn<Integer>(field);
    if (number)
        value = *number;
    return number.has_value();
}

// Reads the identity written from field from on, in count fields. Its kSame
// fields are those of before, the identity read before it in the entry;
// without one, kSame is no number.
std::optional<FileIdentity> identityIn(const Fields &fields, qsizetype from, qsizetype count,
                                       const std::optional<FileIdentity> &before)
{
    const FileIdentity *b = before ? &*before : nullptr;
    // The flag is read through an int, as std::from_chars takes no bool; this copy gives readField
    // an int to point at.
    const int keptBefore = b ? int(b->inodesKept) : 0;
    int kept = 0;
    FileIdentity identity;
    // The terms stop at the first field that fails. The type may hold file type bits alone: 32768
    // (a regular file) passes, while 33188, which has the permissions 0644 as well, does not. With
    // seven fields the generation keeps its default, and the eighth is not looked at.
    const bool ok = readField(fields[from], b ? &keptBefore : nullptr, kept) && (kept == 0 || kept == 1)
        && readField(fields[from + 1], b ? &b->device : nullptr, identity.device)
        && readField(fields[from + 2], b ? &b->inode : nullptr, identity.inode)
        && readField(fields[from + 3], b ? &b->type : nullptr, identity.type) && (identity.type & ~quint32(S_IFMT)) == 0
        && readField(fields[from + 4], b ? &b->size : nullptr, identity.size) && identity.size >= 0
        && readField(fields[from + 5], b ? &b->modified : nullptr, identity.modified)
        && readField(fields[from + 6], b ? &b->born : nullptr, identity.born)
        && (count == kIdentityFieldsBefore
            || readField(fields[from + 7], b ? &b->generation : nullptr, identity.generation));
    if (!ok)
        return std::nullopt;
    identity.inodesKept = kept != 0;
    return identity;
}

bool isMode(const QString &mode)
{
    return mode == kAdd || mode == kSubtract || mode == kChange || mode == kRename || mode == kUndo;
}

// Whether a folder as written is a full path that names a folder, to which
// the names are joined as they are.
bool isFolderPath(const QByteArray &folder)
{
    // "/" alone passes, being the first and the last byte at once. A NUL can get this far, as
    // unescaped refuses the raw byte but decodes "%00" to one.
    return folder.startsWith('/') && folder.endsWith('/') && !folder.contains('\0');
}

// Reads an entry's records one line at a time, each checked whole.
class EntryReader {
public:
    // Gives false, with why, for a line that is no record as written.
    bool read(QByteArrayView line, qsizetype number)
    {
        m_number = number;
        const Fields fields(line);
        if (number == 1) {
            if (line != kFirstLine && line != kFirstLineBeforeGenerations && line != kFirstLineBefore)
                return fail(QCoreApplication::translate("Journal", "it does not begin as a journal entry"));
            // Sets the length of the records that follow: a rename has 11 fields under kFirstLine
            // and 10 under either older line.
            m_identityFields = line == kFirstLine ? kIdentityFields : kIdentityFieldsBefore;
            return true;
        }
        if (m_entry.ending)
            return fail(QCoreApplication::translate("Journal", "line %1 comes after the entry's end").arg(number));
        if (number == 2)
            return begin(fields);
        if (fields.is("rename", 3 + m_identityFields))
            return rename(fields);
        // The rename written down last was not made: refused, as its new
        // name was taken, or failed.
        if (fields.is("unmade", 1) && !m_entry.renames.empty()) {
            // m_lastIdentity stays, as JournalWriter::unmade leaves its own alone too: kSame in
            // the next record still refers to the rename taken back here.
            m_entry.renames.pop_back();
            return true;
        }
        if (fields.is("reserving", 1) && !m_entry.renames.empty()) {
            m_entry.renames.back().reserving = true;
            return true;
        }
        if (fields.is("reserved", 1 + m_identityFields) && !m_entry.renames.empty()) {
            const std::optional<FileIdentity> reservation = identityIn(fields, 1, m_identityFields, m_lastIdentity);
            if (!reservation)
                return notARecord();
            // The reservation is now the identity read last, as in JournalWriter::reserved.
            // Otherwise kSame in the next rename would take its values from the wrong file.
            m_entry.renames.back().reservation = m_lastIdentity = reservation;
            return true;
        }
        // A line of another kind, with a wrong number of fields, or that needs a rename before it
        // and has none, also ends here and is refused as no ending.
        return end(fields);
    }

    // Leaves m_entry moved from, so it is called once, after the last line.
    JournalEntry take() { return std::move(m_entry); }
    const QString &why() const { return m_why; }

private:
    bool begin(const Fields &fields)
    {
        if (!fields.is("begin", 6))
            return notARecord();
        const std::optional<qint64> time = numberIn<qint64>(fields[1]);
        const std::optional<QByteArray> mode = unescaped(fields[2]);
        const std::optional<QByteArray> folder = unescaped(fields[3]);
        const std::optional<QByteArray> prefix = unescaped(fields[4]);
        const std::optional<qint64> undoes = numberIn<qint64>(fields[5]);
        // numberIn lets a minus sign through, so a negative undoes is refused here; a negative
        // time is not.
        if (!time || !mode || !folder || !prefix || !undoes || *undoes < 0 || !isMode(decodeName(*mode)))
            return notARecord();
        if (!isFolderPath(*folder))
            return fail(QCoreApplication::translate("Journal", "line %1 gives no full path of a folder").arg(m_number));
        m_entry.header = {*time, decodeName(*mode), decodeName(*folder), decodeName(*prefix), *undoes};
        return true;
    }

    bool rename(const Fields &fields)
    {
        const std::optional<QByteArray> oldName = unescaped(fields[1]);
        const std::optional<QByteArray> newName = unescaped(fields[2]);
        const std::optional<FileIdentity> identity = identityIn(fields, 3, m_identityFields, m_lastIdentity);
        if (!oldName || !newName || !identity)
            return notARecord();
        // Checked once unescaped, so that "%2F" is judged as the "/" it stands for.
        if (!isBareName(*oldName) || !isBareName(*newName))
            return fail(QCoreApplication::translate("Journal", "line %1 names something other than a file of its folder")
                            .arg(m_number));
        // This identity counts as the last one even when its record replaces the one before,
        // below.
        m_lastIdentity = identity;
        RenameRecord record{decodeName(*oldName), decodeName(*newName), *identity, false, std::nullopt};
        // In entries written before a rename not made was written down as
        // such, the same file comes again when its rename to the name before
        // was refused, the name being taken, and the next free name is tried.
        if (!m_entry.renames.empty() && m_entry.renames.back().oldName == record.oldName)
            m_entry.renames.back() = std::move(record);
        else
            m_entry.renames.push_back(std::move(record));
        return true;
    }

    bool end(const Fields &fields)
    {
        if (fields.is("end", 2) && fields[1] == endingWord(Ending::Kind::Done)) {
            m_entry.ending = Ending{};
            return true;
        }
        if (fields.is("end", 2) && fields[1] == endingWord(Ending::Kind::Stopped)) {
            m_entry.ending = Ending{Ending::Kind::Stopped, {}};
            return true;
        }
        // Only a failed ending has a third field, the text of the failure, which may be empty.
        const std::optional<QByteArray> failure = fields.is("end", 3) && fields[1] == endingWord(Ending::Kind::Failed)
            ? unescaped(fields[2])
            : std::nullopt;
        if (!failure)
            return notARecord();
        m_entry.ending = Ending{Ending::Kind::Failed, decodeName(*failure)};
        return true;
    }

    bool notARecord()
    {
        return fail(QCoreApplication::translate("Journal", "line %1 is not a record this program writes").arg(m_number));
    }

    // Gives false, so a caller can set the reason and refuse the line in one statement.
    bool fail(QString why)
    {
        m_why = std::move(why);
        return false;
    }

    JournalEntry m_entry;
    std::optional<FileIdentity> m_lastIdentity; // the identity read last
    qsizetype m_identityFields = kIdentityFields;
    qsizetype m_number = 0;
    QString m_why;
};

// Tells whether what the file holds may be the beginning of an entry's first
// record, which is written at once: the first line, then the begin record.
bool beginsAsAnEntry(QByteArrayView content)
{
    for (const QByteArray &first : {kFirstLine, kFirstLineBeforeGenerations, kFirstLineBefore}) {
        const QByteArray line = first + '\n';
        // The second test is for content shorter than the first line, an empty file included:
        // "zol-jour" passes, "zol-journal 4" does not.
        if (content.startsWith(line) || line.startsWith(content))
            return true;
    }
    return false;
}

} // namespace

std::optional<JournalEntry> parseEntry(QByteArrayView content)
{
    // entryContent appends the whole block in which it met the NUL, so zeros may still follow the
    // records here.
    if (const qsizetype zero = content.indexOf('\0'); zero >= 0)
        content.truncate(zero);
    const qsizetype firstBreak = content.indexOf('\n');
    // The first line and the begin record each end in a line break. With fewer than two, the entry
    // was either cut short at its start, which gives none, or is something else, which is
    // reported.
    if (firstBreak < 0 || content.indexOf('\n', firstBreak + 1) < 0) {
        if (beginsAsAnEntry(content))
            return std::nullopt;
        JournalEntry unreadable;
        unreadable.unreadable = QCoreApplication::translate("Journal", "it does not begin as a journal entry");
        return unreadable;
    }
    // What follows the last line break is a record cut short.
    content.truncate(content.lastIndexOf('\n') + 1);
    EntryReader reader;
    qsizetype number = 0;
    for (qsizetype start = 0; start < content.size();) {
        // A break is always found, as the content now ends just past its last one.
        const qsizetype end = content.indexOf('\n', start);
        if (!reader.read(content.sliced(start, end - start), ++number)) {
            JournalEntry unreadable;
            unreadable.unreadable = reader.why();
            return unreadable;
        }
        start = end + 1;
    }
    // An entry without an end record, as a crash leaves it, comes through here too, with its
    // ending unset.
    return reader.take();
}

namespace {

const QByteArray kMarkLine = "zol-unrecorded 1";

} // namespace

QByteArray markText(const UnrecordedMark &mark)
{
    const QByteArray mode = encodePath(mark.mode);
    const QByteArray folder = encodePath(mark.folder);
    const QByteArray why = encodePath(mark.why);
    // RecordText does not check for room, so this must be the most the text can take: a mode of 3
    // bytes counts as 10, one blank and three bytes for each. The 8 covers "\nmark" and the last
    // line break.
    QByteArray text(kMarkLine.size() + 8 + 2 * RecordText::kNumberRoom + RecordText::room(mode.size())
                        + RecordText::room(folder.size()) + RecordText::room(why.size()),
                    '\0');
    RecordText record(text.data());
    record.word(kMarkLine);
    record.word("\nmark");
    record.number(mark.time);
    record.bytes(mode);
    record.bytes(folder);
    record.number(mark.after);
    record.bytes(why);
    // end() adds the closing line break and gives the place past it, so what is cut off is the
    // room not used.
    text.truncate(record.end() - text.data());
    return text;
}

std::optional<UnrecordedMark> parseMark(QByteArrayView content)
{
    const QByteArray first = kMarkLine + '\n';
    if (!content.startsWith(first) || !content.endsWith('\n'))
        return std::nullopt;
    const QByteArrayView line = content.sliced(first.size(), content.size() - first.size() - 1);
    if (line.contains('\n'))
        return std::nullopt;
    const Fields fields(line);
    if (!fields.is("mark", 6))
        return std::nullopt;
    const std::optional<qint64> time = numberIn<qint64>(fields[1]);
    const std::optional<QByteArray> mode = unescaped(fields[2]);
    const std::optional<QByteArray> folder = unescaped(fields[3]);
    const std::optional<qint64> after = numberIn<qint64>(fields[4]);
    const std::optional<QByteArray> why = unescaped(fields[5]);
    if (!time || !mode || !folder || !after || *after < 0 || !why || !isMode(decodeName(*mode)))
        return std::nullopt;
    if (!isFolderPath(*folder))
        return std::nullopt;
    // The struct has why before after, while the record has them the other way round.
    return UnrecordedMark{*time, decodeName(*mode), decodeName(*folder), decodeName(*why), *after};
}

} // namespace zol::fs::records
