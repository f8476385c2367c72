// A data set as its author sees it. Texts are ANSI document text.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/volume/volume.h"

namespace vexo::mkdata {

// A mistake in the model, or a file that could not be written.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Kind { Heading, Document, Alias, Figure, Table, Structure };

struct Entry {
    Kind kind = Kind::Document;
    std::string title;
    // A document's text, a legend, or a table.
    std::string body;
    std::string source;
    // "Quill A; Wren DJ".
    std::string author;

    // What aliases and index positions call this entry; unique in its volume.
    std::string label;
    // Of an alias: the label that it stands for.
    std::string target;
    // Of a figure: a bitmap file. Of a structure: the molecule file's name.
    std::string payload;

    // RF_HEADMARK; or RF_SORTED, which a heading hands on to its level.
    TnRecordFlags flags = 0;
    // The body is brace markup and goes into the .atd file; one document of a volume at most.
    bool inMarkupSource = false;

    // Of a heading.
    std::vector<Entry> children;
    // Figures, tables and structures. Those of a heading are shared by its whole level.
    std::vector<Entry> attachments;
};

struct Volume {
    VolumeNumber number = 0;
    std::string name;
    std::vector<Entry> entries;
    // "@@" breaks the line.
    std::string credit;
    std::optional<Entry> titleGraphic;
    // The labels of the drug volume's fixed places.
    std::map<IndexPosition, std::string> indexLabels;
    // Data positions are stored divided by 2 to this power.
    unsigned scaleExponent = 0;
    bool hasPictureLists = true;
};

// In lower case.
using StopWords = std::set<std::string>;

struct DataSet {
    std::vector<Volume> volumes;
    // The words that are not indexed.
    StopWords stopWords;
};

inline Entry Heading(std::string title, std::vector<Entry> children = {}) {
    return {.kind = Kind::Heading, .title = std::move(title), .children = std::move(children)};
}

inline Entry Document(std::string title, std::string body = {}, std::string label = {}) {
    return {.title = std::move(title), .body = std::move(body), .label = std::move(label)};
}

inline Entry Alias(std::string target) {
    return {.kind = Kind::Alias, .target = std::move(target)};
}

}  // namespace vexo::mkdata
