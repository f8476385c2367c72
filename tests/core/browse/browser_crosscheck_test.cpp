// Walks the independent writer's drug volume, whose class and indication indexes list aliases of
// monographs, and compares each step with the leaves that its answers give.
#include <map>

#include "core/base/settings.h"
#include "core/browse/browser.h"
#include "core/notes/history.h"
#include "core/text/citation.h"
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

    // The entries of a level, read from the answers in file order: the records that follow the
    // heading up to the next heading, which the level does not hold.
    [[nodiscard]] std::vector<ItemNumber> GetLevelEntries(ItemNumber heading) const {
        std::vector<ItemNumber> entries;
        for (auto row = std::next(m_toc.find(heading));
             row != m_toc.end() && row->second.type != kHeadingType; ++row)
            entries.push_back(row->first);
        return entries;
    }

    // Of each index, its levels of aliases in order: Drovil analogues, and each indication of the
    // indications index.
    [[nodiscard]] std::vector<std::vector<ItemNumber>> GetAliasIndexes() const {
        std::vector<ItemNumber> indications;
        for (const auto& [item, row] : m_toc) {
            if (row.parent == kIndications && row.type == kHeadingType)
                indications.push_back(item);
        }
        return {{kDrovilAnalogues}, indications};
    }

    std::optional<CVolumeCatalog> m_catalog;
    CBrowser m_browser{*this};
    std::map<ItemNumber, TocRow> m_toc;
    std::map<ItemNumber, Leaves> m_leaves;
};

// Within an index, the entry before or after in the index's order, across its headings; before its
// first entry and after its last, the leaf that the volume's reading order gives.
TEST_F(BrowserCrossCheck, NextAndPreviousTitleStepThroughAnIndexAcrossItsHeadings) {
    ASSERT_FALSE(m_toc.empty());
    struct Entry {
        ItemNumber heading;
        int index;
        ItemNumber item;
    };
    int aliases = 0;
    for (const std::vector<ItemNumber>& headings : GetAliasIndexes()) {
        std::vector<Entry> order;
        for (const ItemNumber heading : headings) {
            const std::vector<ItemNumber> entries = GetLevelEntries(heading);
            for (int index = 0; index < std::ssize(entries); ++index)
                order.push_back({heading, index, entries[index]});
        }
        for (auto entry = order.begin(); entry != order.end(); ++entry) {
            if (m_toc.at(entry->item).type != NT_ALIAS)
                continue;
            ++aliases;
            for (const Direction direction : {Direction::Forward, Direction::Backward}) {
                const bool forward = direction == Direction::Forward;
                const bool atEnd = forward ? entry + 1 == order.end() : entry == order.begin();
                const Entry* inIndex = atEnd ? nullptr : &*(forward ? entry + 1 : entry - 1);
                const ItemNumber want = inIndex   ? inIndex->item
                                        : forward ? m_leaves.at(entry->item).next
                                                  : m_leaves.at(entry->item).previous;
                const std::string step =
                    std::to_string(entry->item) + (forward ? " forward" : " backward");

                OpenFromLevel(entry->heading, entry->index);
                ASSERT_EQ(m_browser.GetCurrentPosition(), entry->item) << step;
                EXPECT_TRUE(m_browser.CanStepTitle(direction)) << step;
                m_browser.StepTitle(direction);
                EXPECT_EQ(m_browser.GetCurrentPosition(), want) << step;
                if (inIndex) {
                    EXPECT_EQ(PathRowTitle(1), m_toc.at(inIndex->heading).title) << step;
                    EXPECT_EQ(PathRowTitle(0), m_toc.at(want).title) << step;
                    EXPECT_EQ(m_browser.GetChosenLevel(), inIndex->heading) << step;
                }
            }
        }
    }
    EXPECT_EQ(aliases, 70);
}

