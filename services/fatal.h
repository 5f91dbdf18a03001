#pragma once

#include <cstddef>
#include <string_view>

#include "services/gbk_text.h"

// The fatal-error stop: the message is shown, then the process ends at once
// with exit code -1; the end routine never runs.
//
// The services cannot show a box themselves, since they know no windows: the
// window layer installs the one that does when it starts. Until then, and
// whenever showing fails for want of memory, the message goes to the
// standard error stream.
using FatalMessageShower = void (*)(TextView message);
void InstallFatalMessageShower(FatalMessageShower shower);

[[noreturn]] void StopWithRuntimeError(TextView message);

// The stop's exit code -1 as the parent process reads it: POSIX keeps only
// its low eight bits, Windows the whole 32-bit code.
#ifdef _WIN32
inline constexpr int fatalExitCodeSeen = -1;
#else
inline constexpr int fatalExitCodeSeen = 255;
#endif

// The stop for memory that cannot be had: "分配 N 字节内存失败!" with the
// number of bytes asked for. It takes no memory of its own.
[[noreturn]] void StopForMemory(std::size_t bytes);
