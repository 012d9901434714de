#include "engine/scene/ServiceScope.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

using Engine::GameObject;
using Engine::ServiceScope;

struct Colours {
    int id;
};
struct Texts {
    int id;
};

TEST(ServiceScope, TheNearestScopeThatProvidesTheTypeWins) {
    Engine::Runtime runtime;
    Colours outerColours{1}, innerColours{2};
    Texts outerTexts{3};
    auto* root = GameObject::Create("Root");
    root->AddComponent<ServiceScope>()->Provide(&outerColours).Provide(&outerTexts);
    auto* page = GameObject::Create("Page", root);
    page->AddComponent<ServiceScope>()->Provide(&innerColours);
    auto* label = GameObject::Create("Label", GameObject::Create("Row", page));

    EXPECT_EQ(ServiceScope::Find<Colours>(*label), &innerColours);
    EXPECT_EQ(ServiceScope::Find<Texts>(*label), &outerTexts) << "a scope that lacks the type is passed over";
    EXPECT_EQ(ServiceScope::Find<Colours>(*root), &outerColours) << "the object's own scope counts";
    EXPECT_EQ(ServiceScope::Find<Colours>(*GameObject::Create("Elsewhere")), nullptr);

    page->GetComponent<ServiceScope>()->Provide<Colours>(nullptr);
    EXPECT_EQ(ServiceScope::Find<Colours>(*label), &outerColours) << "null takes the type out again";
}

TEST(ServiceScope, TwoTreesOfOneRuntimeKeepTheirOwnServices) {
    Engine::Runtime runtime;
    Colours first{1}, second{2};
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->AddComponent<ServiceScope>()->Provide(&first);
    b->AddComponent<ServiceScope>()->Provide(&second);
    EXPECT_EQ(ServiceScope::Find<Colours>(*GameObject::Create("Child", a)), &first);
    EXPECT_EQ(ServiceScope::Find<Colours>(*GameObject::Create("Child", b)), &second);
}

}  // namespace
