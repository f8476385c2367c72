// The words of a document text, as the index sees them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "mkdata/model.h"

namespace vexo::mkdata {

struct TextWord {
    std::string text;    // in lower case
    std::size_t at = 0;  // its first byte
    bool startsSentence = false;
    bool startsParagraph = false;
};

// Numbers, link targets and symbol runs hold no words, and any code ends a word. A line break
// starts a paragraph; a full stop, question mark or exclamation mark before a blank ends a
// sentence.
[[nodiscard]] std::vector<TextWord> FindWords(std::string_view text);

// The text with a TC_SECTION before each word that is no stop word, unless it has one already.
[[nodiscard]] std::string MarkWords(std::string_view text, const StopWords& stopWords);

}  // namespace vexo::mkdata
