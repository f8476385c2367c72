/*
 * Parses the volume sources into the model and resolves links between entries by label.
 * ReadVolumeSources makes two runs: the first has no targets and loads no pictures, LayOut then
 * gives each label its item number, and the second run fills in the real ones. In a run, one
 * CVolumeReader per file gives text and attributes to the current entry or attachment, and puts
 * off index entries until the file has been read. Both runs must build the same tree and make up
 * the same labels, or links would lead to wrong items.
 */
#include "mkdata/volume_source.h"

#include <algorithm>
#include <utility>

#include "core/base/markup_source.h"
#include "core/base/text_codes.h"
#include "mkdata/interaction_source.h"
#include "mkdata/layout.h"
#include "mkdata/source_file.h"
#include "platform/ascii.h"
#include "platform/file.h"
#include "platform/path.h"

namespace vexo::mkdata {
namespace {

constexpr int kLargestVolumeNumber = 0x7FFF;
constexpr int kMostKeptLines = 99;

struct Target {
    VolumeNumber volume = 0;
    ItemNumber item = 0;
};

// A link holds an item number, and those are known only once every volume is laid out. So the
// sources are read twice: for their shape, and again with the targets that it gave.
struct Pass {
    // In the first run there are no targets yet, so any label passes and gives zeros; an unknown
    // one is reported in the second.
    [[nodiscard]] Target Find(const SourceLine& line, const std::string& label) const {
        if (!targets)
            return {};
        if (!targets->contains(label))
            line.Fail("nothing has the label '" + label + "'");
        return targets->at(label);
    }

    std::string directory;
    PictureLoader loadPicture;
    std::optional<std::map<std::string, Target>> targets;
    // Where each label was given.
    std::map<std::string, std::string> labelPlaces;
    // Counted across all volumes from 0 in each run, so that the second run makes up the same
    // labels as the first.
    int madeUpLabels = 0;
    VolumeSources result;
};

// The line's text with `expand` applied to whatever stands between `open` and `close`.
std::string ExpandGroups(SourceLine line, std::string_view open, std::string_view close,
                         const std::function<std::string(const std::string&)>& expand) {
    std::string& text = line.text;
    // The search goes on from where the replacement starts, so what `expand` returns must not
    // contain `open`, or it is expanded again.
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const std::size_t start = at + open.size();
        const std::size_t end = text.find(close, start);
        if (end == std::string::npos)
            line.Fail("'" + std::string(close) + "' is missing");
        text.replace(at, end + close.size() - at, expand(text.substr(start, end - start)));
    }
    return text;
}

// Brace markup that the program itself could read: links and keep codes are spelled out.
std::string ToMarkup(SourceLine line, const Pass& pass) {
    line.text = ExpandGroups(line, "[[", "]]", [&](const std::string& link) {
        // In "[[fever|high temperature]]" the first part is the label and the last the text shown;
        // "[[fever]]" has one part, which serves as both. Labels are stored in lower case, hence
        // the conversion.
        const std::vector<std::string_view> parts = Split(link, '|');
        const auto [volume, item] = pass.Find(line, ToLower(parts.front()));
        return "{H1}" + ToHex(volume) + "|" + ToHex(item) + "|" + std::string(parts.back()) +
               "{H2}";
    });
    line.text = ExpandGroups(line, "{K", "}", [&](const std::string& count) {
        // Zero stands for what is no number as well, so both fail here; a negative count passes,
        // down to -99.
        const int lines = ParseNumber<std::int8_t>(count).value_or(0);
        if (lines == 0 || std::abs(lines) > kMostKeptLines)
            line.Fail("'" + count + "' is no number of lines to keep together");
        return std::string{TC_KEEP, static_cast<char>(lines)};
    });
    // The conversion is only a check: a brace that survives it belongs to no known code. The
    // markup itself is returned, for callers that need it unconverted.
    const std::string text = ConvertBraceCodes(line.text);
    if (const std::size_t at = text.find('{'); at != std::string::npos)
        line.Fail("unknown code " + text.substr(at, text.find('}', at) - at + 1));
    return line.text;
}

void SortLevels(std::vector<Entry>& level) {
    for (Entry& entry : level) {
        if (entry.flags & RF_SORTED) {
            // Comparison ignores markup and case, and the sort is stable, so equal titles keep the
            // order they were added in.
            std::ranges::stable_sort(entry.children, [](const Entry& a, const Entry& b) {
                return CompareNoCase(StripMarkup(a.title), StripMarkup(b.title)) < 0;
            });
        }
        SortLevels(entry.children);
    }
}

class CVolumeReader {
public:
    explicit CVolumeReader(Pass& pass) : m_pass(pass) {}

    Volume Read(const std::string& path) && {
        for (SourceLine& line : ReadSourceFile(path))
            ReadLine(line);
        if (m_volume.number == 0)
            throw Error(path + ": @volume is missing");
        // Filing waits until the last line, as an index may come after the entries that go into
        // it, and inserting could move entries that m_path points to. Sorting comes last so that
        // filed headings fall into place.
        for (Filing& filing : m_filings)
            File(filing);
        SortLevels(m_volume.entries);
        return std::move(m_volume);
    }

private:
    // An entry that goes into an index, under the heading that is the line's text.
    struct Filing {
        SourceLine line;
        std::string index;
        Entry entry;
    };

