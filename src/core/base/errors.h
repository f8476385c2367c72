// The one channel through which failures reach the user, and the way out after a fatal one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vexo {

enum ErrorCode : int {
    ERR_FILE_NOT_FOUND = 1,
    ERR_NO_DATABASES = 2,
    ERR_TOO_MANY_SEARCH_WORDS = 3,  // not fatal
    ERR_TOO_MANY_DRUGS = 4,         // not fatal
    ERR_FILE_READ = 5,
    ERR_FILE_WRITE = 6,
    ERR_UNDETERMINED = 7,
    ERR_FILE_ERROR = 8,
    ERR_FILE_ACCESS = 9,
    ERR_FILE_TOO_MANY_OPEN = 10,
    ERR_FILE_OPEN = 11,
    ERR_OUT_OF_MEMORY = 12,
    ERR_MEMORY_ALLOCATION = 13,
    ERR_DATA_VERSION = 15,
    ERR_PICTURE_VERSION = 16,
    ERR_DATABASE_BUSY = 18,      // not fatal
    ERR_ASK_DATA_LOCATION = 19,  // asks for a drive letter until the path exists
};

constexpr std::size_t kMaxErrorMessage = 199;

// `path` is the file that the error is about, where its message names one.
[[nodiscard]] std::string GetErrorMessage(ErrorCode code, std::string_view path = {});

// Shows the code's message. Returns only for the codes that are not fatal.
void ReportErrorCode(ErrorCode code, std::string_view path = {});

// Ends the program with exit code 1, after showing `message` if there is one and running the
// handler. A failure during either ends the program without a second message.
[[noreturn]] void FatalExit(std::string_view message = {});

// What must be saved before the process ends; no destructor runs after it. A test throws from here.
void SetFatalExitHandler(std::function<void()> handler);

// True from the moment FatalExit is entered: whatever failed must not be run again by the timers
// and repaints that the message lets through.
[[nodiscard]] bool IsFatalExitPending();

// The handler for failed allocations.
void OnOutOfMemory();

}  // namespace vexo
