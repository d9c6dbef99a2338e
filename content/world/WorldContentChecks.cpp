/*
 * Inspects world content and returns the problems as readable lines; an empty list means that none
 * was found. CheckWorldHub only reads a hub that already exists, while CheckDeskContent builds
 * desks, tray, trash, tip money and tables itself, inspects them and destroys them again. The
 * helpers append to one shared list and carry on after a problem where they can, so a single run
 * shows as much as possible. The pool templates must be registered before CheckDeskContent runs,
 * because it instantiates them by path.
 */
#include "content/world/WorldContentChecks.h"

#include <cmath>

#include "content/world/WorldDesigner.h"
#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/tables/TableDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerLightMap.h"

namespace cafe::content {

// A null hub ends the check with a single line, since nothing else could be read from it.
std::vector<std::string> CheckWorldHub(const VQGameManager* hub) {
    std::vector<std::string> out;
    if (!hub) return {"the cafe-world hub object is missing"};
    const std::string where = "cafe-world hub \"" + hub->gameObject()->name() + "\": ";
    auto missing = [&](const char* what) { out.push_back(where + what + " is missing"); };
    // Read from the object itself: the check may run before the hub's creation callback.
    const eng::GameObject* go = hub->gameObject();
    auto* stock = go->GetComponent<VQGameManagerStock>();
    auto* customer = go->GetComponent<VQGameManagerCustomer>();
    auto* staff = go->GetComponent<VQGameManagerStaff>();
    auto* delivery = go->GetComponent<VQGameManagerDelivery>();
    auto* clock = go->GetComponent<VQGameManagerDayAndNight>();
    // The light map and order managers are tested for presence alone, so their pointers are not
    // kept; the others are needed again for the checks below.
    if (!go->GetComponent<VQGameManagerLightMap>()) missing("VQGameManagerLightMap");
    if (!clock) missing("VQGameManagerDayAndNight");
    if (!go->GetComponent<VQGameManagerOrder>()) missing("VQGameManagerOrder");
    if (!stock) missing("VQGameManagerStock");
    if (!customer) missing("VQGameManagerCustomer");
    if (!staff) missing("VQGameManagerStaff");
    if (!delivery) missing("VQGameManagerDelivery");
    // Each root is examined only when its manager exists. A missing manager therefore gives one
    // line, not a second one about its root, and no null is dereferenced.
    if (stock && !WorldDesigner::StockRoot(*stock)) missing("_rootInteractableObject");
    if (customer && !WorldDesigner::CustomerRoot(*customer)) missing("_rootCustomer");
    if (customer && !WorldDesigner::CarRoot(*customer)) missing("_rootCar");
    if (staff && !WorldDesigner::StaffRoot(*staff)) missing("_rootStaff");
    if (delivery && !WorldDesigner::RiderRoot(*delivery)) missing("_rootDeliveryMan");
    if (clock && WorldDesigner::LightIntensityDark(*clock) <= 0)
        out.push_back(where + "the evening light intensity is 0: the last hours would be pitch dark");
    return out;
}

}  // namespace cafe::content

