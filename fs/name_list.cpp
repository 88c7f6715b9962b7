#include "fs/name_list.h"

#include "fs/name_order.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>
#include <cstring>

namespace zol::fs {

QString NameList::operator[](qsizetype i) const
{
    return decodeName(bytesAt(i), lengthAt(i));
}

void NameList::append(const char *bytes, qsizetype length, unsigned char kind)
{
    // Every start must leave the sort's mark clear: a folder whose names
    // take two gigabytes is refused rather than listed in a wrong order.
    if (m_bytes.size() >= kSortableBytes)
        throw Failure::fromErrno(EOVERFLOW);
    m_starts.push_back(quint32(m_bytes.size()));
    m_bytes.append(bytes, length);
    m_bytes.append('\0');
    m_bytes.append(char(kind));
}

void NameList::keepOnly(const std::vector<unsigned char> &kept)
{
    char *bytes = m_bytes.data();
    qsizetype end = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < m_starts.size(); ++i) {
        if (!kept[i])
            continue;
        // The name, its NUL and its kind.
        const qsizetype length = lengthAt(qsizetype(i)) + 2;
        std::memmove(bytes + end, bytes + m_starts[i], std::size_t(length));
        m_starts[count++] = quint32(end);
        end += length;
    }
    m_bytes.truncate(end);
    m_starts.resize(count);
}

void NameList::sort()
{
    sortByName(m_bytes.constData(), m_starts);
}

void sortNames(std::vector<QString> &names)
{
    NameList list;
    for (const QString &name : names) {
        const QByteArray bytes = encodePath(name);
        list.append(bytes.constData(), bytes.size());
    }
    list.sort();
    for (qsizetype i = 0; i < list.size(); ++i)
        names[std::size_t(i)] = list[i];
}

} // namespace zol::fs
