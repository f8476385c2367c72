#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Enter gives the first answer, except with YesNoDefaultNo: that is for a question whose Yes cannot
// be undone.
enum class Buttons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// How the engines ask or tell the user something. Every call returns once the user has answered.
class Prompter {
public:
    virtual ~Prompter() = default;

    // `text` is ANSI.
    virtual Answer Ask(std::string_view text, Buttons buttons) = 0;

    // The location as typed, a host path; nullopt when the user gives up. `retyped` is the answer
    // to the last question, which held no data: it is offered again for correction, where an
    // empty one leaves the program to propose a location.
    virtual std::optional<std::string> AskDataLocation(std::string_view retyped) = 0;

    void Tell(std::string_view text) { Ask(text, Buttons::Ok); }

    // For a message that quotes what the code page may lack. The default shows that as '?'.
    virtual void TellUtf8(std::string_view text);
};

[[nodiscard]] Prompter& GetPrompter();

// `prompter` must stay alive until it is replaced. Null restores the initial one, which writes to
// standard error and declines every question.
void SetPrompter(Prompter* prompter);

}  // namespace vexo
