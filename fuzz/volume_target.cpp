// The input is a script for the browser, the list of volumes and the files of one volume.
#include <filesystem>

#include "core/browse/browser.h"
#include "core/browse/document_text.h"
#include "core/browse/figure_list.h"
#include "core/browse/picture_layout.h"
#include "core/notes/print_job.h"
#include "core/notes/text_export.h"
#include "core/search/hit_titles.h"
#include "core/search/search_state.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/seed_volume.h"
#include "mkdata/data_set.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace vexo::fuzz {
namespace {

// The order matters beyond packing: ShareFilesWithTextbook picks its files by their place in this
// list.
constexpr auto kFiles = std::to_array<std::string_view>(
    {"cmb.dcr", "17.inf", "17.tn", "17.ttl", "17.chk", "17.atd", "17.ann"});
// Bounds the work on an input that claims a huge number of items or entries.
constexpr ItemNumber kMostItemsWalked = 48;
constexpr Size kSheet{400, 300};

// The program treats the two volumes differently, so the list may name either.
void ShareFilesWithTextbook() {
    // Leaves out the first and the last name, so "17.inf" to "17.atd" get a twin such as "16.inf".
    // Links give both volumes the same bytes without packing them twice. The error code keeps a
    // file that is not there from throwing.
    for (const std::string_view name : std::span(kFiles).subspan(1, kFiles.size() - 2)) {
        std::error_code missing;
        std::filesystem::create_hard_link(name, "16" + std::string(name.substr(2)), missing);
    }
}

void ReadPicture(const CVolume& volume, ItemNumber item) {
    CRecordingCanvas screen;
    CTextPane pane(screen);
    // The item need not be a picture, since callers pass whatever the script has chosen.
    const PictureItem picture = ReadPictureItem(volume, item);
    // The function given to ShortenCaption decides what fits, here fewer than eight characters, so
    // longer titles have to be cut.
    Use(LayOutPicture(pane, picture, {.minWidth = 100, .max = kSheet, .scrollBarExtent = 16}),
        ShortenCaption(picture.title, [](std::string_view text) { return text.size() < 8; }));
}

void PutOut(const CSaveList& list) {
    // The callback always answers true, and the print must then succeed whatever the document
    // holds.
    CRecordingCanvas printer(true);
    Require(CPrintJob(list).Print(printer, kSheet, [] { return true; }), "a document prints");
    Require(SaveListToFile(list, [] { return "export"; }), "a document is exported");
}

// Also called with numbers that are no items, so each check first asks whether it applies.
void Walk(const CVolume& volume, ItemNumber item) {
    const ItemNumber parent = volume.GetParent(item);
    // Parents have smaller numbers than their children. A climb therefore goes strictly down and
    // cannot circle, even in a damaged volume.
    Require(!IsItem(parent) || parent < item, "a climb ends");
    // This holds for the last item of a level too, so the value that marks the end has to be
    // greater than the number of any item.
    Require(!IsItem(item) || volume.GetNextSibling(item) > item, "a walk along a level ends");
    const ItemNumber previous = volume.GetPrevSibling(item);
    // Going back and then forward must lead to the same item again. That nothing precedes the item
    // is a valid answer.
    Require(!IsItem(previous) || volume.GetNextSibling(previous) == item, "siblings agree");
    Use(volume.GetNextInOrder(item), volume.GetPrevInOrder(item),
        volume.GetNextInOrder(item, Climb::ToPlace), volume.GetPrevInOrder(item, Climb::ToPlace),
        volume.GetChildCount(item), CollectLevelDocuments(volume, item));
}

void Read(CAnnotatedVolume& volume, ItemNumber item) {
    Use(volume.WriteQualifiedTitle(item), volume.FindTitle(item, "b"),
        ReadDocumentAsPlainText(volume, item));
    ReadPicture(volume, item);
    // Writes an empty note over an existing one and a text where there is none, so repeated visits
    // switch between the two. If the note cannot be stored, there is nothing to compare.
    if (const std::string note = volume.HasNote(item) ? "" : "A note"; volume.WriteNote(item, note))
        Require(volume.ReadNote(item) == note, "a stored note comes back");
    CSaveList list;
    list.Add({volume.GetNumber(), item});
    PutOut(list);
}

// Asks the browser what the windows would.
class CReader : public BrowserHost {
public:
    void Play(CScript& script) {
        CBrowser& browser = m_browser;
        // The volume is chosen first because its record count bounds the item. With 10 records the
        // item runs from 0 to 11, so 10 and 11 lie past the end.
        const auto location = [&] {
            const CVolume& volume = *GetVolumes()[script.Choose(GetVolumes().size())];
            return Location{volume.GetNumber(),
                            static_cast<ItemNumber>(script.Choose(volume.GetRecordCount() + 2))};
        };
        const auto entry = [&] { return script.Choose(browser.GetEntryCount()); };
        const auto direction = [&] { return script.ChooseUpTo(Direction::Backward); };

        // Gives the browser a level to stand on before the first action. The actions come back to
        // this object through the On methods, which query the browser further while the action is
        // still under way.
        browser.ShowStartScreen();
        script.Play([&] { browser.OpenEntry(entry()); },
                    [&] { browser.GoUpToLevel(script.Choose(browser.GetPathLength())); },
                    [&] { browser.GoToHit(location()); },
                    [&] {
                        // Kept in a variable so that the volume and the item come from one and the
                        // same choice.
                        const Location place = location();
                        browser.GoToPosition(place.volume, place.item);
                    },
                    [&] { browser.GoToIndex(script.ChooseUpTo(IndexPosition::Imprints)); },
                    [&] { browser.GoToTopic(script.Choose(browser.GetTopics().size())); },
                    [&] { browser.StepTitle(direction()); }, [&] { browser.OnBack(); },
                    [&] {
                        const Location hit = location();
                        // Adds a hit by hand, as no search runs here, and fetches a title at once
                        // so that titles keep up with hits. The hit may name an item past the end
                        // of its volume.
                        g_pSearchState.m_pHits.push_back({1, hit.volume, hit.item});
                        FetchNextTitle(g_pSearchState);
                        browser.StepHit(direction());
                    },
                    [&] { Select(entry()); }, [&] { Use(browser.OpenOrListPictures()); },
                    [&] { browser.OpenStructure(); },
                    [&] {
                        const Location place = location();
                        // The number comes from a listed volume, so FindVolume has one to return.
                        Read(*FindVolume(place.volume), place.item);
                    },
                    [&] { browser.GoToEntry(location()); });
    }

