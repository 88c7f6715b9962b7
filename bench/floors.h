#pragma once

// The least work each figure's task needs, done with the fewest system calls
// and every core the process may use: the figures of the window are timed
// against these.
#include <cstdint>
#include <string>
#include <vector>

namespace zol::bench {

// The cores this process may run on (its affinity, as taskset sets it).
int usableCores();

// A folder's listed files (regular, not hidden, writable by their owner), in
// the order the window shows them.
struct Listing {
    std::vector<char> bytes;       // every name, each ending in a NUL
    std::vector<uint32_t> starts;  // where each name begins, in order

    std::size_t size() const { return starts.size(); }
    const char *at(std::size_t i) const { return bytes.data() + starts[i]; }
};

// getdents64 over the folder open at dirFd, one fstatat per entry spread
// over usableCores() threads, then a sort by the case-folded name (an index
// sorted by the names' first eight folded bytes, then the rest).
Listing listFloor(int dirFd);

enum class FloorMode { Add, Change };

struct BatchFloorTimes {
    double totalMs = 0;   // the re-read before, the renames, the re-read after
    double renamesMs = 0; // within it, the renameat2 calls alone
};

// The batch in its least form over folder (ending in "/"): the listing floor,
// then for each file one statx of it as it is just before its rename and one
// renameat2(RENAME_NOREPLACE), both relative to the folder,
// where only a refusal is followed by a stat and the next numbered name, with
// preview an open, one read of 500 bytes and a close before each; then the
// listing floor again. Add puts prefix before the lowered name; Change names
// prefix, five digits, "." and the lowered extension.
BatchFloorTimes batchFloor(const std::string &folder, FloorMode mode, const std::string &prefix, bool preview);

} // namespace zol::bench
