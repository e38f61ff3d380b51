// The application's three scenes, loaded by the enumerator's name as text.
#pragma once

#include <cstdint>
#include <string>

enum class SceneNames : int32_t { Init = 0, Start = 1, Game = 2 };

std::string ToString(SceneNames scene);
