// The gift crate: a rewarded ad that unpacks a full box of the offered stock where the crate
// stands. The crate's countdown waits while the ad is up and runs on whatever the ad's answer.
#include <memory>

#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfADContainerBox.h"
#include "game/world/objects/VQPfContainerBox.h"

namespace cafe {
namespace {

using IT = VQInteractableType;
using AD = VQRewardElement::VQRewardADType;

// A box filled to its space's capacity: the crate's count only feeds its label.
void CollectADContainerBox(VQPfADContainerBox* crate) {
    // Turns a tap on the gift crate into a box of stock, with a rewarded ad in between. The tap
    // handler pauses the crate's countdown and hands the crate to the ad as the reward value; the
    // callback either resumes the countdown or collects the box and then clears the crate.
    // Collecting writes the stock record first and builds the box in the world from that same
    // record.
    if (!crate || !VQGameManager::HasInstance() || !Managers::HasInstance() || !VQStaticData::HasInstance())
        return;
    VQGameManagerStock* stock = VQGameManager::Instance()->Stock();
    ArchiveManager* archive = Managers::Instance()->Archive();
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    const VQStaticDataInventoryItemInfoWrapper* inventory = VQStaticData::Instance()->InventoryItemInfo();
    if (!stock || !cafe || !inventory) return;
    const IT::VQType product = crate->ADProductType();
    const IT::VQContainerSpaceType space = inventory->GetSpaceTypeOf(product);
    // A product without a container space has no capacity to fill, so no box is made.
    if (space == IT::VQContainerSpaceType::None) return;
    auto entry = std::make_shared<VQDataTypeInteractableInfo>();
    entry->ItemID = cafe->ID().GetNextInteractableID();
    entry->SelfType = IT::VQType::ContainerBox_BoxItemSmall;
    entry->ContainerBoxSpaceType = space;
    entry->ChildType = product;
    // Each item inside gets an ID of its own from the counter that also gave the box its ID: a
    // space for 6 items uses 7 IDs in all.
    for (int i = 0; i < IT::ContainableCountOf(space); ++i)
        entry->PushChildID(cafe->ID().GetNextInteractableID());
    const eng::Vector3 position = crate->transform()->position();
    const eng::Quaternion rotation = crate->transform()->rotation();
    entry->SetPosition(position);
    entry->SetRotation(rotation);
    entry->SetLocalScale(eng::Vector3{1.f});
    // The world object is created only once the record has been accepted, so a refused entry
    // leaves no box without saved stock.
    if (!cafe->StockContainerBox().AddNewStock(entry, true)) return;
    VQPfContainerBox* box = stock->CreateNewContainerBoxAt(*entry, position, rotation);
    if (!box) return;
    Managers* hub = Managers::Instance();
    if (ObjectPoolManager* pool = hub->ObjectPool()) {
        if (auto* effect = pool->PopupObject<VQPfEffectParticleAutoDestroy>(
                VQObjectPoolItemType::VQPfEffectRepackFurniture, nullptr)) {
            effect->transform()->SetPosition(position);
            effect->StartEffect();
        }
    }
    if (AudioManager* audio = hub->Audio()) audio->PlaySfxUpgraded();
    box->StartTrackingTransform();
}

}  // namespace

// Taps on anything but a crate, or on a crate that offers no product, end here before the
// countdown is touched.
void VQPfCharacterPlayer::_OnHandleTapObjectADContainerBox(VQPfInteractableObjectBase* object) {
    auto* crate = object ? object->GetComponent<VQPfADContainerBox>() : nullptr;
    if (!crate || !Managers::HasInstance() || !VQGameManager::HasInstance() ||
        crate->ADProductType() == IT::VQType::None)
        return;
    // Paused before the ad starts, so each way out of the callback has to settle it: by resuming
    // the countdown or by clearing the crate.
    if (VQGameManagerStock* stock = VQGameManager::Instance()->Stock()) stock->TryToPauseADContainerBoxTime();
    // The callback captures nothing. The crate travels as a Ref inside the reward value and is
    // looked up again when the ad answers.
    Managers::Instance()->ShowRewardADWrapper(
        AD::FreeContainerBox, VQRewardValue{eng::Ref<eng::Object>(crate)},
        [](bool success, bool complete, AD type, const VQRewardValue& value) {
            VQGameManagerStock* stock =
                VQGameManager::HasInstance() ? VQGameManager::Instance()->Stock() : nullptr;
            // All three must fit. An ad that succeeded but was not watched to the end gives no
            // box, and the crate stays with its countdown running.
            if (!success || !complete || type != AD::FreeContainerBox) {
                if (stock) stock->SetADContainerBoxPaused(false);
                return;
            }
            // get_if gives null when the value holds another type, and the cast gives null when
            // the object is gone or is no crate; both end in the resume below.
            const auto* ref = std::get_if<eng::Ref<eng::Object>>(&value);
            auto* crate = ref ? dynamic_cast<VQPfADContainerBox*>(ref->Get()) : nullptr;
            if (!crate) {
                if (stock) stock->SetADContainerBoxPaused(false);
                return;
            }
            CollectADContainerBox(crate);
            // Cleared only after collecting, which still reads the product, position and rotation
            // from the crate.
            if (stock) stock->TryToClearADContainerBox();
        });
}

}  // namespace cafe
