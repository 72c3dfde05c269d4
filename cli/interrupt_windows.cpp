#include "cli/interrupt.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<bool> interrupted{false};

// Runs on a thread Windows starts for the event. Closing the console ends the process as soon
// as the handler returns, so only Ctrl+C and Ctrl+Break are taken.
BOOL WINAPI noteInterrupt(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    interrupted = true;
    return TRUE;
}

}  // namespace

void catchInterrupts() {
    SetConsoleCtrlHandler(noteInterrupt, TRUE);
}

bool interruptRequested() {
    return interrupted;
}