// Every name of an index entry takes the heading that lists it, whether the entry follows the
// heading or a document of its level.
TEST_F(BrowserCrossCheck, AnIndexEntryIsNamedByTheHeadingThatListsIt) {
    const CAnnotatedVolume& volume = *FindVolume(kBooks);
    const struct {
        ItemNumber heading;
        int index;
        ItemNumber entry;
        const char* titlePath;
        const char* listTitle;
        const char* citation;
    } kEntries[] = {
        {329, 0, 330, "Cardiac arrest: Belzelune", "Belzelune: Cardiac arrest",
         "Indications index\r\nCardiac arrest\r\nBelzelune\r\n"},
        {kDrovilAnalogues, 1, 404, "Drovil analogues: Beldrovil", "Beldrovil: Drovil analogues",
         "Pharmacologic class index\r\nDrovil analogues\r\nBeldrovil\r\n"},
    };
    for (const auto& [heading, index, entry, titlePath, listTitle, citation] : kEntries) {
        EXPECT_EQ(volume.GetPlace(entry), heading) << entry;
        EXPECT_EQ(StripMarkup(volume.GetTitlePath(entry)), titlePath);
        EXPECT_EQ(StripMarkup(volume.WriteQualifiedTitle(entry)), listTitle);
        EXPECT_EQ(GetLocationTitle(volume, entry), titlePath);
        std::string header;
        AppendCitation(header, entry, volume);
        EXPECT_EQ(MarkupToPlainText(header), volume.GetName() + "\r\n" + citation);

        // The path agrees, however the entry is reached, and so does the section to save.
        g_historyList.clear();
        OpenFromLevel(heading, index);
        ASSERT_EQ(m_browser.GetCurrentPosition(), entry);
        m_browser.GoToHit({kBooks, volume.GetRecordValue(entry)});
        EXPECT_EQ(g_historyList.at(0), MakeLocationEntry(titlePath, {kBooks, entry, 0}));
        m_browser.GoToEntry(ParseLocationEntry(g_historyList.at(0)));
        EXPECT_EQ(m_browser.GetCurrentPosition(), entry);
        EXPECT_EQ(PathRowTitle(1), m_toc.at(heading).title);
        EXPECT_EQ(m_browser.GetChosenLevel(), heading);
        EXPECT_THAT(MarkupToPlainText(m_browser.GetTitledText()),
                    testing::StartsWith(std::string(titlePath) + "\r\n"));
    }
}

TEST_F(BrowserCrossCheck, BackAndTheHistoryReturnToAnIndexEntryAndAHitToItsDocument) {
    constexpr ItemNumber kBelzelune = 330;  // the first entry under Cardiac arrest
    const CAnnotatedVolume& volume = *FindVolume(kBooks);
    OpenFromLevel(329, 0);
    ASSERT_EQ(m_browser.GetCurrentPosition(), kBelzelune);
    m_browser.StepTitle(Direction::Forward);
    EXPECT_EQ(m_browser.GetCurrentPosition(), kBelzelune + 1);
    EXPECT_EQ(g_historyList.at(0), "Cardiac arrest: Belzelune|11|14a|0");

    // Back returns into the index, where stepping goes on among the entry's siblings.
    m_browser.OnBack();
    EXPECT_EQ(m_browser.GetCurrentPosition(), kBelzelune);
    EXPECT_EQ(PathRowTitle(1), "Cardiac arrest");
    EXPECT_EQ(StripMarkup(m_browser.GetPathRow(2).title), "Indications index");
    m_browser.StepTitle(Direction::Forward);
    EXPECT_EQ(m_browser.GetCurrentPosition(), kBelzelune + 1);
    EXPECT_EQ(PathRowTitle(1), "Cardiac arrest");

    // So does the history's entry. A hit names the document that the alias stands for, which
    // opens where it stands itself.
    m_browser.GoToEntry(ParseLocationEntry(g_historyList.back()));
    EXPECT_EQ(m_browser.GetCurrentPosition(), kBelzelune);
    EXPECT_EQ(PathRowTitle(1), "Cardiac arrest");
    const ItemNumber target = volume.GetRecordValue(kBelzelune);
    m_browser.GoToHit({kBooks, kBelzelune});
    EXPECT_EQ(m_browser.GetCurrentPosition(), target);
    EXPECT_EQ(StripMarkup(m_browser.GetPathRow(2).title), "Drug names");
    m_browser.GoToLocation(Location{kBooks, kBelzelune});
    EXPECT_EQ(m_browser.GetCurrentPosition(), target);
}

}  // namespace
}  // namespace vexo