    void ReadLine(SourceLine& line) {
        const std::string& keyword = line.keyword;
        // An empty keyword would also pass for a run of no '#', so it has to be tested first.
        if (keyword.empty()) {
            AddText(line);
        } else if (keyword == std::string(keyword.size(), '#')) {
            AddEntry(line);
        } else if (keyword == "@volume") {
            m_volume.number = static_cast<VolumeNumber>(line.TakeNumber(kLargestVolumeNumber));
            m_volume.name = line.text;
        } else if (keyword == "@credit") {
            m_volume.credit += (m_volume.credit.empty() ? "" : "@@") + line.text;
        } else if (keyword == "@positions") {
            SetPositions(line);
        } else if (keyword == "@figure") {
            AddFigure(line);
        } else if (keyword == "@structure") {
            AddStructure(line);
        } else if (keyword == "@table") {
            Attach(line, {.kind = Kind::Table});
        } else {
            SetAttribute(line, Current(line));
        }
    }

    void SetAttribute(SourceLine& line, Entry& entry) {
        const std::string& keyword = line.keyword;
        if (keyword == "@label") {
            SetLabel(line, entry);
        } else if (keyword == "@source") {
            entry.source = ToText(line);
        } else if (keyword == "@author") {
            entry.author = ToText(line);
        } else if (keyword == "@sorted") {
            entry.flags |= RF_SORTED;
        } else if (keyword == "@marked") {
            entry.flags |= RF_HEADMARK;
        } else if (keyword == "@markup") {
            if (std::exchange(m_hasMarkup, true))
                line.Fail("a volume has room for one document in source markup");
            // The keyword has to stand ahead of the body, because AddText looks at this flag for
            // each line.
            entry.inMarkupSource = true;
        } else if (keyword == "@under") {
            AddAliases(line, entry);
        } else if (keyword == "@drug") {
            ReadDrug(line, StripMarkup(entry.title), m_pass.Find(line, NeedLabel(entry)).item,
                     m_pass.result.interactions);
        } else if (keyword == "@brand") {
            AddBrand(line, entry);
        } else {
            line.Fail("unknown keyword " + keyword);
        }
    }

    [[nodiscard]] std::string ToText(const SourceLine& line) const {
        return ConvertBraceCodes(ToMarkup(line, m_pass));
    }

    Entry& Current(const SourceLine& line) {
        if (!m_current)
            line.Fail("this belongs to no entry");
        return *m_current;
    }

    void AddText(const SourceLine& line) {
        if (line.text.empty() && !m_current)
            return;
        Entry& entry = Current(line);
        // Each entry starts as a heading; its first line of text makes it a document, which can
        // then have no entries below it.
        if (entry.kind == Kind::Heading && !line.text.empty())
            entry.kind = Kind::Document;
        m_joiner.Append(entry.body, entry.inMarkupSource ? ToMarkup(line, m_pass) : ToText(line));
    }

    void AddEntry(const SourceLine& line) {
        const std::size_t depth = line.keyword.size() - 1;
        // "##" has depth 1 and needs a heading at m_path[0]; a jump from "#" to "###" has depth 2
        // with one entry on the path and fails.
        if (depth > m_path.size() || (depth > 0 && m_path[depth - 1]->kind != Kind::Heading))
            line.Fail("there is no heading for this entry to stand under");
        // Pointers into this level and below are dropped before the vector grows and may move its
        // entries; those to the levels above stay valid.
        m_path.resize(depth);
        m_level = depth == 0 ? &m_volume.entries : &m_path.back()->children;
        m_current = &m_level->emplace_back(Heading(ToText(line)));
        m_path.push_back(m_current);
    }

    // The attachment becomes current, so the text that follows is its legend or table, while
    // m_path stays put and further attachments go to the same entry.
    void Attach(const SourceLine& line, Entry attachment) {
        attachment.title = ToText(line);
        if (m_path.empty()) {
            if (m_volume.titleGraphic)
                line.Fail("the volume has a title graphic already");
            m_current = &m_volume.titleGraphic.emplace(std::move(attachment));
            return;
        }
        if (m_path.back()->kind == Kind::Document && m_level->size() > 1)
            line.Fail("only a heading or the first document under it can have attachments");
        m_current = &m_path.back()->attachments.emplace_back(std::move(attachment));
    }

    void AddFigure(SourceLine& line) {
        const std::string name = line.TakeWord();
        // The first run's loader returns an empty string, not nullopt, so no picture fails or
        // costs time there.
        const std::optional<std::string> bitmap = m_pass.loadPicture(name);
        if (!bitmap)
            line.Fail("cannot read the picture '" + name + "'");
        Attach(line, {.kind = Kind::Figure, .payload = *bitmap});
    }

