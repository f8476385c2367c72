/*
 * Builds in memory the small volume that other targets write to disk as their starting point.
 * Entries are made from the inside out: documents first, then the headings that hold copies of
 * them, and last the volume. Aliases and index positions refer to entries by label, so a label and
 * its uses must change together.
 */
#include "fuzz/seed_volume.h"

#include "core/base/markup_source.h"
#include "mkdata/bitmap_writer.h"

namespace vexo::fuzz {

using namespace mkdata;

Volume MakeSeedVolume(VolumeNumber number) {
    const std::string bitmap = MakeBitmapFile({2, 1, {kBlack, kWhite}, {0, 1}});
    const Entry figure{.kind = Kind::Figure,
                       .title = "Figure 2",
                       .body = ConvertBraceCodes("A dose {H1}11|4|Use{H2}"),
                       .payload = bitmap};

    Entry use = Document("Use", "Take the dose daily. Halve the dose.\r\nAvoid a dose.", "use");
    use.attachments = {figure, {.kind = Kind::Table, .title = "Table 1", .body = "Dose 5"}};
    Entry risk = Document("Dose risk", "A daily risk. No dose is safe.");
    risk.source = "Journal.";
    risk.author = "Wren DJ; Quill B";

    Entry drug = Heading("Alphol", {use, risk});
    drug.source = "Handbook.";
    drug.author = "Quill A";
    drug.attachments = {figure, {.kind = Kind::Structure, .title = "Shape", .payload = "a.xyz"}};
    // Labels only the drug's copy of the figure. The copies in the Use document and on the title
    // stay without a label, so the alias "tablet" below leads here.
    drug.attachments.front().label = "tablet";

    Entry names = Heading("Names", {drug, Alias("use"), Heading("Betol", {Document("Topic")})});
    names.label = "names";
    names.flags = RF_SORTED;
    Entry imprints = Heading("Imprints", {Heading("AL 1", {Alias("tablet")})});
    imprints.label = "imprints";
    Entry about = Document("About", "{B1}Bold{B2}");
    about.inMarkupSource = true;

    // The end of the drug names carries the label of the imprints, since that heading directly
    // follows the names.
    return {.number = number,
            .name = "Book",
            .entries = {about, names, imprints, Heading("Tool")},
            .credit = "By@@us",
            .titleGraphic = figure,
            .indexLabels = {{IndexPosition::DrugNames, "names"},
                            {IndexPosition::DrugNamesEnd, "imprints"},
                            {IndexPosition::Imprints, "imprints"}}};
}

}  // namespace vexo::fuzz
