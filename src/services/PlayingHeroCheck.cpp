/*
 * Makes sure that a hero is chosen before the nodes after this one start. It keeps a hero already
 * chosen, else takes the first living one, else hides the later siblings and leaves for the start
 * screen.
 */
#include "services/PlayingHeroCheck.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "services/SceneFlow.h"
#include "state/GameGlobalData.h"

void PlayingHeroCheck::OnCreate() {
    if (GameGlobalData::CurrentCharacter.BaseData)
        return;
    const auto living =
        std::ranges::find_if(GameGlobalData::Characters, [](const auto& hero) { return !hero->IsDead; });
    if (living != GameGlobalData::Characters.end()) {
        GameGlobalData::SetCurrentCharacter((*living)->ID);
        return;
    }
    const Node* scene = GetNode().Parent();
    bool isAfterThis = false;
    for (Node* node : scene ? scene->Children() : Scene::Root().Children()) {
        // The flag is updated after this test, so this node itself and those before it stay
        // active.
        if (isAfterThis)
            node->SetActive(false);
        isAfterThis = isAfterThis || node == &GetNode();
    }
    SceneFlow::GoTo(SceneFlow::START_SCREEN);
}
