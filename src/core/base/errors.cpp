/*
 * Turns error codes into messages for the prompter and ends the process after the fatal ones.
 * ReportErrorCode decides which codes return; the rest go to FatalExit, which shows the message,
 * runs the handler and exits. A shared stage records how far that has gone, so that a failure on
 * the way out goes on from there instead of starting over.
 */
#include "core/base/errors.h"

#include <cstdlib>
#include <utility>

#include "platform/ascii.h"
#include "platform/code_page.h"
#include "platform/path.h"
#include "platform/prompter.h"

namespace vexo {
namespace {

enum class ExitStage { Running, ShowingMessage, RunningHandler };

ExitStage g_exitStage = ExitStage::Running;
std::function<void()> g_fatalExitHandler;

std::string ComposeMessage(ErrorCode code, const std::string& text) {
    switch (code) {
        case ERR_FILE_NOT_FOUND: return "File not found: " + text;
        case ERR_NO_DATABASES: return "No databases are available";
        case ERR_TOO_MANY_SEARCH_WORDS:
            return "Too many search words were matched by your search statement. "
                   "Try narrowing your search.";
        case ERR_TOO_MANY_DRUGS:
            return "Too many drugs are in the interaction list. All interactions may not be found.";
        case ERR_FILE_READ: return "Error reading file " + text;
        case ERR_FILE_WRITE: return "Error writing file " + text;
        case ERR_FILE_ERROR:
        case ERR_FILE_ACCESS:
        case ERR_FILE_TOO_MANY_OPEN:
        case ERR_FILE_OPEN: return "File error: " + text;
        case ERR_OUT_OF_MEMORY: return "Out of memory";
        case ERR_MEMORY_ALLOCATION: return "Memory allocation error";
        case ERR_DATA_VERSION:
        case ERR_PICTURE_VERSION:
            return "The data you are using is compatible only with a later version of the program.";
        case ERR_DATABASE_BUSY: return "Error accessing database. The database may be busy.";
        default: return "Undetermined error" + text;
    }
}

// Only the first character of the answer is used, as the drive: with "d:\a" missing and "f:\b"
// typed, "F:\a" is tried next. An empty answer asks again with the same path, and cancelling ends
// the program without a message.
void AskForDriveUntilFound(std::string path) {
    std::string retyped;
    while (!ResolvePath(path)) {
        const std::optional<std::string> location = GetPrompter().AskDataLocation(retyped);
        if (!location)
            FatalExit();
        retyped = *location;
        if (!location->empty() && !path.empty())
            path.front() = ToUpper(location->front());
    }
}

}  // namespace

std::string GetErrorMessage(ErrorCode code, std::string_view path) {
    return ComposeMessage(code, PathToAnsi(path)).substr(0, kMaxErrorMessage);
}

void ReportErrorCode(ErrorCode code, std::string_view path) {
    switch (code) {
        case ERR_TOO_MANY_SEARCH_WORDS:
        case ERR_TOO_MANY_DRUGS:
        case ERR_DATABASE_BUSY: GetPrompter().Tell(GetErrorMessage(code)); break;
        case ERR_ASK_DATA_LOCATION: AskForDriveUntilFound(std::string(path)); break;
        default: FatalExit(GetErrorMessage(code, path));
    }
}

void FatalExit(std::string_view message) {
    if (g_exitStage == ExitStage::Running && !message.empty()) {
        g_exitStage = ExitStage::ShowingMessage;
        GetPrompter().Tell(message);
    }
    // The stage changes before the handler runs, so a FatalExit from inside the handler goes
    // straight to _Exit. One that comes while the message is showing skips the message but still
    // runs the handler.
    if (std::exchange(g_exitStage, ExitStage::RunningHandler) != ExitStage::RunningHandler &&
        g_fatalExitHandler)
        g_fatalExitHandler();
    // We may be deep inside a paint or a constructor, where destroying the statics would crash.
    std::_Exit(EXIT_FAILURE);
}

void SetFatalExitHandler(std::function<void()> handler) {
    g_fatalExitHandler = std::move(handler);
    // A handler that throws leaves the stage at RunningHandler; without this reset, the next fatal
    // error would show nothing and run no handler.
    g_exitStage = ExitStage::Running;
}

bool IsFatalExitPending() {
    return g_exitStage != ExitStage::Running;
}

void OnOutOfMemory() {
    ReportErrorCode(ERR_OUT_OF_MEMORY);
}

}  // namespace vexo
