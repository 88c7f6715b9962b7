// Feeds arbitrary bytes to the reader of the journal's entries, and to that
// of the mark of a renaming not written down, as anything may lie in the
// journal's folder: none may crash, hang or read beyond them. What they give
// back holds only what an undo may act on (names of single files of the
// entry's folder, a full path of that folder, a mode it knows), and an entry
// or a mark written again as the program writes it reads back the same.
#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_records.h"
#include "names/encoding.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

#include <sys/stat.h>

namespace {

using zol::fs::FileIdentity;
using zol::fs::JournalEntry;
using zol::fs::RenameRecord;
using zol::fs::records::RecordText;

bool isBareName(const QString &name)
{
    const QByteArray bytes = zol::encodePath(name);
    return !bytes.isEmpty() && bytes != "." && bytes != ".." && !bytes.contains('/') && !bytes.contains('\0');
}

bool isIdentity(const FileIdentity &identity)
{
    return identity.size >= 0 && (identity.type & ~quint32(S_IFMT)) == 0;
}

auto fieldsOf(const FileIdentity &identity)
{
    return std::tuple(identity.inodesKept, identity.device, identity.inode, identity.type, identity.size,
                      identity.modified, identity.born, identity.generation);
}

bool sameRecords(const RenameRecord &a, const RenameRecord &b)
{
    const auto reservation = [](const RenameRecord &r) {
        return r.reservation ? std::optional(fieldsOf(*r.reservation)) : std::nullopt;
    };
    return a.oldName == b.oldName && a.newName == b.newName && fieldsOf(a.identity) == fieldsOf(b.identity)
        && a.reserving == b.reserving && reservation(a) == reservation(b);
}

// The entry in the program's own form, written with the writer's records.
QByteArray writtenAgain(const JournalEntry &entry)
{
    const auto room = [](const QString &text) { return RecordText::room(zol::encodePath(text).size()); };
    qsizetype size = 64 + 2 * RecordText::kNumberRoom + room(entry.header.mode) + room(entry.header.folder)
        + room(entry.header.prefix) + (entry.ending ? 16 + room(entry.ending->failure) : 0);
    for (const RenameRecord &record : entry.renames)
        size += 32 + room(record.oldName) + room(record.newName) + 2 * RecordText::kIdentityRoom;
    QByteArray buffer(size, '\0');
    char *at = buffer.data();
    const auto record = [&](auto fill) {
        RecordText text(at);
        fill(text);
        at = text.end();
    };
    record([&](RecordText &text) {
        text.word(zol::fs::records::kFirstLine);
        text.word("\nbegin");
        text.number(entry.header.time);
        text.bytes(zol::encodePath(entry.header.mode));
        text.bytes(zol::encodePath(entry.header.folder));
        text.bytes(zol::encodePath(entry.header.prefix));
        text.number(entry.header.undoes);
    });
    std::optional<FileIdentity> last;
    for (const RenameRecord &rename : entry.renames) {
        record([&](RecordText &text) {
            text.word("rename");
            text.bytes(zol::encodePath(rename.oldName));
            text.bytes(zol::encodePath(rename.newName));
            text.identity(rename.identity, last);
        });
        last = rename.identity;
        if (rename.reserving)
            record([](RecordText &text) { text.word("reserving"); });
        if (rename.reservation) {
            record([&](RecordText &text) {
                text.word("reserved");
                text.identity(*rename.reservation, last);
            });
            last = rename.reservation;
        }
    }
    if (entry.ending) {
        record([&](RecordText &text) {
            text.word("end ");
            text.word(zol::fs::records::endingWord(entry.ending->kind));
            if (entry.ending->kind == zol::fs::Ending::Kind::Failed)
                text.bytes(zol::encodePath(entry.ending->failure));
        });
    }
    FUZZ_CHECK(at <= buffer.data() + buffer.size());
    buffer.truncate(at - buffer.data());
    return buffer;
}

bool isMode(const QString &mode)
{
    using namespace zol::fs;
    return mode == kAdd || mode == kSubtract || mode == kChange || mode == kRename || mode == kUndo;
}

void checkMark(QByteArrayView content)
{
    const std::optional<zol::fs::UnrecordedMark> mark = zol::fs::records::parseMark(content);
    if (!mark)
        return;
    const QByteArray folder = zol::encodePath(mark->folder);
    FUZZ_CHECK(folder.startsWith('/') && folder.endsWith('/') && !folder.contains('\0'));
    FUZZ_CHECK(isMode(mark->mode) && mark->after >= 0);
    const std::optional<zol::fs::UnrecordedMark> again = zol::fs::records::parseMark(zol::fs::records::markText(*mark));
    FUZZ_CHECK(again && again->time == mark->time && again->mode == mark->mode && again->folder == mark->folder
               && again->why == mark->why && again->after == mark->after);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char *>(data), qsizetype(size));
    checkMark(content);
    const std::optional<JournalEntry> entry = zol::fs::records::parseEntry(content);
    if (!entry)
        return 0;
    if (!entry->unreadable.isEmpty()) {
        FUZZ_CHECK(entry->renames.empty() && !entry->ending);
        return 0;
    }
    const zol::fs::EntryHeader &header = entry->header;
    FUZZ_CHECK(isMode(header.mode));
    const QByteArray folder = zol::encodePath(header.folder);
    FUZZ_CHECK(folder.startsWith('/') && folder.endsWith('/') && !folder.contains('\0'));
    FUZZ_CHECK(header.undoes >= 0);
    // Each rename is one line of the input at the least, after its first two.
    FUZZ_CHECK(qsizetype(entry->renames.size()) + 2 <= content.count('\n'));
    for (const RenameRecord &record : entry->renames) {
        FUZZ_CHECK(isBareName(record.oldName) && isBareName(record.newName));
        FUZZ_CHECK(isIdentity(record.identity) && (!record.reservation || isIdentity(*record.reservation)));
    }

    const std::optional<JournalEntry> again = zol::fs::records::parseEntry(writtenAgain(*entry));
    FUZZ_CHECK(again && again->unreadable.isEmpty());
    FUZZ_CHECK(again->header.time == header.time && again->header.mode == header.mode
               && again->header.folder == header.folder && again->header.prefix == header.prefix
               && again->header.undoes == header.undoes);
    FUZZ_CHECK(again->renames.size() == entry->renames.size());
    for (std::size_t i = 0; i < entry->renames.size(); ++i)
        FUZZ_CHECK(sameRecords(again->renames[i], entry->renames[i]));
    FUZZ_CHECK(again->ending.has_value() == entry->ending.has_value());
    FUZZ_CHECK(!entry->ending
               || (again->ending->kind == entry->ending->kind && again->ending->failure == entry->ending->failure));
    return 0;
}
