/*
 * Flattens the tree of a volume into a list of records in which the index of each is its item
 * number. LayOut puts the root first, then the title graphic if there is one, then the levels
 * depth first, and an end record last. Add appends a record and notes its label on the way;
 * aliases are resolved in a second step, once all labels are known, because they may point ahead.
 */
#include "mkdata/layout.h"

namespace vexo::mkdata {
namespace {

TnRecordFlags FlagIf(bool condition, TnRecordFlags flag) {
    return condition ? flag : 0;
}

TnRecordFlags FlagsOf(const Entry& entry) {
    const TnRecordFlags parts =
        FlagIf(!entry.source.empty(), RF_SOURCE) | FlagIf(!entry.author.empty(), RF_AUTHOR);
    switch (entry.kind) {
        case Kind::Heading: return RF_HEADING | parts | FlagIf(parts != 0, RF_TITLEINDATA);
        case Kind::Document:
            return RF_TITLEINDATA | RF_BODY | parts |
                   FlagIf(!entry.attachments.empty(), RF_HASCHILDREN);
        case Kind::Alias: return RF_ALIAS;
        case Kind::Figure: return RF_TITLEINDATA | RF_BLOCK | RF_PICTURE;
        case Kind::Table: return RF_TITLEINDATA | RF_BLOCK;
        case Kind::Structure: return RF_TITLEINDATA | RF_BLOCK | RF_STRUCTURE;
    }
    return 0;
}

// The record keeps a pointer to the entry, so the volume must outlive the layout and its entries
// must stay where they are.
ItemNumber Add(Layout& layout, const Entry& entry, TnRecordFlags flags) {
    const auto item = static_cast<ItemNumber>(layout.records.size());
    if (!entry.label.empty() && !layout.labels.emplace(entry.label, item).second)
        throw Error("the label '" + entry.label + "' is used twice");
    flags |= FlagsOf(entry) | entry.flags;
    layout.records.push_back({{.flags = flags}, &entry});
    return item;
}

// On an attachment, RF_HASCHILDREN tells that another one follows, so the last goes without.
void AddAttachments(Layout& layout, const std::vector<Entry>& attachments) {
    for (const Entry& attachment : attachments)
        Add(layout, attachment, FlagIf(&attachment != &attachments.back(), RF_HASCHILDREN));
}

// For a heading 1 with the documents 2 and 3 under it, record 2 holds the level's size, 2, as its
// parent, record 3 holds 1, and the heading's next is 4, the first record behind all that belongs
// to it.
void AddLevel(Layout& layout, const std::vector<Entry>& level, ItemNumber parent,
              TnRecordFlags levelFlags) {
    for (const Entry& entry : level) {
        const bool first = &entry == &level.front();
        const ItemNumber item = Add(
            layout, entry,
            levelFlags | FlagIf(!first, RF_HASPREV) | FlagIf(&entry != &level.back(), RF_HASNEXT));
        if (entry.kind == Kind::Heading) {
            AddLevel(
                layout, entry.children, item,
                (entry.flags & RF_SORTED) | FlagIf(!entry.attachments.empty(), RF_HASCHILDREN));
        }
        AddAttachments(layout, entry.attachments);

        // Taken only now, as the calls above append to the vector and may move its records.
        TnRecord& fields = layout.records[item].fields;
        fields.parent = first ? level.size() : parent;
        if (entry.kind == Kind::Heading)
            fields.next = layout.records.size();
    }
}

// An alias that opens a level is listed like its siblings. Only one that stands for a picture, as
// under an imprint code, is jumped through.
void ResolveAliases(Layout& layout) {
    for (auto& [fields, entry] : layout.records) {
        if (!entry || entry->kind != Kind::Alias)
            continue;
        fields.value = layout.Find(entry->target);
        const bool toPicture = layout.records[fields.value].fields.Has(RF_SUBENTRY);
        fields.flags |= FlagIf(!fields.Has(RF_HASPREV) && !toPicture, RF_NOALIASJUMP);
    }
}

}  // namespace

ItemNumber Layout::Find(const std::string& label) const {
    const auto found = labels.find(label);
    if (found == labels.end())
        throw Error("nothing has the label '" + label + "'");
    return found->second;
}

Layout LayOut(const Volume& volume) {
    Layout layout;
    layout.records.push_back({{.flags = RF_HEADING}});
    if (volume.titleGraphic) {
        // Item 1 is this alias and item 2 the graphic, so the volume's own entries start at 3.
        constexpr ItemNumber kBehindGraphic = 3;
        layout.records.front().fields.flags |= RF_HASCHILDREN;
        layout.records.push_back({{.flags = RF_ALIAS, .value = kBehindGraphic}});
        Add(layout, *volume.titleGraphic, 0);
    }
    AddLevel(layout, volume.entries, 0, 0);
    layout.records.front().fields.next = layout.records.size();
    layout.records.push_back({{.flags = RF_END}});
    ResolveAliases(layout);
    return layout;
}

}  // namespace vexo::mkdata
