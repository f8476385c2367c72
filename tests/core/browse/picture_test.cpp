/*
 * Checks how a picture or molecule attached to a document is read, handed to the viewer, laid out
 * and captioned. The PictureItems tests build a data set around one attachment and read it back by
 * its label; one of them then damages the stored file and reads again. The PictureLayouts tests
 * need no data set: they lay text and a bitmap out on a recording canvas and check the resulting
 * width and scroll bars. PATH and g_numColors are shared by the whole process, so the order in
 * which a test changes them matters.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "core/base/settings.h"
#include "core/browse/picture_layout.h"
#include "mkdata/lzari_encoder.h"
#include "support/data_fixture.h"
#include "support/picture_entries.h"
#include "support/recording_canvas.h"

namespace vexo {
namespace {

using mkdata::Kind;
using testing::ElementsAre;
using testing::HasSubstr;

// The braces make a string of these two characters; parentheses would ask for TC_PICTURE copies of
// '1'.
const std::string kPlaced{TC_PICTURE, '1'};
const std::string kPlacedLegend = kPlaced + TC_SECTION + "Legend";

class PictureItems : public CDataSetTest {
protected:
    // The viewer test narrows PATH to its own directory, and the environment outlives the fixture.
    ~PictureItems() override { setenv("PATH", m_path.c_str(), 1); }

    PictureItem Read(const mkdata::Entry& attached) {
        OpenDataSet({{{kDrugVolume, "Drugs", {DocumentWith("Drug", {attached})}}}});
        return Reread(attached.title);
    }
    PictureItem Reread(const std::string& label) {
        return ReadPictureItem(*FindVolume(kDrugVolume), Item(kDrugVolume, label));
    }

    const std::string m_path = std::getenv("PATH");
};

TEST_F(PictureItems, CutsTheLinkFromTheLegendAndKeepsItIfItLeadsSomewhere) {
    // The legend loses the link and the "more" behind it in every case, even where the target
    // leads nowhere and no link is kept.
    const std::pair<std::string, std::optional<Location>> kCases[] = {
        {"11|1|acebutolol", Location{17, 1}}, {"11|40|", {}}, {"12|1|", {}}, {"11", {}}, {"", {}},
    };
    for (const auto& [target, link] : kCases) {
        const PictureItem item = Read(
            Figure("F", "Legend" + StyleCode(TS_LINK) + target + StyleCode(TS_LINKEND) + "more"));
        EXPECT_EQ(item.text, kPlacedLegend);
        EXPECT_EQ(item.link, link) << target;
        EXPECT_TRUE(item.picture);
    }
}

TEST_F(PictureItems, ADamagedFigureComesAsItsLegend) {
    // Proves that the intact figure has a picture, so that its absence below is due to the damage.
    ASSERT_TRUE(Read(Figure("F", "Legend", {300, 200})).picture);
    const std::string path = LocateVolumeFile(kDrugVolume, ".chk");
    const std::string whole = ReadFile(path);
    const std::size_t tag = whole.rfind(kBitmapTag);
    // Each damage starts from the whole file: the tag overwritten, then the file cut at the tag, 4
    // bytes into it and 30 bytes into it.
    for (const std::string& damaged :
         {std::string(whole).replace(tag, 2, "XX"), whole.substr(0, tag), whole.substr(0, tag + 4),
          whole.substr(0, tag + 30)}) {
        WriteFile(path, damaged);
        ReopenCatalog();
        const PictureItem item = Reread("F");
        EXPECT_EQ(item.text, kPlacedLegend);
        EXPECT_FALSE(item.picture || item.molecule) << damaged.size();
    }
}

TEST_F(PictureItems, AMoleculeMustBeAPlainFileName) {
    EXPECT_EQ(Read(Attachment(Kind::Structure, "S", "", "a b.xyz")).molecule, "a b.xyz");
    for (const char* name : {"../17.tn", "..\\17.tn", "/etc/passwd", "..", "", "a\nb"})
        EXPECT_FALSE(Read(Attachment(Kind::Structure, "S", "", name)).molecule) << name;
}

TEST_F(PictureItems, HandsTheViewerOneFullPathOrSaysThatItIsMissing) {
    WriteFile("my disc/MOLECULS/a; b.xyz", "");
    WriteDataLocation("my disc");
    setenv("PATH", (m_directory / "bin").c_str(), 1);
    StartMoleculeViewer("a; b.xyz");
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(HasSubstr("could not be started")));

    // The script uses nothing but a shell builtin, because PATH now leads to this directory alone.
    WriteFile("bin/view3d", "#!/bin/sh\necho \"$#:$1\" >pipe\n");
    // Both calls return 0 or -1, so the sum is 0 only if both succeed.
    ASSERT_EQ(chmod("bin/view3d", S_IRWXU) + mkfifo("pipe", S_IRWXU), 0);
    StartMoleculeViewer("a; b.xyz");
    // This has to stop the test before the pipe is opened: without a viewer to write to it,
    // opening it for reading would block forever.
    ASSERT_TRUE(m_prompter.messages.empty());
    std::string arguments;
    std::getline(std::ifstream("pipe"), arguments);
    // The count of 1 shows that neither the blanks nor the semicolon split the path, and the
    // relative data location has become a full path.
    EXPECT_EQ(arguments,
              "1:" + (std::filesystem::current_path() / "my disc/MOLECULS/a; b.xyz").string());
}

TEST_F(PictureItems, TheAboutPictureSuitsTheScreensColoursAndMayBeMissing) {
    WriteFile("about.lz8", mkdata::LzariEncode(PlainBitmap({8, 8})));
    WriteFile("about.lz4", mkdata::LzariEncode(PlainBitmap({4, 4})));
    EXPECT_EQ(ReadAboutItem("about", "").picture->size.width, 8);
    g_numColors = 16;
    EXPECT_EQ(ReadAboutItem("about", "").picture->size.width, 4);

    // Back to 256 colours, since at 16 the smaller picture would be chosen anyway and would not
    // show the fallback.
    g_numColors = 256;
    std::filesystem::remove("about.lz8");
    EXPECT_EQ(ReadAboutItem("about", "").picture->size.width, 4);
    std::filesystem::remove("about.lz4");
    const PictureItem alone = ReadAboutItem("about", "");
    EXPECT_FALSE(alone.picture);
    EXPECT_EQ(alone.text, kPlaced + "Version 6.0\r\n");
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

class PictureLayouts : public CSandboxTest {
protected:
    PictureLayout LayOut(const std::string& text, std::optional<Size> picture = {}) {
        const Dib dib = picture ? DecodeBitmapFile(PlainBitmap(*picture)) : nullptr;
        return LayOutPicture(m_pane, {.text = (dib ? kPlaced : "") + text, .picture = dib},
                             {.minWidth = 100, .max = {800, 600}, .scrollBarExtent = 16});
    }
    static std::string Words(int count) {
        std::string words;
        while (count-- > 0)
            words += "ab ";
        return words;
    }

    CRecordingCanvas m_canvas;
    CTextPane m_pane{m_canvas};
};

TEST_F(PictureLayouts, GivesALegendAboutThePicturesWidth) {
    // The view comes out near twice the picture's width for 300 and 100. Twice 720 would pass the
    // limit of 800, and there the view is the picture's width plus 12.
    EXPECT_NEAR(LayOut(Words(40), Size{300, 100}).view.width, 580, 20);
    EXPECT_NEAR(LayOut(Words(40), Size{100, 100}).view.width, 200, 20);
    EXPECT_EQ(LayOut(Words(40), Size{720, 100}).view.width, 732);
}

TEST_F(PictureLayouts, SquaresATableUnlessItIsInFixedPitch) {
    EXPECT_NEAR(LayOut(Words(100)).view.width, 400, 50);
    const PictureLayout fixed = LayOut(StyleCode(TS_FIXED) + Words(100));
    EXPECT_EQ(m_pane.GetLineCount(), 1);
    EXPECT_TRUE(fixed.horzBar && !fixed.vertBar);
}

TEST_F(PictureLayouts, OneScrollBarCanCallForTheOther) {
    EXPECT_FALSE(LayOut("", Size{780, 100}).horzBar);
    EXPECT_FALSE(LayOut("", Size{600, 900}).horzBar);
    // The height of 900 calls for a vertical bar, which leaves 800 - 16 = 784. The picture with
    // its 12 extra needs 792, so a horizontal bar follows, and the height drops to 600 - 16 = 584.
    const PictureLayout both = LayOut("", Size{780, 900});
    EXPECT_TRUE(both.horzBar && both.vertBar);
    EXPECT_EQ(both.view, (Size{784, 584}));
}

TEST(PictureCaption, IsCutAtABlankOrPunctuation) {
    const auto always = [](std::string_view) { return true; };
    const std::string start(70, 'x');
    EXPECT_EQ(ShortenCaption(start + " abc", always), start + " abc");
    // A cut at the blank would keep 76 characters before the dots; the comma is taken instead,
    // although the callback accepts any text.
    EXPECT_EQ(ShortenCaption(start + ",abcde fgh", always), start + "...");
    EXPECT_EQ(ShortenCaption(start + start, always), "...");
    // The dots count towards the width: "one two..." has 10 characters and is refused, while
    // "one..." has 6.
    EXPECT_EQ(ShortenCaption("one two three", [](auto text) { return text.size() < 10; }),
              "one...");
}

}  // namespace
}  // namespace vexo
