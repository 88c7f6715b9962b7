// Prints the folder that holds this program, as fs/ reads it, in the
// system's bytes: a test copies it into an oddly named folder and runs it.
#include "fs/places.h"
#include "names/encoding.h"

#include <cstdio>

int main()
{
    const QByteArray folder = zol::encodePath(zol::fs::programFolder());
    std::fwrite(folder.constData(), 1, static_cast<std::size_t>(folder.size()), stdout);
    return 0;
}