    void AddStructure(SourceLine& line) {
        const std::string name = line.TakeWord();
        const auto molecule = ReadWholeFile(JoinPath(m_pass.directory, "molecules/" + name));
        if (!molecule)
            line.Fail("cannot read the molecule file '" + name + "'");
        m_pass.result.molecules[name] = *molecule;
        Attach(line, {.kind = Kind::Structure, .payload = name});
    }

    void SetPositions(SourceLine& line) {
        for (std::size_t i = 0; i < kIndexPositions; ++i) {
            const std::string label = line.TakeWord();
            // The comparison needs the volume's number, so @volume must come before @positions.
            if (m_pass.targets && m_pass.Find(line, label).volume != m_volume.number)
                line.Fail("'" + label + "' is in another volume");
            m_volume.indexLabels[static_cast<IndexPosition>(i)] = label;
        }
    }

    void SetLabel(SourceLine& line, Entry& entry) {
        if (!entry.label.empty())
            line.Fail("@label must come first, and only once");
        entry.label = ToLower(line.TakeWord());
        // Places are kept for the whole run, so a label must be unique across volumes, not just in
        // its own.
        if (const auto [at, isNew] = m_pass.labelPlaces.emplace(entry.label, line.place); !isNew)
            line.Fail("the label '" + entry.label + "' was given before, at " + at->second);
    }

    // The entry's label, which is made up if it has none.
    const std::string& NeedLabel(Entry& entry) {
        // The blank keeps it from clashing with labels of the source, which are single words. Once
        // made up, it also makes a later @label fail.
        if (entry.label.empty())
            entry.label = "entry " + std::to_string(++m_pass.madeUpLabels);
        return entry.label;
    }

    void AddAliases(SourceLine& line, Entry& entry) {
        const std::string index = line.TakeWord();
        // One alias for each heading: "@under names Fever; Pain" files two, under headings that
        // File creates if need be.
        for (const std::string_view heading : Split(line.text, ';')) {
            m_filings.push_back({{.place = line.place, .text = std::string(TrimBlanks(heading))},
                                 index,
                                 Alias(NeedLabel(entry))});
        }
    }

    // A page of its own, where an alias would send whoever pages through the names back and forth.
    void AddBrand(const SourceLine& line, Entry& monograph) {
        std::vector<Drug>& drugs = m_pass.result.interactions.drugs;
        if (drugs.empty() || drugs.back().name != StripMarkup(monograph.title))
            line.Fail("@brand must follow @drug");
        drugs.back().brands.push_back(line.text);

        SourceLine page = line;
        page.text = "{B1}" + line.text + "{B2} is a brand of [[" + NeedLabel(monograph) + "|" +
                    monograph.title + "]].";
        // The index label comes from @positions, which must therefore stand above; without it the
        // label is empty and File refuses it.
        m_filings.push_back({line, m_volume.indexLabels[IndexPosition::DrugNames],
                             Document(line.text, ToText(page))});
    }

    void File(Filing& filing) {
        const auto index = std::ranges::find(m_volume.entries, filing.index, &Entry::label);
        // An empty name would match the first entry without a label, so it is refused by itself.
        if (filing.index.empty() || index == m_volume.entries.end() || index->kind != Kind::Heading)
            filing.line.Fail("no top-level heading has the label '" + filing.index + "'");
        const std::string title = ToText(filing.line);
        // Entries filed under the same title share one heading; a new one goes at the end.
        auto heading = std::ranges::find(index->children, title, &Entry::title);
        if (heading == index->children.end())
            heading = index->children.insert(heading, Heading(title));
        heading->children.push_back(std::move(filing.entry));
    }

    Pass& m_pass;
    Volume m_volume;
    // From the top level down to the latest entry, which is the last of m_level.
    std::vector<Entry*> m_path;
    std::vector<Entry>* m_level = nullptr;
    // What text and attributes go to: the latest entry or attachment.
    Entry* m_current = nullptr;
    std::vector<Filing> m_filings;
    CTextJoiner m_joiner;
    bool m_hasMarkup = false;
};

VolumeSources Run(Pass pass) {
    // This replaces all interactions, so it must run before the volumes add their drugs.
    pass.result.interactions = ReadInteractionSource(JoinPath(pass.directory, "interactions.txt"));
    const std::string directory = JoinPath(pass.directory, "volumes");
    for (const DirectoryEntry& file : FindFiles(JoinPath(directory, "*.txt"))) {
        pass.result.dataSet.volumes.push_back(
            CVolumeReader(pass).Read(JoinPath(directory, file.name)));
    }
    if (pass.result.dataSet.volumes.empty())
        throw Error("there are no sources in " + directory);
    return std::move(pass.result);
}

}  // namespace

VolumeSources ReadVolumeSources(const std::string& directory, const PictureLoader& loadPicture) {
    // Only the tree matters here, so empty pictures and zero links do no harm.
    const VolumeSources shape = Run({directory, [](const std::string&) { return std::string(); }});
    std::map<std::string, Target> targets;
    for (const Volume& volume : shape.dataSet.volumes) {
        for (const auto& [label, item] : LayOut(volume).labels)
            targets[label] = {volume.number, item};
    }
    return Run({directory, loadPicture, std::move(targets)});
}

}  // namespace vexo::mkdata
