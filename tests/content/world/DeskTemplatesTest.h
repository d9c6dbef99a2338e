#pragma once
// The world fixture with the shipped desk, tray, table and trash templates registered; trays and
// payment tokens take the scripted tap detector.
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/tables/TableTemplate.h"
#include "engine/core/GameObject.h"
#include "world/RecordingWorldLinks.h"
#include "world/WorldFixture.h"

namespace cafe::test {

class DeskTemplatesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::machines::SetTapDetectorFactory(
            [](eng::GameObject* go) { go->AddComponent<RecordingInputHandler3DClick>(); });
        content::RegisterDeskTemplates();
        content::RegisterTableTemplates();
    }
    void TearDown() override {
        content::machines::SetTapDetectorFactory({});
        WorldTest::TearDown();
    }
    RecordingNPCCustomer* Customer(uint64_t id) {
        auto* c = eng::GameObject::Create("Customer")->AddComponent<RecordingNPCCustomer>();
        c->SetID(id);
        return c;
    }
};

}  // namespace cafe::test
