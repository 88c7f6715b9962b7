#include "names/failure.h"

#include <cstring>

namespace zol {

Failure Failure::fromErrno(int errorNumber)
{
    // The program runs on one thread, so strerror's shared buffer is safe here,
    // and it speaks the user's language once the locale is set.
    return Failure(QString::fromLocal8Bit(std::strerror(errorNumber)), errorNumber);
}

} // namespace zol
