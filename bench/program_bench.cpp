// vexo-program-bench DATA_DIR
//
// The whole program's speed and size, on a data set with statements.txt such as vexo-disc-set
// writes. It needs a display, and works in a temporary directory.

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "core/base/settings.h"
#include "core/search/hit_titles.h"
#include "core/search/search_query.h"
#include "first_paint.h"
#include "ui/app/main_frame.h"
#include "ui/app/vexo_app.h"
#include "ui/browse/browse.h"
#include "ui/toolkit/style.h"

namespace vexo::bench {
namespace {

// Stands in the place of DATA_DIR when MeasureStart runs this program as its own child.
constexpr const char* kStartOnly = "--start-only";
// An odd number, so that the median is a real measurement: the one at index 10 of 21.
constexpr int kStarts = 21;
constexpr std::size_t kDocuments = 100;

template <typename Action>
double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Takes its own copy of the times to sort. There must be at least one, or there is neither a
// median nor a worst.
void Report(std::string_view what, std::vector<double> times) {
    std::ranges::sort(times);
    std::cout << what << ": median " << times[times.size() / 2] << " ms, worst " << times.back()
              << " ms\n";
}

// The two programs take turns, so that a change in the machine's load falls on both. The times
// include creating the process and its exit. A child that leaves its event loop without painting
// exits with failure, and that stops the benchmark.
void MeasureStart() {
    const auto run = [](const QString& program) {
        return Milliseconds([&] {
            if (QProcess::execute(program, {kStartOnly}) != EXIT_SUCCESS)
                throw std::runtime_error("cannot run " + program.toStdString());
        });
    };
    std::vector<double> empty;
    std::vector<double> whole;
    for (int i = 0; i < kStarts; ++i) {
        empty.push_back(run(QApplication::applicationDirPath() + "/vexo-empty-window"));
        whole.push_back(run(QApplication::applicationFilePath()));
    }
    Report("start of an empty window", empty);
    Report("start of VEXO", whole);
}

// Leaves its hits in g_pSearchState, where MeasureHits picks them up. The search itself is not
// timed, only the fetching of titles.
void MeasureSearch(const std::string& record) {
    const RecentStatement recent = ParseRecentStatement(record);
    const TokenizedStatement statement = Tokenize(recent.statement, recent.area);
    g_pSearchState.m_pHits = CSearchQuery().Run(statement.tokenTexts, recent.GetParameters()).hits;
    g_pSearchState.m_pHighlightWords = statement.words;
    // With fewer hits the loop below could not reach its count, and MeasureHits could not take its
    // first 100.
    if (g_pSearchState.m_pHits.size() < kDocuments)
        throw std::runtime_error("the first statement finds too few documents");
    const double time = Milliseconds([] {
        while (g_pSearchState.m_pTitles.size() < kDocuments)
            FetchNextTitle(g_pSearchState);
    });
    std::cout << "first 100 result titles: " << time << " ms\n";
}

// Until it is painted.
double MeasureOpening(CBrowser& browser, const Location& location) {
    // GoToHit alone may leave the painting queued; processing the events brings it into the
    // measured time.
    return Milliseconds([&] {
        browser.GoToHit(location);
        QApplication::processEvents();
    });
}

void MeasureHits(CBrowser& browser) {
    std::vector<double> times;
    for (const SearchHit& hit : std::span(g_pSearchState.m_pHits).first(kDocuments))
        times.push_back(MeasureOpening(browser, {hit.volume, hit.item}));
    Report("opening a hit", times);
}

void MeasureDocuments(CBrowser& browser) {
    // A fixed seed, so that runs on the same data open the same items.
    std::mt19937 random(1);
    std::vector<double> times;
    for (const auto& volume : GetVolumes()) {
        for (std::size_t i = 0; i < kDocuments; ++i) {
            const auto item = static_cast<ItemNumber>(random() % volume->GetRecordCount());
            // Items that are not documents are skipped and not replaced, so a volume can add fewer
            // than 100 times.
            if (volume->IsDocument(item))
                times.push_back(MeasureOpening(browser, {volume->GetNumber(), item}));
        }
    }
    Report("opening any document", times);
}

void ReportResidentSize() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Linux gives the value in kB; stod skips the blanks before the number and stops at the
        // unit. 2048 kB is reported as 2.
        if (line.starts_with("VmRSS:"))
            std::cout << "resident: " << std::stod(line.substr(line.find(':') + 1)) / 1024
                      << " MiB\n";
    }
}

void MeasureIdling() {
    constexpr std::chrono::seconds kIdle{5};
    QEventLoop loop;
    QTimer::singleShot(kIdle, &loop, &QEventLoop::quit);
    // std::clock counts the processor time of the process, not the time it waits. 0.05 seconds of
    // work in the 5 seconds is 1 %.
    const std::clock_t start = std::clock();
    loop.exec();
    const double busy = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::cout << "idle: " << 100 * busy / kIdle.count() << " % of a core\n";
}

CMainFrame& Start(CVexoApp& app) {
    if (!app.InitInstance())
        throw std::runtime_error("cannot start");
    return *app.GetMainFrame();
}

void MeasureAll(const std::filesystem::path& data) {
    std::string statement;
    std::getline(std::ifstream(data / "statements.txt"), statement);
    const QTemporaryDir home;
    // Must come before the two settings are written, so that relative paths lead into the
    // temporary directory. The children that MeasureStart runs inherit it as well.
    QDir::setCurrent(home.path());
    WriteDataLocation(data);
    WritePreferences({{kSkipTitlesKey, "TRUE"}});
    MeasureStart();

    // Built only after the starts have been timed, so that this instance does not run beside them.
    // The order below matters too: hits need the search, and the resident size is taken before the
    // random documents are opened.
    CVexoApp app;
    CBrowser& browser = Start(app).GetView().GetBrowser();
    MeasureIdling();
    MeasureSearch(statement);
    MeasureHits(browser);
    ReportResidentSize();
    MeasureDocuments(browser);
}

}  // namespace
}  // namespace vexo::bench

int main(int argc, char* argv[]) try {
    using namespace vexo;
    // Comes before the arguments are counted, because it takes Qt's own options out of them.
    const QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: vexo-program-bench DATA_DIR\n";
        return EXIT_FAILURE;
    }
    ApplyApplicationStyle();
    if (std::string_view(argv[1]) == bench::kStartOnly) {
        CVexoApp app;
        // Does not return, so a child never gets to the measurements.
        bench::ExitOncePainted(bench::Start(app));
    }
    std::cout.precision(3);
    // Made absolute because MeasureAll changes the current directory, after which a relative path
    // would lead elsewhere.
    bench::MeasureAll(std::filesystem::absolute(argv[1]));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vexo-program-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
