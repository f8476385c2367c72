#include "mkdata/volume_writer.h"

#include <algorithm>

#include "mkdata/layout.h"
#include "mkdata/lzari_encoder.h"
#include "platform/file.h"
#include "platform/path.h"

namespace vexo::mkdata {
namespace {

void AppendString(std::string& file, std::string_view text) {
    file.append(text).push_back('\0');
}

void AppendData(std::string& data, const Entry& entry) {
    AppendString(data, entry.title);
    if (!entry.source.empty())
        AppendString(data, entry.source);
    if (!entry.author.empty())
        AppendString(data, entry.author);
    if (entry.kind == Kind::Heading)
        return;

    const std::string block = LzariEncode(entry.body + '\0');
    AppendLittleEndian<std::uint32_t>(data, block.size());
    data += block;
    if (entry.kind == Kind::Figure) {
        const std::string picture = LzariEncode(entry.payload);
        AppendLittleEndian<std::uint32_t>(data.append(kBitmapTag), picture.size());
        data += picture;
    } else if (entry.kind == Kind::Structure) {
        AppendString(data.append(kStructureTag), entry.payload);
    }
}

struct TextFiles {
    std::string titles;
    std::string data;
    std::string markup;
};

// Gives each record the value that finds its text.
TextFiles StoreTexts(const Volume& volume, Layout& layout) {
    TextFiles files;
    AppendString(files.titles, volume.name);
    AppendString(files.titles, volume.credit);
    const std::size_t scale = std::size_t{1} << volume.scaleExponent;
    for (auto& [fields, entry] : layout.records) {
        if (!entry || fields.Has(RF_ALIAS))
            continue;
        if (entry->inMarkupSource) {
            if (!files.markup.empty())
                throw Error("a volume has room for one document in source markup");
            fields.value = kValueInMarkupSource;
            files.markup = entry->title + "\r\n" + entry->body;
        } else if (fields.Has(RF_TITLEINDATA)) {
            fields.value = (files.data.size() + scale - 1) / scale;
            files.data.resize(fields.value * scale);
            AppendData(files.data, *entry);
        } else {
            fields.value = files.titles.size();
            AppendString(files.titles, entry->title);
        }
    }
    return files;
}

std::string MakeTable(const Layout& layout) {
    std::string table;
    for (const auto& [fields, entry] : layout.records) {
        AppendLittleEndian<std::uint16_t>(table, fields.flags);
        AppendLittleEndian<std::uint32_t>(table, fields.value);
        if (layout.records.size() >= kLongRecordCount) {
            AppendLittleEndian<std::uint32_t>(table, fields.parent);
            AppendLittleEndian<std::uint32_t>(table, fields.next);
        } else {
            AppendLittleEndian<std::uint16_t>(table, fields.next);
            AppendLittleEndian<std::uint16_t>(table, fields.parent);
        }
    }
    return table;
}

struct Totals {
    std::size_t authors = 0;
    std::size_t largestText = 0;
    std::size_t firstDocument = 0;
    std::size_t lastDocument = 0;
};

// An index's entries are read in turn as the documents are, so title stepping covers them too.
bool IsReadAsDocument(const Layout& layout, const Entry& entry) {
    if (entry.kind != Kind::Alias)
        return entry.kind == Kind::Document;
    const Entry* target = layout.records.at(layout.Find(entry.target)).entry;
    return target && target->kind == Kind::Document;
}

Totals Tally(const Layout& layout) {
    Totals totals;
    for (std::size_t item = 0; item < layout.records.size(); ++item) {
        const Entry* entry = layout.records[item].entry;
        if (!entry)
            continue;
        totals.authors += entry->author.empty() ? 0 : 1;
        totals.largestText =
            std::max(totals.largestText, entry->title.size() + entry->source.size() +
                                             entry->author.size() + entry->body.size() + 4);
        if (IsReadAsDocument(layout, *entry)) {
            totals.firstDocument = totals.firstDocument == 0 ? item : totals.firstDocument;
            totals.lastDocument = item;
        }
    }
    return totals;
}

std::string MakeHeader(const Volume& volume, const Layout& layout) {
    const Totals totals = Tally(layout);
    const std::size_t flags = (volume.scaleExponent << kVolumeScaleShift) |
                              (volume.hasPictureLists ? 0 : kVolumeHasNoPictureLists);
    constexpr std::size_t kUnused = 0;

    std::string header(kVolumeTag);
    AppendLittleEndian<std::uint16_t>(header, kMaxDataVersion);
    for (const std::size_t field :
         {kUnused, totals.authors, flags, layout.records.size(), totals.largestText, kUnused,
          kUnused, totals.firstDocument, totals.lastDocument})
        AppendLittleEndian<std::uint32_t>(header, field);
    for (std::size_t i = 0; i < kIndexPositions; ++i) {
        const auto label = volume.indexLabels.find(static_cast<IndexPosition>(i));
        AppendLittleEndian<std::uint32_t>(
            header, label == volume.indexLabels.end() ? 0 : layout.Find(label->second));
    }
    return header;
}

}  // namespace

void WriteVolume(const std::string& directory, const Volume& volume) {
    Layout layout = LayOut(volume);
    const TextFiles files = StoreTexts(volume, layout);
    const std::string name = std::to_string(volume.number);
    WriteDataFile(directory, name + ".inf", MakeHeader(volume, layout));
    WriteDataFile(directory, name + ".tn", MakeTable(layout));
    WriteDataFile(directory, name + ".ttl", files.titles);
    WriteDataFile(directory, name + ".chk", files.data);
    if (!files.markup.empty())
        WriteDataFile(directory, name + ".atd", files.markup);
}

void WriteDataFile(const std::string& directory, std::string_view name, std::string_view bytes) {
    const std::string path = JoinPath(directory, name);
    // A data set is for anyone who has the disc.
    if (!ReplaceFile(path, bytes, Readers::Anyone))
        throw Error("cannot write " + path);
}

}  // namespace vexo::mkdata
