// The picture set as the game loads it: every resource name it asks for exists as an @2x PNG of
// twice the logical size, catalogue pictures follow the catalogues, and bad catalogues fail loudly.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/artgen/ArtSet.h"

namespace {

using testing_support::TempFolder;

// Generates the art into temporary folders and judges it from outside, through the PNG files on
// disk and the report that ArtSet::Generate returns. Pictures are read back through cairo, either
// for their size or for single pixels, while the repeatability test compares raw file bytes. The
// tests keep no pictures between them, so each runs the generator itself and may run in any order.
const std::string FIXTURES = PISTI_TOOLS_FIXTURES;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo reports a file it cannot read through the status of the returned surface, not through a
// null pointer. A caller that may meet a missing picture therefore checks the status, and
// destroying such a surface is allowed.
SurfacePtr LoadPicture(const TempFolder& out, const std::string& name) {
    const std::string file = (out.Path() / (name + "@2x.png")).string();
    return {cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy};
}

// In pixels of the file. The default 0 by 0 stands for a picture that could not be loaded.
struct PixelSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelSize&) const = default;
};

// A missing or damaged picture gives 0 by 0, which equals no expected size, so one comparison
// covers both existence and size.
PixelSize SizeOf(const TempFolder& out, const std::string& name) {
    const SurfacePtr s = LoadPicture(out, name);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return {};
    return {cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get())};
}

