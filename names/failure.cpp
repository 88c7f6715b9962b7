/*
 * Turns errno values into Failure objects whose text is in the user's language where a translation
 * is at hand. A constant table pairs each known error with its English text, and that text doubles
 * as the lookup key for Qt's translators. fromErrno() searches the table first and falls back on
 * the C library's own wording for a number that has no row. translatedErrorNumbers() reads the
 * same table, so the numbers it reports are the ones fromErrno() looks up through Qt. The table is
 * never written to, so the two functions need no order of calls between them.
 */
#include "names/failure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace zol {

namespace {

// One row of the table below. Rows are filled by position, number first and then text, so the two
// fields must keep this order.
struct SystemText {
    // The key fromErrno() compares for equality. On Linux EAGAIN and EWOULDBLOCK are one number,
    // as are EOPNOTSUPP and ENOTSUP, so a single row answers for both names.
    int errorNumber;
    // Still English here: QT_TRANSLATE_NOOP only marks the literal for Qt's extraction tools and
    // yields it unchanged. It is also the key into the translations, so a reworded literal no
    // longer finds the entry made for the old wording. It points at a string literal, so nothing
    // has to free it.
    const char *text;
};

// The errors a program that renames files can meet on local disks, sticks,
// FUSE volumes and network shares, each in the C library's own English, so
// that a user reads the system's text in the program's language even where
// the C library has no locale of it.
constexpr SystemText kSystemTexts[] = {
    {EPERM, QT_TRANSLATE_NOOP("SystemError", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemError", "No such file or directory")},
    {EINTR, QT_TRANSLATE_NOOP("SystemError", "Interrupted system call")},
    {EIO, QT_TRANSLATE_NOOP("SystemError", "Input/output error")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemError", "No such device or address")},
    {E2BIG, QT_TRANSLATE_NOOP("SystemError", "Argument list too long")},
    {EBADF, QT_TRANSLATE_NOOP("SystemError", "Bad file descriptor")},
    {EAGAIN, QT_TRANSLATE_NOOP("SystemError", "Resource temporarily unavailable")},
    {ENOMEM, QT_TRANSLATE_NOOP("SystemError", "Cannot allocate memory")},
    {EACCES, QT_TRANSLATE_NOOP("SystemError", "Permission denied")},
    {EFAULT, QT_TRANSLATE_NOOP("SystemError", "Bad address")},
    {ENOTBLK, QT_TRANSLATE_NOOP("SystemError", "Block device required")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemError", "Device or resource busy")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemError", "File exists")},
    {EXDEV, QT_TRANSLATE_NOOP("SystemError", "Invalid cross-device link")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemError", "No such device")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemError", "Is a directory")},
    {EINVAL, QT_TRANSLATE_NOOP("SystemError", "Invalid argument")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemError", "Too many open files in system")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemError", "Too many open files")},
    {ENOTTY, QT_TRANSLATE_NOOP("SystemError", "Inappropriate ioctl for device")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SystemError", "Text file busy")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemError", "File too large")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "No space left on device")},
    {ESPIPE, QT_TRANSLATE_NOOP("SystemError", "Illegal seek")},
    {EROFS, QT_TRANSLATE_NOOP("SystemError", "Read-only file system")},
    {EMLINK, QT_TRANSLATE_NOOP("SystemError", "Too many links")},
    {EPIPE, QT_TRANSLATE_NOOP("SystemError", "Broken pipe")},
    {ERANGE, QT_TRANSLATE_NOOP("SystemError", "Numerical result out of range")},
    {EDEADLK, QT_TRANSLATE_NOOP("SystemError", "Resource deadlock avoided")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "File name too long")},
    {ENOLCK, QT_TRANSLATE_NOOP("SystemError", "No locks available")},
    {ENOSYS, QT_TRANSLATE_NOOP("SystemError", "Function not implemented")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("SystemError", "Directory not empty")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links")},
    {ENODATA, QT_TRANSLATE_NOOP("SystemError", "No data available")},
    {ETIME, QT_TRANSLATE_NOOP("SystemError", "Timer expired")},
    {ENOLINK, QT_TRANSLATE_NOOP("SystemError", "Link has been severed")},
    {ECOMM, QT_TRANSLATE_NOOP("SystemError", "Communication error on send")},
    {EPROTO, QT_TRANSLATE_NOOP("SystemError", "Protocol error")},
    {EBADMSG, QT_TRANSLATE_NOOP("SystemError", "Bad message")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("SystemError", "Value too large for defined data type")},
    {EILSEQ, QT_TRANSLATE_NOOP("SystemError", "Invalid or incomplete multibyte or wide character")},
    {EREMOTE, QT_TRANSLATE_NOOP("SystemError", "Object is remote")},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("SystemError", "Operation not supported")},
    {ENETDOWN, QT_TRANSLATE_NOOP("SystemError", "Network is down")},
    {ENETUNREACH, QT_TRANSLATE_NOOP("SystemError", "Network is unreachable")},
    {ENETRESET, QT_TRANSLATE_NOOP("SystemError", "Network dropped connection on reset")},
    {ECONNABORTED, QT_TRANSLATE_NOOP("SystemError", "Software caused connection abort")},
    {ECONNRESET, QT_TRANSLATE_NOOP("SystemError", "Connection reset by peer")},
    {ENOBUFS, QT_TRANSLATE_NOOP("SystemError", "No buffer space available")},
    {ENOTCONN, QT_TRANSLATE_NOOP("SystemError", "Transport endpoint is not connected")},
    {ESHUTDOWN, QT_TRANSLATE_NOOP("SystemError", "Cannot send after transport endpoint shutdown")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("SystemError", "Connection timed out")},
    {ECONNREFUSED, QT_TRANSLATE_NOOP("SystemError", "Connection refused")},
    {EHOSTDOWN, QT_TRANSLATE_NOOP("SystemError", "Host is down")},
    {EHOSTUNREACH, QT_TRANSLATE_NOOP("SystemError", "No route to host")},
    {ESTALE, QT_TRANSLATE_NOOP("SystemError", "Stale file handle")},
    {EUCLEAN, QT_TRANSLATE_NOOP("SystemError", "Structure needs cleaning")},
    {EREMOTEIO, QT_TRANSLATE_NOOP("SystemError", "Remote I/O error")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded")},
    {ENOMEDIUM, QT_TRANSLATE_NOOP("SystemError", "No medium found")},
    {EMEDIUMTYPE, QT_TRANSLATE_NOOP("SystemError", "Wrong medium type")},
    {ECANCELED, QT_TRANSLATE_NOOP("SystemError", "Operation canceled")},
    {ENOKEY, QT_TRANSLATE_NOOP("SystemError", "Required key not available")},
    {EKEYEXPIRED, QT_TRANSLATE_NOOP("SystemError", "Key has expired")},
    {EKEYREVOKED, QT_TRANSLATE_NOOP("SystemError", "Key has been revoked")},
    {EKEYREJECTED, QT_TRANSLATE_NOOP("SystemError", "Key was rejected by service")},
    {EHWPOISON, QT_TRANSLATE_NOOP("SystemError", "Memory page has hardware error")},
};

} // namespace

