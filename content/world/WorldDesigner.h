/*
 * Static setters and getters that reach into the world managers' private fields, gathered in one
 * specialisation of the engine's Designer template. The tag type exists just to tell this
 * specialisation apart and is never defined. Content builders write through the setters, and the
 * load-time check reads the roots and the dark light level back through the getters. Nothing is
 * kept here: each call acts on the manager passed in and stores the values as given, with no range
 * or null check.
 */
#pragma once
// Designer access for the cafe world's content builders: the values a designer sets on the world
// components, which the game keeps private.
#include <vector>

#include "engine/core/Math.h"
#include "game/world/lightmap/VQLightmapConfig.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerLightMap.h"
#include "game/world/managers/VQGameManagerOrder.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"

template <>
struct eng::Designer<struct WorldContentTag> {
    // Replaces the whole preset list. Each pointer adds one entry, a null one included, so a
    // preset's position in the argument is its index in the manager.
    static void SetLightMapPresets(cafe::VQGameManagerLightMap& m, cafe::VQLightmapConfig* shared,
                                   std::vector<cafe::VQLightmapConfig*> presets) {
        m._lightMapConfigCommonInFront = shared;
        // Without this a second call would append to the earlier presets and shift the new ones to
        // higher indices.
        m._lightMapConfigs.clear();
        for (cafe::VQLightmapConfig* c : presets) m._lightMapConfigs.emplace_back(c);
    }
    static void SetStockRoot(cafe::VQGameManagerStock& stock, eng::Transform* root) {
        stock._rootInteractableObject = root;
    }
    static void SetStaffRoot(cafe::VQGameManagerStaff& staff, eng::Transform* root) {
        staff._rootStaff = root;
    }
    // Walk-in customers and cars are set together because one manager holds both. A call
    // overwrites all six values, so changing one delay means passing the other five again.
    static void SetCustomerSpawning(cafe::VQGameManagerCustomer& c, eng::Transform* customers,
                                    eng::Transform* cars, float customerDelay, eng::Vector2 customerRange,
                                    float carDelay, eng::Vector2 carRange) {
        c._rootCustomer = customers;
        c._rootCar = cars;
        c._customerInitialSpawningDelay = customerDelay;
        c._customerSpawningIntervalRange = customerRange;
        c._carInitialSpawningDelay = carDelay;
        c._carSpawningIntervalRange = carRange;
    }
    static void SetDeliverySpawning(cafe::VQGameManagerDelivery& d, eng::Transform* riders, float delay,
                                    eng::Vector2 range) {
        d._rootDeliveryMan = riders;
        d._deliveryManSpawningInitialDelay = delay;
        d._deliveryManSpawningIntervalRange = range;
    }
    // This interval lives on the order manager, apart from the rider spawning values, which
    // SetDeliverySpawning puts on the delivery manager.
    static void SetDeliveryInterval(cafe::VQGameManagerOrder& order, float seconds) {
        order._minimumDeliveryInterval = seconds;
    }
    static void SetLightIntensities(cafe::VQGameManagerDayAndNight& clock, float bright, float dark) {
        clock._lightIntensityBright = bright;
        clock._lightIntensityDark = dark;
    }
    // What the load-time check reads back.
    static eng::Transform* StockRoot(const cafe::VQGameManagerStock& s) {
        return s._rootInteractableObject.Get();
    }
    static eng::Transform* StaffRoot(const cafe::VQGameManagerStaff& s) { return s._rootStaff.Get(); }
    static eng::Transform* CustomerRoot(const cafe::VQGameManagerCustomer& c) {
        return c._rootCustomer.Get();
    }
    static eng::Transform* CarRoot(const cafe::VQGameManagerCustomer& c) { return c._rootCar.Get(); }
    static eng::Transform* RiderRoot(const cafe::VQGameManagerDelivery& d) {
        return d._rootDeliveryMan.Get();
    }
    static float LightIntensityDark(const cafe::VQGameManagerDayAndNight& clock) {
        return clock._lightIntensityDark;
    }
};

namespace cafe::content {
using WorldDesigner = eng::Designer<WorldContentTag>;
}  // namespace cafe::content
