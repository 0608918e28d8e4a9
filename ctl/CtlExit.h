#pragma once

// tarvikctl's exit statuses, as its manual page lists them.
namespace CtlExit {
inline constexpr int Success = 0;
inline constexpr int DeviceFailure = 1; // the port, the line or the tester failed
inline constexpr int Usage = 2;         // the command line is wrong, or no port is configured
inline constexpr int FileError = 3;     // a file could not be read or written, or is not valid
inline constexpr int SlaNotPassed = 4;
inline constexpr int Interrupted = 130; // Ctrl+C: 128 + SIGINT, as shells report it
} // namespace CtlExit
