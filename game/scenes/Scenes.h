// The application's three scenes: the splash with the application object (Init), the start menu
// (Start) and the table (Game). Each builder makes the scene's objects; RegisterScenes makes
// them loadable by name.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace scenes {

void RegisterScenes();

void BuildInitScene();
void BuildStartScene();
void BuildGameScene();

// A scene entered directly (a developer flag) while there is no application object yet, so no
// user data: the splash runs first, makes the object and hands over to that scene. True when the
// builder must stop, the splash having been asked for instead.
bool EnterThroughSplash(std::string_view sceneName);

// The object that lives for the whole run, kept across scene loads: the theme, scene, sound and
// advert managers and the application object itself (the last, since it starts the others' data).
engine::Node* CreateApplicationObject();

}  // namespace scenes
