#pragma once

#include "platform/prompter.h"

namespace vexo {

// Asks and tells through modal windows. Escape and the close box answer Cancel, or No where there
// is no Cancel.
class CQtPrompter final : public Prompter {
public:
    Answer Ask(std::string_view text, Buttons buttons) override;
    std::optional<std::string> AskDataLocation(std::string_view retyped) override;
    void TellUtf8(std::string_view text) override;
};

}  // namespace vexo
