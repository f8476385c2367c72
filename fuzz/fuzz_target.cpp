/*
 * Runs a fuzz target on one input inside a fresh sandbox and clears the program's global state
 * afterwards. It also has the tools that targets share: packing several files into one input and
 * unpacking them again, and turning bytes into choices. PackFiles and UnpackFiles must agree on
 * the marker and on the order of the names.
 */
#include "fuzz/fuzz_target.h"

#include <random>
#include <stdexcept>

#include "core/db/database.h"
#include "core/notes/history.h"
#include "core/notes/user_lists.h"
#include "core/search/search_state.h"
#include "platform/path.h"
#include "support/sandbox.h"

namespace vexo::fuzz {
namespace {

constexpr std::string_view kFileMarker = "<file>";

// One input must not depend on those before it, or a find could not be replayed.
void ForgetInput() {
    DbShutdown();
    g_pSearchState = {};
    g_historyList.clear();
    g_bookmarkList.clear();
}

std::string_view TakePart(std::string_view& input) {
    const std::string_view part = input.substr(0, input.find(kFileMarker));
    input.remove_prefix(part.size());
    return part;
}

}  // namespace

void Run(const FuzzTarget& target, std::string_view input) {
    // Outlives ForgetInput, so the database is shut down while the sandbox still stands.
    const CSandbox sandbox;
    try {
        target.run(input);
    } catch (const ProgramEnded&) {
        // The user has been told.
    }
    ForgetInput();
}

Inputs MakeSeeds(const FuzzTarget& target) {
    const CSandbox sandbox;
    Inputs seeds = target.makeSeeds();
    ForgetInput();
    return seeds;
}

void Require(bool kept, const char* promise) {
    if (!kept)
        throw std::logic_error(std::string("broken promise: ") + promise);
}

std::string GetSamplePath(std::string_view name) {
    return JoinPath(VEXO_SAMPLE_DIR "/data", name);
}

std::string PackFiles(std::string script, FileNames names) {
    for (const std::string_view name : names)
        script.append(kFileMarker).append(CSandbox::ReadFile(name));
    return script;
}

std::string_view UnpackFiles(std::string_view input, FileNames names) {
    const std::string_view script = TakePart(input);
    // What TakePart leaves is either empty or starts with a marker, so the marker can be cut off
    // unchecked.
    for (auto name = names.begin(); name != names.end() && !input.empty(); ++name) {
        input.remove_prefix(kFileMarker.size());
        CSandbox::WriteFile(*name, TakePart(input));
    }
    return script;
}

std::string CScript::Make(unsigned variant, std::size_t length) {
    // Seeded with the variant, so the same variant and length give the same bytes.
    std::mt19937 random(variant);
    std::string bytes(length, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

int CScript::Choose(std::size_t count) {
    if (IsOver())
        return 0;
    // Read as unsigned, so the remainder is not negative: byte 200 with six choices gives 2. The
    // byte is used up even when there is nothing to choose from, which lets Play come to an end.
    const auto byte = static_cast<unsigned char>(m_bytes.front());
    m_bytes.remove_prefix(1);
    return count == 0 ? 0 : static_cast<int>(byte % count);
}

}  // namespace vexo::fuzz
