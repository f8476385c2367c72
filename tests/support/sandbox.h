#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/prompter.h"

namespace vexo {

// Thrown where the program would have ended.
struct ProgramEnded {};

// Records what the user is told and gives the answers queued for it; beyond them, Cancel.
struct CRecordingPrompter : Prompter {
    Answer Ask(std::string_view text, Buttons buttons) override;
    std::optional<std::string> AskDataLocation(std::string_view retyped) override;

    // The messages since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }

    std::vector<std::string> messages;
    std::deque<Answer> answers;
    std::deque<std::string> locations;
    // What each question about the location offered again.
    std::vector<std::string> retyped;
};

struct CSettableClock : Clock {
    std::chrono::milliseconds Now() const override { return now; }
    std::chrono::year_month_day Today() const override { return today; }

    std::chrono::milliseconds now{1000};
    std::chrono::year_month_day today = std::chrono::year(1998) / 6 / 15;
};

// While it lives, the program has an empty current directory of its own, default settings, a
// recording prompter and a clock that stands still. A fatal exit throws ProgramEnded.
class CSandbox {
public:
    CSandbox();
    CSandbox(const CSandbox&) = delete;
    CSandbox& operator=(const CSandbox&) = delete;
    ~CSandbox();

    // Creates the directories that the path needs.
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    static std::string ReadFile(const std::filesystem::path& path);

protected:
    CRecordingPrompter m_prompter;
    CSettableClock m_clock;
    std::filesystem::path m_directory;

private:
    std::filesystem::path m_previousDirectory = std::filesystem::current_path();
};

class CSandboxTest : public testing::Test, protected CSandbox {};

}  // namespace vexo
