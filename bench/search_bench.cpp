// vexo-search-bench DATA_DIR STATEMENTS_FILE
//
// Runs each line of the file, a recent-statement record, on the data set. Prints for each, with
// TABs between them: the record, the documents found, the median time in microseconds, the kept
// hits as volume:item:score, and the summary rows with blanks between them.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/base/settings.h"
#include "core/search/search_query.h"
#include "core/volume/catalog.h"
#include "platform/ascii.h"
#include "platform/file.h"

namespace vexo {
namespace {

constexpr std::size_t kRuns = 21;

void Measure(CSearchQuery& query, std::string_view record) {
    const RecentStatement recent = ParseRecentStatement(record);
    SearchResult result;
    std::vector<std::chrono::steady_clock::duration> times;
    while (times.size() < kRuns) {
        const auto start = std::chrono::steady_clock::now();
        result =
            query.Run(Tokenize(recent.statement, recent.area).tokenTexts, recent.GetParameters());
        times.push_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);

    std::cout << record << '\t' << result.documentsFound << '\t'
              << times[kRuns / 2] / std::chrono::microseconds(1) << '\t';
    for (const SearchHit& hit : result.hits)
        std::cout << (&hit == result.hits.data() ? "" : " ") << hit.volume << ':' << hit.item << ':'
                  << hit.score;
    std::cout << '\t';
    for (const std::string& row : result.rows)
        std::cout << (&row == result.rows.data() ? "" : " ") << row;
    std::cout << '\n';
}

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return EXIT_FAILURE;
}

int RunStatements(const std::string& directory, const std::string& statementsPath) {
    const std::optional<std::string> statements = ReadWholeFile(statementsPath);
    if (!statements)
        return Fail("cannot read " + statementsPath);

    // Data files are found in the current directory; without a user directory nothing is written.
    std::error_code error;
    std::filesystem::current_path(directory, error);
    g_userDir.reset();
    const CVolumeCatalog catalog;
    if (error || GetVolumes().empty())
        return Fail("no data set in " + directory);

    CSearchQuery query;
    for (const std::string_view line : Split(*statements, '\n')) {
        if (const std::string_view record = TrimBlanks(line); !record.empty())
            Measure(query, record);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vexo

int main(int argc, char* argv[]) {
    if (argc != 3)
        return vexo::Fail("usage: vexo-search-bench DATA_DIR STATEMENTS_FILE");
    return vexo::RunStatements(argv[1], argv[2]);
}
