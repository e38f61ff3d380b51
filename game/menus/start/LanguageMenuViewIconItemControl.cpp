/*
 * Switches the node of the flag's picture; an unset Icon is skipped.
 */
#include "game/menus/start/LanguageMenuViewIconItemControl.h"

#include "engine/scene/Node.h"

void LanguageMenuViewIconItemControl::SetVisible(bool visible) {
    if (engine::Image* icon = Icon.Get()) icon->GetNode()->SetActive(visible);
}