    void OnLevelShown(int firstRow, int selectedRow) override {
        // Reads the rows as a window would when drawing them, but no more than kMostItemsWalked.
        for (int index = 0; index < std::min<int>(m_browser.GetEntryCount(), kMostItemsWalked);
             ++index)
            Use(m_browser.GetEntryRow(index));
        Use(m_browser.OffersSubheadingSearch(), m_browser.FindSubheading("b"));
        // The selected row counts from the first visible one: first row 10 and selected row 3 mean
        // entry 13.
        Select(firstRow + selectedRow);
    }
    void OnDocumentShown(int section) override {
        // Reports the section back to the browser before asking anything that may depend on the
        // place in the document.
        m_browser.SetTopSection(section);
        Use(m_browser.GetTitledText(), FindFigureByTerm(m_browser.GetFigureList(), "Table 1"),
            m_browser.CanStepTitle(Direction::Forward),
            m_browser.CanStepTitle(Direction::Backward));
        DescribePlace();
    }
    void OnVolumeOpened(CAnnotatedVolume& volume) override { Use(volume.GetCredit()); }
    void OpenPicture(const CSaveList& figures, std::size_t index) override {
        ReadPicture(*FindVolume(figures[index].volume), figures[index].item);
    }
    void ShowPictures(CAnnotatedVolume& volume, ItemNumber first) override {
        ReadPicture(volume, first);
    }
    void OnInteractions() override {}

private:
    void Select(int index) {
        // An empty level, or a sum of rows past the end, leaves nothing to select.
        if (index >= m_browser.GetEntryCount())
            return;
        m_browser.SelectEntry(index, 0);
        m_browser.FillTopicsOfSelection();
        // An entry need not have a popup, so its list is read only if there is a source.
        if (const auto source = m_browser.GetPopupSource(index))
            Use(ListPopupEntries(*source->volume, source->heading));
        DescribePlace();
    }

    void DescribePlace() const {
        Use(m_browser.GetPathRow(m_browser.GetPathLength() - 1), m_browser.GetChosenDocument(),
            m_browser.HasPictures(), m_browser.IsInIndex(IndexPosition::DrugNames));
        // A negative number means that no topic is current, and there is no title to ask for.
        if (const int topic = m_browser.GetCurrentTopic(); topic >= 0)
            Use(m_browser.GetTopicTitle(topic));
    }

    // The browser reports to the object it is given here, so a reader must stay where it was
    // constructed.
    CBrowser m_browser{*this};
};

void Fuzz(std::string_view input) {
    CScript script(UnpackFiles(input, kFiles));
    ShareFilesWithTextbook();
    // The input does not supply this file, so it is created empty, before the catalog is
    // constructed.
    CSandbox::WriteFile("cmb.dcn", "");
    const CVolumeCatalog catalog;
    for (const auto& volume : GetVolumes()) {
        const ItemNumber count = volume->GetRecordCount();
        // Walks from item 0 up to the limit. Every item is tried on its own, without following
        // links that a damaged volume could turn into a circle.
        for (ItemNumber item = 0; item < std::min(count, kMostItemsWalked); ++item)
            Walk(*volume, item);
        // Numbers that are no items of the volume: the first one past the end, the two special
        // marks and the largest value there is.
        for (const ItemNumber outside : {count, kNoItem, kEndMark, ~ItemNumber{0}})
            Walk(*volume, outside);
    }
    // The reader is gone at the end of this statement, while the catalog whose volumes it browses
    // still exists.
    CReader().Play(script);
}

Inputs Seeds() {
    using namespace std::string_view_literals;
    mkdata::WriteDataSet(".", {.volumes = {MakeSeedVolume(kDrugVolume)}});
    CSandbox::WriteFile("17.ann", "\x10\x21");
    Inputs seeds;
    // The lists contain NULs, so they need the sv suffix: a plain literal would end after its
    // first byte.
    for (const std::string_view list : {"\1\0\x11\0"sv, "\1\0\x10\0"sv, "\2\0\x10\0\x11\0"sv}) {
        CSandbox::WriteFile("cmb.dcr", list);
        // Eight scripts for each of the three lists make 24 seeds. The running size numbers them 0
        // to 23, so no script number comes up twice.
        for (int variant = 0; variant < 8; ++variant)
            seeds.push_back(PackFiles(CScript::Make(seeds.size(), 20), kFiles));
    }
    return seeds;
}

}  // namespace

const FuzzTarget kVolumeTarget{"volume", Fuzz, Seeds};

}  // namespace vexo::fuzz
