// The application's three scenes: the splash with the application object (Init), the start menu
// (Start) and the table (Game). Each builder makes the scene's objects; RegisterScenes makes
// them loadable by name.
#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void RegisterScenes();

void BuildInitScene();
void BuildStartScene();
void BuildGameScene();

// The object that lives for the whole run, kept across scene loads: the theme, scene, sound and
// advert managers and the application object itself (the last, since it starts the others' data).
engine::Node* CreateApplicationObject();

}  // namespace scenes
