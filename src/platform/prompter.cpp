/*
 * Keeps the one prompter that GetPrompter hands out, with a console version in place until
 * SetPrompter brings another.
 */
#include "platform/prompter.h"

#include <iostream>

#include "platform/code_page.h"

namespace vexo {
namespace {

class CConsolePrompter final : public Prompter {
public:
    Answer Ask(std::string_view text, Buttons buttons) override {
        std::cerr << AnsiToUtf8(text) << '\n';
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        // The answer comes without waiting for input. YesNoCancel and RetryCancel both give
        // Cancel.
        const bool yesNo = buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo;
        return yesNo ? Answer::No : Answer::Cancel;
    }

    std::optional<std::string> AskDataLocation(std::string_view /*retyped*/) override {
        Tell("Data files not found!");
        return std::nullopt;
    }
};

CConsolePrompter g_consolePrompter;
// Not null at any time, since SetPrompter swaps null for the console prompter; GetPrompter
// dereferences it unchecked.
Prompter* g_prompter = &g_consolePrompter;

}  // namespace

void Prompter::TellUtf8(std::string_view text) {
    Tell(PathToAnsi(text));
}

Prompter& GetPrompter() {
    return *g_prompter;
}

void SetPrompter(Prompter* prompter) {
    g_prompter = prompter ? prompter : &g_consolePrompter;
}

}  // namespace vexo
