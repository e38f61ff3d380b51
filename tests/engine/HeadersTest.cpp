// Every public header of the engine compiles on its own and together.
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/Headless.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/sprite/BoxCollider2D.h"
#include "engine/sprite/Camera.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

// The includes above are the real test: a header that does not compile, or clashes with one before
// it, stops this source from building. A new public header joins the check by being added to them;
// the body only gives the runner a result to report.
TEST(Headers, Compile) {
    SUCCEED();
}
