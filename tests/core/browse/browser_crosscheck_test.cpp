// Walks the independent writer's drug volume, whose class and indication indexes list aliases of
// monographs, and compares each step with the leaves that its answers give.
#include <map>

#include "core/base/settings.h"
#include "core/browse/browser.h"
#include "core/notes/history.h"
#include "core/text/plain_text.h"
#include "platform/ascii.h"
#include "support/crosscheck.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

constexpr VolumeNumber kBooks = 17;
constexpr ItemNumber kDrovilAnalogues = 402;
constexpr ItemNumber kIndications = 328;
constexpr NodeType kHeadingType = NT_HEADING;

ItemNumber ToItem(const std::string& cell) {
    return ParseNumber<ItemNumber>(cell).value_or(kNoItem);
}

struct TocRow {
    ItemNumber parent;
    NodeType type;
    std::string title;
};

struct Leaves {
    ItemNumber next;
    ItemNumber previous;
};

class BrowserCrossCheck : public CSandboxTest, public BrowserHost {
protected:
    BrowserCrossCheck() {
        g_historyList.clear();
        CopyCrossCheckDir("books/data", m_directory / "disc");
        WriteDataLocation("disc");
        m_catalog.emplace();
        for (const auto& [where, cells] : ReadCrossCheckRows("books/toc.tsv")) {
            if (cells.at(0) == std::to_string(kBooks))
                m_toc[ToItem(cells[1])] = {ToItem(cells[2]),
                                           static_cast<NodeType>(ToItem(cells[4])), cells[6]};
        }
        for (const auto& [where, cells] : ReadCrossCheckRows("books/steps.tsv")) {
            if (cells.at(0) == std::to_string(kBooks))
                m_leaves[ToItem(cells[1])] = {ToItem(cells[4]), ToItem(cells[5])};
        }
    }

    void OnLevelShown(int firstRow, int selectedRow) override {
        m_browser.SelectEntry(firstRow + selectedRow, firstRow);
    }
    void OnDocumentShown(int /*section*/) override {}
    void OnVolumeOpened(CAnnotatedVolume& /*volume*/) override {}
    void OpenPicture(const CSaveList& /*figures*/, std::size_t /*index*/) override {}
    void ShowPictures(CAnnotatedVolume& /*volume*/, ItemNumber /*first*/) override {}
    void OnInteractions() override {}

    // As the reader does: the level of the heading, then its entry.
    void OpenFromLevel(ItemNumber heading, int index) {
        m_browser.GoToPosition(kBooks, heading);
        m_browser.OpenEntry(index);
    }

    [[nodiscard]] std::string PathRowTitle(int fromLast) const {
        return StripMarkup(m_browser.GetPathRow(m_browser.GetPathLength() - 1 - fromLast).title);
    }

    // Drovil analogues, and each indication of the indications index.
    [[nodiscard]] std::vector<ItemNumber> GetAliasLevels() const {
        std::vector<ItemNumber> levels{kDrovilAnalogues};
        for (const auto& [item, row] : m_toc) {
            if (row.parent == kIndications && row.type == kHeadingType)
                levels.push_back(item);
        }
        return levels;
    }

    std::optional<CVolumeCatalog> m_catalog;
    CBrowser m_browser{*this};
    std::map<ItemNumber, TocRow> m_toc;
    std::map<ItemNumber, Leaves> m_leaves;
};

TEST_F(BrowserCrossCheck, NextAndPreviousTitleFromAnAliasGiveTheLeavesOfItsIndex) {
    ASSERT_FALSE(m_toc.empty());
    int aliases = 0;
    for (const ItemNumber heading : GetAliasLevels()) {
        m_browser.GoToPosition(kBooks, heading);
        const int entries = m_browser.GetEntryCount();
        for (int index = 0; index < entries; ++index) {
            OpenFromLevel(heading, index);
            const ItemNumber alias = m_browser.GetCurrentPosition();
            if (m_toc.at(alias).type != NT_ALIAS)
                continue;
            ++aliases;
            ASSERT_EQ(PathRowTitle(1), m_toc.at(heading).title) << alias;

            for (const Direction direction : {Direction::Forward, Direction::Backward}) {
                const bool forward = direction == Direction::Forward;
                const ItemNumber want =
                    forward ? m_leaves.at(alias).next : m_leaves.at(alias).previous;
                OpenFromLevel(heading, index);
                m_browser.StepTitle(direction);
                const std::string step =
                    std::to_string(alias) + (forward ? " forward" : " backward");
                EXPECT_EQ(m_browser.GetCurrentPosition(), want) << step;
                // A sibling opens in the same level of the index.
                if (m_toc.at(want).parent == m_toc.at(alias).parent) {
                    EXPECT_EQ(PathRowTitle(1), m_toc.at(heading).title) << step;
                    EXPECT_EQ(PathRowTitle(0), m_toc.at(want).title) << step;
                }
            }
        }
    }
    EXPECT_EQ(aliases, 70);
}

TEST_F(BrowserCrossCheck, AnAliasIsNamedByItsOwnParents) {
    constexpr ItemNumber kBelzelune = 330;  // the first entry under Cardiac arrest
    const CAnnotatedVolume& volume = *FindVolume(kBooks);
    EXPECT_EQ(StripMarkup(volume.GetTitlePath(kBelzelune)), "Indications index: Belzelune");
    EXPECT_EQ(StripMarkup(volume.WriteQualifiedTitle(kBelzelune)), "Belzelune: Indications index");
    EXPECT_EQ(GetLocationTitle(volume, kBelzelune), "Indications index: Belzelune");

    OpenFromLevel(329, 0);
    ASSERT_EQ(m_browser.GetCurrentPosition(), kBelzelune);
    m_browser.StepTitle(Direction::Forward);
    EXPECT_EQ(m_browser.GetCurrentPosition(), kBelzelune + 1);
    EXPECT_EQ(g_historyList.at(0), "Indications index: Belzelune|11|14a|0");

    // Back returns into the index, where stepping goes on among the entry's siblings.
    m_browser.OnBack();
    EXPECT_EQ(m_browser.GetCurrentPosition(), kBelzelune);
    EXPECT_EQ(PathRowTitle(1), "Cardiac arrest");
    EXPECT_EQ(StripMarkup(m_browser.GetPathRow(2).title), "Indications index");
    m_browser.StepTitle(Direction::Forward);
    EXPECT_EQ(m_browser.GetCurrentPosition(), kBelzelune + 1);
    EXPECT_EQ(PathRowTitle(1), "Cardiac arrest");

    // The history's entry itself leads to the document that the alias stands for, where it
    // stands itself.
    m_browser.GoToLocation(ParseLocationEntry(g_historyList.back()));
    const ItemNumber target = volume.GetRecordValue(kBelzelune);
    EXPECT_EQ(m_browser.GetCurrentPosition(), target);
    EXPECT_EQ(StripMarkup(m_browser.GetPathRow(2).title), "Drug names");
}

}  // namespace
}  // namespace vexo
