// Steps through document text one character or code at a time.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/base/text_codes.h"

namespace vexo {

struct TextToken {
    enum class Kind { Character, Literal, Style, Keep, Section, End };

    Kind kind = Kind::End;
    char value = 0;        // the character, the style code or the count of lines to keep
    std::size_t next = 0;  // where the next token starts: behind the target, for a link

    [[nodiscard]] bool FillsColumn() const {
        return kind == Kind::Character || kind == Kind::Literal;
    }
    [[nodiscard]] bool IsStyle(char code) const { return kind == Kind::Style && value == code; }
};

// Line breaks and picture codes, which only the layout knows, come as characters.
[[nodiscard]] TextToken ReadToken(std::string_view text, std::size_t at);

// The style behind the token. Only a printer follows height codes.
[[nodiscard]] StyleWord ApplyToken(const TextToken& token, StyleWord style, bool printing);

}  // namespace vexo
