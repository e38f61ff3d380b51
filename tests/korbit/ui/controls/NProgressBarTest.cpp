// The progress bar: values clamped into the range, the bar placed by the percent (one width left
// at 0 %, at rest at 100 %), its vertical place kept, and a range of one value drawn full.
#include "korbit/ui/controls/progressBar/NProgressBar.h"

#include "tests/korbit/ui/controls/ControlsFixture.h"

namespace controls_test {
namespace {

using korbit::ui::controls::progressBar::NProgressBar;

TEST_F(ControlsTest, ProgressBarClampsAndPlacesTheBar) {
    struct Case {
        int Min, Max, Value;
        int Read;
        float BarX;  // the bar is 240 wide
    };
    const Case cases[] = {
        {0, 10, 15, 10, 0},      // above: full, reads the maximum
        {0, 10, -3, 0, -240},    // below: empty, reads the minimum
        {0, 10, 5, 5, -120},     //
        {0, 50, 40, 40, -48},    // 80 %
        {5, 5, 5, 5, 0},         // one value: full, no division by zero
        {10, 20, 12, 12, -192},  // 20 % of a range that does not start at 0
    };
    for (const Case& c : cases) {
        engine::Node* frame = UiNode("Progress", {0, 0}, {240, 36});
        auto* bar = frame->AddComponent<NProgressBar>();
        bar->Bar = UiNode("Fill", {0, 7}, {240, 36}, frame);
        bar->Init(c.Min, c.Max);
        bar->SetValue(c.Value);
        EXPECT_EQ(bar->Value(), c.Read) << c.Min << ".." << c.Max << " given " << c.Value;
        EXPECT_FLOAT_EQ(bar->Bar->Rect()->AnchoredPosition().X, c.BarX)
            << c.Min << ".." << c.Max << " given " << c.Value;
        EXPECT_FLOAT_EQ(bar->Bar->Rect()->AnchoredPosition().Y, 7);
        frame->Destroy();
    }
}

}  // namespace
}  // namespace controls_test
