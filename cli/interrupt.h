#pragma once

/// From now on Ctrl+C (SIGINT), SIGTERM and SIGHUP, on Windows Ctrl+C and Ctrl+Break, no longer
/// end the program at once: they only set the flag that interruptRequested reads, so that an
/// open job can be cancelled cleanly. One implementation a system (interrupt_posix.cpp,
/// interrupt_windows.cpp).
void catchInterrupts();

/// True once one of those signals arrived after catchInterrupts.
bool interruptRequested();

/// The exit code of a program ended by Ctrl+C.
inline constexpr int kInterruptedExitCode = 130;
