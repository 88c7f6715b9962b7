#pragma once

namespace zol::fs {

// A watch is told of the empty file that reserves a new name on a volume
// without hard links, so that it can be written down: before it is made, and
// once it is made, before the file is renamed over it, with the empty file
// open as reservationFd, so that what is written down is that very file.
// Neither call may throw.
class ReservationWatch {
public:
    virtual ~ReservationWatch() = default;
    virtual void reserving() = 0;
    virtual void reserved(int reservationFd) = 0;
};

} // namespace zol::fs
