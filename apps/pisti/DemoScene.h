// The engine's demo: two scenes that exercise the stack without any game code. "Demo" has a
// countdown label run by a waiting routine, a card flying in with a quintic ease-out tween, a
// card spinning while the countdown runs, a button that plays a sound and changes a text, one
// that sends the card flying again and one that loads "DemoSecond" by name, which has a button
// back. Everything settles a few seconds after the start, so the window then goes idle.
#pragma once

namespace demo {

inline constexpr const char* DEMO_SCENE = "Demo";
inline constexpr const char* SECOND_SCENE = "DemoSecond";

void RegisterDemoScenes();

}  // namespace demo