namespace cafe::content {

namespace {

using VQType = VQInteractableType::VQType;

// The most recipes one customer buys at once: goods and drinks together.
constexpr size_t kLargestOrder = 3;

// Compares the channels one by one and ignores alpha. Red 0.50 against 0.54 counts as the same,
// 0.50 against 0.56 does not, and one differing channel is enough to tell two colours apart.
bool SameColour(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
}

// A null device or one of another kind fails the cast and is passed over silently; CheckDesk has
// already reported the null case.
void CheckPos(const std::string& where, const VQPfPosDeviceBase* base, std::vector<std::string>& out) {
    const auto* pos = dynamic_cast<const VQPfPosDevice*>(base);
    if (!pos) return;
    if (!DeskDesigner::PosComplete(*pos))
        out.push_back(where + "the POS device misses a block, label, card or guide");
    const auto [from, to] = DeskDesigner::Flicker(*pos);
    if (SameColour(from, to))
        out.push_back(where +
                      "the POS guide flickers between two equal colours: the checkout guide never shows");
}

// Expects a non-null object. The lookup goes through the base class, which lets the front desks
// and the drive-through desk share this check.
void CheckDesk(eng::GameObject* go, std::vector<std::string>& out) {
    auto* desk = go->GetComponent<VQPfCashierDeskBase>();
    const std::string where = "cashier desk \"" + go->name() + "\": ";
    if (!desk) {
        out.push_back(where + "the builder makes no desk");
        return;
    }
    auto missing = [&](const char* what) { out.push_back(where + what + " is missing"); };
    if (!DeskDesigner::TrayPoint(*desk)) missing("the tray point");
    if (!DeskDesigner::ChangeFrom(*desk) || !DeskDesigner::ChangeTo(*desk)) missing("a cash change point");
    if (!DeskDesigner::Pos(*desk)) missing("the POS device");
    if (!DeskDesigner::Tip(*desk)) missing("the tip box");
    // The box's parts are examined only if there is a box, so a desk without one is reported once.
    if (const VQPfTipBox* tip = DeskDesigner::Tip(*desk); tip && !DeskDesigner::TipBoxComplete(*tip))
        missing("the tip box's money, scale root or arrival point");
    if (!DeskDesigner::Working(*desk) || !DeskDesigner::Ready(*desk)) missing("a stand point");
    CheckPos(where, DeskDesigner::Pos(*desk), out);
}

// Instantiates a pool template and returns its T, or null after adding a line to out. The object
// goes into made even when the component is absent, so the caller still destroys it. The returned
// pointer is good only until then.
template <class T>
T* Pooled(VQObjectPoolItemType type, std::vector<eng::GameObject*>& made, std::vector<std::string>& out) {
    eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
    if (go) made.push_back(go);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c)
        out.push_back("template " + ObjectPoolItemTypes::NameOf(type) + " builds no component of its kind");
    return c;
}

void CheckTable(VQObjectPoolItemType type, std::vector<eng::GameObject*>& made,
                std::vector<std::string>& out) {
    auto* table = Pooled<VQPfTableBase>(type, made, out);
    if (!table) return;
    const std::string where = ObjectPoolItemTypes::NameOf(type) + ": ";
    const auto& chairs = TableDesigner::Chairs(*table);
    // An empty list is reported here, and the loop below then has nothing to visit.
    if (chairs.empty()) out.push_back(where + "the table has no chairs");
    for (size_t i = 0; i < chairs.size(); ++i) {
        const VQPfTableChairBase* chair = chairs[i].Chair.Get();
        // The order matters: chair is tested for null before its points are asked for. A chair
        // gives one line however many of its parts are absent.
        if (!chairs[i].FoodPoint || !chair || !chair->GetSittingPoint() || !chair->GetCleaningPoint() ||
            !TableDesigner::ObstacleRoot(*chair)) {
            out.push_back(where + "chair " + std::to_string(i) +
                          " misses its food, sitting or cleaning point" +
                          " or its obstacle; the chairs after it are never offered");
        }
    }
}

}  // namespace

std::vector<std::string> CheckDeskContent() {
    std::vector<std::string> out;
    std::vector<eng::GameObject*> made;
    for (VQType type :
         {VQType::CashierDesk_FrontDesk1, VQType::CashierDesk_FrontDesk2, VQType::CashierDesk_FrontDesk3})
        made.push_back(BuildVQPfFrontDesk(nullptr, type, 2.f, 3));
    made.push_back(BuildVQPfDriveThruDesk(nullptr, 2.f));
    // At this point made holds only the four desks. Pooled appends other objects to it further
    // down, and running this loop after that would report each of them as a builder that makes no
    // desk.
    for (size_t i = 0; i < made.size(); ++i)
        CheckDesk(made[i], out);

    // The places are counted only once the tray is known to be complete. With a largest order of
    // 3, a tray with 2 places is reported and one with 3 passes.
    if (auto* tray = Pooled<VQPfCustomerTray>(VQObjectPoolItemType::VQPfCustomerTray, made, out)) {
        if (!DeskDesigner::TrayPlacesComplete(*tray))
            out.push_back("customer tray: a pivot, body, plate or place point is missing");
        else if (DeskDesigner::TrayPlaces(*tray) < kLargestOrder)
            out.push_back("customer tray: " + std::to_string(DeskDesigner::TrayPlaces(*tray)) +
                          " places hold less than the largest order; a paid item would vanish");
    }
    // Pooled reports a missing component itself, so the null test here just skips the second
    // check.
    if (auto* trash = Pooled<VQPfCustomerTrayTrash>(VQObjectPoolItemType::VQPfCustomerTrayTrash, made, out);
        trash && !DeskDesigner::TrashComplete(*trash))
        out.push_back("tray trash: a cup or cash model is missing");
    // The result is dropped on purpose: the call alone reports a template that lacks its
    // component.
    Pooled<VQPfEffectMoneyForTipBox>(VQObjectPoolItemType::VQPfEffectMoneyForTipBox, made, out);
    CheckTable(VQObjectPoolItemType::VQPfTableTableAnd2Chair, made, out);
    CheckTable(VQObjectPoolItemType::VQPfTableTableAnd4Chair, made, out);
    // Destruction waits until the last check, because tray, trash and the tables are read through
    // pointers into these objects.
    for (eng::GameObject* go : made)
        eng::Object::Destroy(go);

    return out;
}

}  // namespace cafe::content
