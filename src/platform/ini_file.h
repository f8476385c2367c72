// Ini files. Section and key names match in any case. Every call goes to the file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

struct IniSetting {
    std::string_view key;
    std::string value;
};

// The value without surrounding blanks or quotes; nullopt when the file or the key is missing.
[[nodiscard]] std::optional<std::string> ReadIniString(std::string_view path,
                                                       std::string_view section,
                                                       std::string_view key);

// Keeps every other line of the file. A file that exists but cannot be read is left alone.
[[nodiscard]] bool WriteIniStrings(std::string_view path, std::string_view section,
                                   std::span<const IniSetting> settings);

}  // namespace vexo
