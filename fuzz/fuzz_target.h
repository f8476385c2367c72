// A fuzz target hands any bytes to the readers of one kind of file and uses what they make of them.
// A message, an empty result and a fatal exit are all sound answers; a crash, a hang, a huge
// allocation and a broken promise are not.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::fuzz {

using Inputs = std::vector<std::string>;

// Both functions expect a sandbox: call them through Run and MakeSeeds.
struct FuzzTarget {
    std::string_view name;
    void (*run)(std::string_view input);
    // Sound inputs, for the fuzzer to damage.
    Inputs (*makeSeeds)();
};

extern const FuzzTarget kBitmapTarget;
extern const FuzzTarget kDecompressorTarget;
extern const FuzzTarget kIndexTarget;
extern const FuzzTarget kInteractionsTarget;
extern const FuzzTarget kTableTarget;
extern const FuzzTarget kTextTarget;
extern const FuzzTarget kUserFilesTarget;
extern const FuzzTarget kVolumeTarget;

inline constexpr std::array kTargets = {&kBitmapTarget,       &kDecompressorTarget, &kIndexTarget,
                                        &kInteractionsTarget, &kTableTarget,        &kTextTarget,
                                        &kUserFilesTarget,    &kVolumeTarget};

void Run(const FuzzTarget& target, std::string_view input);
[[nodiscard]] Inputs MakeSeeds(const FuzzTarget& target);

// Throws std::logic_error when the promise is broken.
void Require(bool kept, const char* promise);

// For results that only have to be arrived at.
template <typename... Results>
void Use(const Results&... /*results*/) {}

// The path of a file of the sample data set; of its directory, for no name.
[[nodiscard]] std::string GetSamplePath(std::string_view name = {});

// An input can hold several files: a script comes first, and a marker stands before each file.
using FileNames = std::span<const std::string_view>;

[[nodiscard]] std::string PackFiles(std::string script, FileNames names);
// Writes as many of the files as the input has, and returns the script.
std::string_view UnpackFiles(std::string_view input, FileNames names);

// The choices that a target makes, a byte for each. Behind its end they are all 0.
class CScript {
public:
    // Longer ones would only make slow inputs.
    static constexpr std::size_t kMaxLength = 128;

    explicit CScript(std::string_view bytes) : m_bytes(bytes.substr(0, kMaxLength)) {}

    // A script for a seed. Each variant makes other choices; where those open files, a short one
    // keeps the fuzzer fast.
    [[nodiscard]] static std::string Make(unsigned variant, std::size_t length = kMaxLength);

    [[nodiscard]] bool IsOver() const { return m_bytes.empty(); }

    // Below `count`, and below 256; 0 when there is nothing to choose from.
    int Choose(std::size_t count);

    template <typename Enum>
    Enum ChooseUpTo(Enum last) {
        return static_cast<Enum>(Choose(static_cast<std::size_t>(last) + 1));
    }

    // Calls one of the actions after another, until the script is over.
    template <typename... Actions>
    void Play(const Actions&... actions) {
        while (!IsOver()) {
            int choice = Choose(sizeof...(actions));
            ((choice-- == 0 ? static_cast<void>(actions()) : void()), ...);
        }
    }

private:
    std::string_view m_bytes;
};

}  // namespace vexo::fuzz
