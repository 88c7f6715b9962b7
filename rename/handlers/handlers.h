#pragma once

#include "platform/host.h"
#include "rename/handlers/state.h"

namespace zol {

// What every handler of the renaming works with: the window's controls, the
// state shared between events, and the host.
struct Handlers {
    Handlers(const Controls &controls, State &state, Host &host)
        : c(controls), s(state), host(host) {}

    const Controls &c;
    State &s;
    Host &host;
};

} // namespace zol
