#pragma once
// The play HUD on the real toolkit: the cafe-world context (records, fixture tables, the world hub
// with its clock and order manager), a 1920 x 1080 screen with an event system and a canvas, the
// UI templates, and a HUD built the way the play scene builds it. The UTC clock is fixed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/helpers/VQLocaleHandler.h"
#include "content/ui/UIContent.h"
#include "content/ui/hud/HudTemplates.h"
#include "engine/core/DateTime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/data/static/VQStaticDataPriceInfo.h"
#include "game/ui/hud/VQPfUIMenuPlaying.h"
#include "world/WorldFixture.h"

namespace cafe::test {

// Notes the orders the world's order manager hands over.
class OrderHandOverLog : public eng::Component {
public:
    void OnHandle(VQDataTypeOrderInfo* order, int /*count*/) { handed.push_back(order ? order->OrderID : 0); }
    std::vector<uint64_t> handed;
};

class HudTest : public WorldTest {
protected:
    void SetUp() override {
        eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 14, 9, 30, 0, 0, eng::DateTimeKind::Utc));
        WorldTest::SetUp();
        eng::Screen::SetSize(1920, 1080);
        eng::UIFactory::EnsureEventSystem();
        canvas = eng::UIFactory::CreateCanvas("Canvas");
        content::RegisterUIContent();
        VQLocaleHandler::Instance();  // the texts front door, made as the start-up makes it
        orderLog = eng::GameObject::Create("OrderLog")->AddComponent<OrderHandOverLog>();
        world->Order()->OnHandleOrder.Set(orderLog, &OrderHandOverLog::OnHandle);
    }
    // Ten seconds of delivery per energy point.
    void AdjustTables(VQStaticDataAssets& assets) override {
        if (!assets.EnergyPriceInfo) assets.EnergyPriceInfo = std::make_shared<VQStaticDataPriceInfo>();
        assets.EnergyPriceInfo->SetPrices(10, 1);
    }

    VQPfUIMenuPlaying* BuildHud() {
        hud = content::BuildPlayHud(canvas->transform());
        return hud;
    }
    ArchiveItems& Items() { return services->Archive()->Items(); }
    // A pending stock order arriving `seconds` from now.
    uint64_t AddOrder(double seconds) {
        auto order = std::make_shared<VQDataTypeOrderInfo>();
        order->OrderID = ++_lastOrderID;
        order->OrderItems = {VQInteractableType::VQType::FoodIngredient_CoffeeBean};
        order->OrderTime = eng::Clock::UtcNow();
        order->DeliveryBaseTime = eng::Clock::UtcNow();
        order->DeliveryDuration = float(seconds);
        Cafe()->Order().AddNewOrder(order, false);
        return order->OrderID;
    }
    static void Seconds(float s) {
        const int n = int(s * 60.f + 0.5f);
        Frames(n);
    }
    static eng::Vector2 ScreenPoint(const eng::Transform* t) {
        const eng::Vector3 p = t->position();
        return {p.x, p.y};
    }
    void Tap(eng::Vector2 p) {
        Touch(eng::PointerPhase::Down, p);
        Frame();
        Touch(eng::PointerPhase::Up, p);
        Frame();
    }
    static void Touch(eng::PointerPhase phase, eng::Vector2 p) {
        eng::PointerEvent e;
        e.kind = eng::PointerKind::Touch;
        e.phase = phase;
        e.id = 0;
        e.position = p;
        eng::Input::InjectPointer(e);
    }

    eng::Canvas* canvas = nullptr;
    VQPfUIMenuPlaying* hud = nullptr;
    const std::vector<uint64_t>& Handed() const { return orderLog->handed; }
    OrderHandOverLog* orderLog = nullptr;

private:
    uint64_t _lastOrderID = 7000;
};

}  // namespace cafe::test