// The number comes in by value, so a later call that overwrites errno does not matter once it has
// been passed. ENOENT, for example, matches the second row and gives the translation of "No such
// file or directory" with ENOENT kept as its errorNumber(). Zero has no row and takes the strerror
// path like any other unlisted number.
Failure Failure::fromErrno(int errorNumber)
{
    // The translation is looked up on each call, not stored in the table, so it follows whichever
    // translators are installed at that moment. Before any is installed, translate() hands back
    // the English text.
    for (const SystemText &known : kSystemTexts) {
        // The first matching row wins, so a second row for the same number would never be reached.
        // The context "SystemError" has to stay the same as in the table's QT_TRANSLATE_NOOP
        // marks, or the lookup finds nothing and the text stays English.
        if (known.errorNumber == errorNumber)
            return Failure(QCoreApplication::translate("SystemError", known.text), errorNumber);
    }
    // The program runs on one thread, so strerror's shared buffer is safe here,
    // and it speaks the user's language once the locale is set.
    return Failure(QString::fromLocal8Bit(std::strerror(errorNumber)), errorNumber);
}

// Built from the table itself instead of a second list, so a row added there appears here with no
// further change.
QList<int> Failure::translatedErrorNumbers()
{
    QList<int> numbers;
    // The numbers come out in the table's order, which is not sorted throughout: EDEADLK follows
    // ERANGE, but EILSEQ stands before EREMOTE.
    for (const SystemText &known : kSystemTexts)
        numbers << known.errorNumber;
    return numbers;
}

} // namespace zol