// A file that cannot be opened gives an empty vector. Two missing files would thus compare equal,
// so callers also have to check for emptiness.
std::vector<unsigned char> Bytes(const TempFolder& out, const std::string& fileName) {
    std::ifstream file(out.Path() / fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Channels run from 0 to 255, and cairo keeps the colours multiplied by alpha: white at half
// opacity reads about 128 in all four.
struct Pixel {
    int A, R, G, B;
};

// Rows lie a stride apart, which may exceed width times 4. Cairo stores a pixel as one 32-bit
// number in the machine's byte order, so the four bytes are copied into an integer and split by
// shifts: 0x80402010 gives A 128, R 64, G 32, B 16. Nothing checks the bounds, so x and y must lie
// inside a picture that did load.
Pixel At(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t p = 0;
    std::copy_n(row + x * 4, 4, reinterpret_cast<unsigned char*>(&p));
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}

// The paths go in the order output folder, theme catalogue, avatar catalogue.
artgen::ArtReport GenerateWithFixtures(const TempFolder& out) {
    return artgen::ArtSet::Generate({out.Str(), FIXTURES + "/init_theme.xml", FIXTURES + "/init_avatar.xml"});
}

// Matches whole names, which the report lists without "@2x" or the extension.
bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

TEST(ArtSet, WritesEveryPictureTheGameNamesAtTwiceItsLogicalSize) {
    TempFolder out;
    const artgen::ArtReport report = GenerateWithFixtures(out);
    ASSERT_TRUE(report.Ok()) << report.Errors.front();

    struct Expected {
        std::string Name;
        PixelSize Size;
    };
    // Sizes are those of the @2x files: the board's 1440 by 2560 is 720 by 1280 in logical units.
    std::vector<Expected> expected = {
        {"sprites/_themes/common/board_bg_default", {1440, 2560}},
        {"sprites/_themes/common/board_lines_0", {1440, 2560}},
        {"sprites/_themes/common/board_lines_1", {1440, 2560}},
        {"sprites/_themes/common/board_shadow", {1440, 2560}},
        {"sprites/table/pisti_banner", {1000, 360}},
        {"sprites/table/shine", {800, 800}},
        {"sprites/table/board_turn_play", {240, 240}},
        {"sprites/table/board_turn_wait", {240, 240}},
        {"sprites/table/deck_counter", {144, 96}},
        {"sprites/table/icon_collected_cards", {104, 80}},
        {"sprites/table/avatar_ring", {160, 160}},
        {"sprites/icons/icon_avatar_brown", {192, 192}},
        {"sprites/icons/icon_question_brown", {192, 192}},
        {"sprites/icons/icon_video_brown", {192, 192}},
        {"sprites/ui/button_wood", {320, 128}},
        {"sprites/ui/button_wood_pressed", {320, 128}},
        {"sprites/ui/button_wood_selected", {320, 128}},
        {"sprites/ui/button_wood_disabled", {320, 128}},
        {"sprites/ui/toggle_normal", {240, 128}},
        {"sprites/ui/toggle_pressed", {240, 128}},
        {"sprites/ui/toggle_selected", {240, 128}},
        {"sprites/ui/toggle_disabled", {240, 128}},
        {"sprites/ui/progress_frame", {480, 72}},
        {"sprites/ui/progress_fill", {480, 72}},
        {"sprites/ui/carousel_frame", {400, 400}},
        {"sprites/ui/carousel_item", {360, 480}},
        {"sprites/ui/carousel_item_selected", {360, 480}},
        {"sprites/ui/selection_mark", {128, 128}},
        {"sprites/ui/effect_flash", {240, 480}},
        {"sprites/ui/popup_confirm", {1200, 920}},
        {"sprites/ui/popup_info", {1200, 760}},
        {"sprites/ui/button_close", {144, 144}},
        {"sprites/ui/button_close_pressed", {144, 144}},
        {"sprites/menu/score_board", {1200, 440}},
        // Catalogue-driven names, from the fixture catalogues: a one-colour and a two-colour theme.
        {"sprites/_themes/cards/card_bg_99", {360, 504}},
        {"sprites/_themes/icons/theme_icon_99", {400, 400}},
        {"sprites/_themes/cards/card_bg_7", {360, 504}},
        {"sprites/_themes/icons/theme_icon_7", {400, 400}},
        {"sprites/avatars/avatar_1", {320, 320}},
        {"sprites/avatars/avatar_10", {320, 320}},
    };
    // Four suits of 13 ranks add 52 names, from sprites/cards/club/club_1 to
    // sprites/cards/spade/spade_13.
    for (const char* suit : {"club", "diamond", "heart", "spade"}) {
        for (int rank = 1; rank <= 13; ++rank) {
            expected.push_back(
                {std::string("sprites/cards/") + suit + "/" + suit + "_" + std::to_string(rank), {360, 504}});
        }
    }
    for (const Expected& e : expected) {
        EXPECT_EQ(SizeOf(out, e.Name), e.Size) << e.Name;
        // The report is checked apart from the file, since a picture may be on disk without being
        // listed.
        EXPECT_TRUE(Contains(report.Written, e.Name)) << e.Name;
    }
    // 8 themes with a back and an icon each, 10 avatars.
    const auto count = [&](const std::string& prefix) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The exact counts also catch surplus pictures, which the list of expected names
        // would not notice.
        return std::count_if(report.Written.begin(), report.Written.end(),
                             [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("sprites/_themes/cards/"), 8);
    EXPECT_EQ(count("sprites/_themes/icons/"), 8);
    EXPECT_EQ(count("sprites/avatars/"), 10);
}

TEST(ArtSet, CardsFillTheirPictureAndTheBoardIsLightNeutralFelt) {
    TempFolder out;
    ASSERT_TRUE(GenerateWithFixtures(out).Ok());

    // The card body reaches every edge (hit boxes are sized from the picture), only the rounded
    // corners are clear.
    const SurfacePtr card = LoadPicture(out, "sprites/cards/heart/heart_7");
    EXPECT_EQ(At(card.get(), 0, 0).A, 0);
    // In a picture of 360 by 504, column 359 and row 503 are the last ones, and 180 and 252 are
    // the middles. The four samples therefore sit halfway along each edge, away from the corners.
    EXPECT_EQ(At(card.get(), 180, 0).A, 255);
    EXPECT_EQ(At(card.get(), 180, 503).A, 255);
    EXPECT_EQ(At(card.get(), 0, 252).A, 255);
    EXPECT_EQ(At(card.get(), 359, 252).A, 255);

    // The board is tinted by multiplying, so it must be opaque, grey (no hue of its own) and light.
    const SurfacePtr board = LoadPicture(out, "sprites/_themes/common/board_bg_default");
    // Samples 27 rows by 24 columns, 648 pixels in all. The assertions end the test at the first
    // bad pixel instead of reporting hundreds.
    for (int y = 0; y < 2560; y += 97) {
        for (int x = 0; x < 1440; x += 61) {
            const Pixel p = At(board.get(), x, y);
            ASSERT_EQ(p.A, 255);
            ASSERT_EQ(p.R, p.G);
            ASSERT_EQ(p.G, p.B);
            ASSERT_GE(p.R, 200) << x << "," << y;
        }
    }
}

TEST(ArtSet, ControlStatesLookAsTheirStateSays) {
    TempFolder out;
    ASSERT_TRUE(GenerateWithFixtures(out).Ok());
    // Brightness as a plain sum, from 0 to 765. Since colours are multiplied by alpha, a more
    // transparent pixel counts as darker too.
    const auto shade = [](const Pixel& p) { return p.R + p.G + p.B; };
    // Full opacity is required, so a blended pixel on the outer rim does not count: 230, 180, 60
    // at alpha 255 is gold, at alpha 254 it is not.
    const auto gold = [](const Pixel& p) { return p.A == 255 && p.R > 200 && p.G > 150 && p.B < 100; };
    for (const std::string control : {"sprites/ui/button_wood", "sprites/ui/toggle"}) {
        // Only the normal state is named differently: the toggle has a "_normal" suffix and the
        // button has none.
        const std::string normalName = control == "sprites/ui/toggle" ? control + "_normal" : control;
        const SurfacePtr normal = LoadPicture(out, normalName);
        const SurfacePtr pressed = LoadPicture(out, control + "_pressed");
        const SurfacePtr selected = LoadPicture(out, control + "_selected");
        const SurfacePtr disabled = LoadPicture(out, control + "_disabled");
        // The normal picture's size sets the sample positions for all four states, so they must
        // share one size.
        const int w = cairo_image_surface_get_width(normal.get());
        const int h = cairo_image_surface_get_height(normal.get());
        // Pressed is darker over the face, disabled is half transparent and grey, selected
        // carries a gold edge where the normal one is brown.
        int darker = 0;
        int samples = 0;
        // Walks the middle three quarters of the width at half height: 27 samples on the 320 pixel
        // button, 20 on the 240 pixel toggle.
        for (int x = w / 8; x < w * 7 / 8; x += 9) {
            const Pixel n = At(normal.get(), x, h / 2);
            const Pixel p = At(pressed.get(), x, h / 2);
            const Pixel d = At(disabled.get(), x, h / 2);
            ++samples;
            darker += shade(p) < shade(n) ? 1 : 0;
            // 130 is just above half of 255. At that alpha, a stored difference of 24 between red
            // and blue is about 47 in the unmultiplied colour.
            EXPECT_LE(d.A, 130) << control << " x " << x;
            EXPECT_LE(std::abs(d.R - d.B), 24) << control << " x " << x;
        }
        // Integer division sets the bar: 27 samples give 24, so at least 25 must be darker; 20
        // give 18, so at least 19.
        EXPECT_GT(darker, samples * 9 / 10) << control;
        int goldEdge = 0;
        // Looks at the leftmost 16 columns over the middle half of the height, leaving out the
        // corners. One gold pixel is enough for the selected state, but the normal state may have
        // none there.
        for (int y = h / 4; y < h * 3 / 4; ++y) {
            for (int x = 0; x < 16; ++x) {
                goldEdge += gold(At(selected.get(), x, y)) ? 1 : 0;
                EXPECT_FALSE(gold(At(normal.get(), x, y))) << control << " " << x << "," << y;
            }
        }
        EXPECT_GT(goldEdge, 0) << control;
    }
    // The flash fades to nothing at its borders, so sliding it never shows an edge.
    const SurfacePtr flash = LoadPicture(out, "sprites/ui/effect_flash");
    for (int x = 0; x < 240; x += 7) {
        EXPECT_EQ(At(flash.get(), x, 0).A, 0);
        EXPECT_EQ(At(flash.get(), x, 479).A, 0);
    }
    // The top and bottom rows must be fully clear, while the left and right columns may keep an
    // alpha of up to 8, about 3 percent.
    for (int y = 0; y < 480; y += 7) {
        EXPECT_LE(At(flash.get(), 0, y).A, 8) << y;
        EXPECT_LE(At(flash.get(), 239, y).A, 8) << y;
    }
}

TEST(ArtSet, SameInputsGiveTheSameFiles) {
    TempFolder first;
    TempFolder second;
    ASSERT_TRUE(GenerateWithFixtures(first).Ok());
    ASSERT_TRUE(GenerateWithFixtures(second).Ok());
    for (const char* name :
         {"sprites/_themes/common/board_bg_default", "sprites/cards/spade/spade_12",
          "sprites/avatars/avatar_3", "sprites/_themes/cards/card_bg_4", "sprites/table/pisti_banner"}) {
        // The picture and its half-size picture beside it.
        for (const std::string& file : {std::string(name) + "@2x.png", std::string(name) + ".png"}) {
            const auto a = Bytes(first, file);
            EXPECT_FALSE(a.empty()) << file;
            // Compares the encoded files and not just their pixels, so the output folder, the time
            // or an unseeded random number must not influence a single byte.
            EXPECT_EQ(a, Bytes(second, file)) << file;
        }
    }
}

TEST(ArtSet, MissingCataloguesSkipTheirPicturesOnly) {
    TempFolder out;
    const artgen::ArtReport report =
        artgen::ArtSet::Generate({out.Str(), (out.Path() / "none.xml").string(), ""});
    EXPECT_TRUE(report.Ok());
    // One note for the theme path that names no file and one for the empty avatar path; neither
    // counts as an error.
    EXPECT_EQ(report.Notes.size(), 2u);
    EXPECT_TRUE(Contains(report.Written, "sprites/cards/club/club_1"));
    for (const std::string& name : report.Written) {
        EXPECT_NE(name.rfind("sprites/avatars/", 0), 0u) << name;
        EXPECT_NE(name.rfind("sprites/_themes/cards/", 0), 0u) << name;
    }
    // Not even an empty folder may be left behind for the skipped avatars.
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "sprites/avatars"));
}

TEST(ArtSet, UnreadableCatalogueOrUnsafeNameIsAnError) {
    TempFolder out;
    const auto write = [&](const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed to the generator.
        std::ofstream(out.Path() / file) << text;
        return (out.Path() / file).string();
    };
    const std::string broken = write("broken.xml", "<DataCollection><DataList><ThemeData>");
    // Well-formed XML whose root is not DataCollection, so parsing alone does not reject it.
    const std::string wrongRoot = write("root.xml", "<Other/>");
    // The first record's name climbs two folders, the second is ordinary. The pair shows that a
    // refused name is reported while the records after it are still drawn.
    const std::string escaping = write("escape.xml",
                                       "<DataCollection><DataList><AvatarData><Id>1</Id>"
                                       "<SpriteName>..\\..\\outside</SpriteName></AvatarData>"
                                       "<AvatarData><Id>2</Id><SpriteName>fine</SpriteName></AvatarData>"
                                       "</DataList></DataCollection>");
    const TempFolder target;
    // The other path stays empty, which the test above shows to be no error for avatars, so the
    // failure comes from the theme catalogue.
    EXPECT_FALSE(artgen::ArtSet::Generate({target.Str(), broken, ""}).Ok());
    EXPECT_FALSE(artgen::ArtSet::Generate({target.Str(), wrongRoot, ""}).Ok());

    const artgen::ArtReport report = artgen::ArtSet::Generate({target.Str(), "", escaping});
    EXPECT_FALSE(report.Ok());
    EXPECT_TRUE(Contains(report.Written, "sprites/avatars/fine"));
    // Two steps up from sprites/avatars is the output folder itself and one step up is sprites, so
    // these are the places where the climbing name could have landed.
    EXPECT_FALSE(std::filesystem::exists(target.Path() / "outside@2x.png"));
    EXPECT_FALSE(std::filesystem::exists(target.Path() / "sprites/outside@2x.png"));
}
