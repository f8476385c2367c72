/*
 * Gives each test a temporary current directory, default settings, and a prompter and clock under
 * its control, then puts the process back as it was.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "core/base/errors.h"
#include "core/base/settings.h"
#include "platform/file.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

void ThrowProgramEnded() {
    // Ready for the next fatal error of the same test.
    SetFatalExitHandler(ThrowProgramEnded);
    // The throw unwinds to the test, so the code after the fatal error does not run.
    throw ProgramEnded{};
}

// These are globals, which would otherwise carry over from one test to the next.
void ResetSettings() {
    g_textColor = kDefaultTextColor;
    g_backColor = kDefaultBackColor;
    g_searchHighlightColor = kDefaultSearchHighlightColor;
    g_drugHighlightColor = kDefaultDrugHighlightColor;
    g_fontSize = kDefaultFontSize;
    g_defaultStyle = MakeStyle(SF_ARIAL, kDefaultFontSize);
    g_userDir = "";
}

}  // namespace

Answer CRecordingPrompter::Ask(std::string_view text, Buttons buttons) {
    messages.emplace_back(text);
    // A plain message uses up no queued answer.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.empty())
        return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> CRecordingPrompter::AskDataLocation(std::string_view offered) {
    retyped.emplace_back(offered);
    if (locations.empty())
        return std::nullopt;
    std::string location = locations.front();
    locations.pop_front();
    return location;
}

// The previous directory is already stored here, as member initializers run before this body.
CSandbox::CSandbox() {
    std::string name = fs::temp_directory_path() / "vexo-test-XXXXXX";
    // Replaces the X's in name itself, so name is the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    m_directory = name;
    fs::current_path(m_directory);
    ResetSettings();
    SetPrompter(&m_prompter);
    SetClock(&m_clock);
    SetFatalExitHandler(ThrowProgramEnded);
}

CSandbox::~CSandbox() {
    // The handler, clock and prompter are unhooked while the members they point to still exist.
    SetFatalExitHandler({});
    SetClock(nullptr);
    SetPrompter(nullptr);
    std::error_code ignored;
    // Leaves the directory before it is removed. The error codes keep the destructor from
    // throwing.
    fs::current_path(m_previousDirectory, ignored);
    fs::remove_all(m_directory, ignored);
}

void CSandbox::WriteFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent path; the absolute path does.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string CSandbox::ReadFile(const fs::path& path) {
    // An unreadable file thus shows up as a mismatch in the test's comparison.
    return ReadWholeFile(path).value_or("(unreadable)");
}

}  // namespace vexo
