/*
 * Builds the cash register's display and card reader. Title, waiting dots, card view and cash view
 * are separate blocks under one tilted screen point, so each can be switched as a whole and its
 * labels go with it. The builder fills three structs with blocks, labels and tutorial guides along
 * the way, and passes them to the component in one SetPos call at the end. Depth decides what
 * covers what: a smaller z is nearer the reader.
 */
#include "game/world/desks/VQPfPosDevice.h"

#include <string>

#include "content/world/WorldModels.h"
#include "content/world/desks/DeskDesigner.h"
#include "content/world/desks/DeskTemplates.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/objects/ObjectShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Sprite.h"

namespace cafe::content {

namespace {

using P = eng::PrimitiveType;
using machines::Point;

// The display's face, in the screen pivot's space; labels stand just in front of it (-z).
constexpr float kFaceZ = -0.0135f;
constexpr float kLabelZ = -0.016f;
constexpr float kLineHeight = 0.016f;
constexpr eng::Color kInk{0.12f, 0.13f, 0.16f, 1};
const char* const kGuideSprite = "Sprites/UI/MaskRect";

eng::GameObject* Block(const char* name, eng::Transform* screen) {
    return eng::GameObject::Create(name, screen);
}

eng::WorldText* Label(const char* name, eng::Transform* block, eng::Vector3 at, float height) {
    auto* go = eng::GameObject::Create(name, block);
    go->transform()->SetLocalPosition(at);
    auto* text = go->AddComponent<eng::WorldText>();
    text->SetFontSize(32.f);
    text->SetCharacterSize(height / 32.f);
    text->SetColor(kInk);
    text->SetAnchor(eng::WorldTextAnchor::Center);
    return text;
}

// A soft frame behind an amount, flickered by the checkout tutorial.
eng::SpriteRenderer* Guide(const char* name, eng::Transform* screen, eng::Vector3 at, eng::Vector2 size) {
    auto* go = eng::GameObject::Create(name, screen);
    go->transform()->SetLocalPosition(at);
    auto* sprite = go->AddComponent<eng::SpriteRenderer>();
    eng::Sprite* image = eng::Sprite::Load(kGuideSprite);
    sprite->SetSprite(image);
    // The scale is the wanted size divided by the sprite's own size in world units. Without an
    // image the fallback is 64 / 100 = 0.64, so a frame 0.2 wide gets a scale of 0.3125. An image
    // of zero width also falls back to 64 pixels, which avoids a division by zero. The width
    // stands in for the height too, so the result fits a square sprite.
    const float pixels = image && image->rect().width > 0 ? image->rect().width : 64.f;
    const float ppu = image ? image->pixelsPerUnit() : 100.f;
    const float native = pixels / ppu;
    go->transform()->SetLocalScale({size.x / native, size.y / native, 1});
    go->SetActive(false);
    return sprite;
}

}  // namespace

eng::GameObject* BuildVQPfPosDevice(eng::Transform* parent) {
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQPfPosDevice", parent);
    eng::Transform* root = go->transform();
    // Stand, neck and a screen tilted back towards the reader on -z; the card reader at its side.
    WorldModels::Place(kCounterModel, "PosStand", root);
    WorldModels::Hang(kCounterModel, "CardReader", root, {0.17f, 0, -0.03f});
    // Labels, blocks and guides are placed in this point's space, so they take on the 15 degree
    // tilt and their z offsets run square to the face.
    eng::Transform* screen = Point("Screen", root, {0, 0.175f, 0.02f}, {15, 0, 0});
    WorldModels::Hang(kCounterModel, "PosScreen", screen);
    // The lit face the labels stand on.
    AddShapePart(screen, {P::Cube, {0, 0, kFaceZ}, {0.27f, 0.18f, 0.002f}, "Light"}, "Face");

    DeskDesigner::PosBlocks blocks;
    DeskDesigner::PosLabels labels;
    blocks.title = Block("RootTitlePayment", screen);
    // The title reads from the worker's place a step behind the counter.
    labels.title = Label("TextPaymentTitle", blocks.title->transform(), {0, 0.066f, kLabelZ}, 0.019f);
    AddShapePart(blocks.title->transform(),
                 {P::Cube, {0, 0.052f, kLabelZ + 0.001f}, {0.25f, 0.003f, 0.001f}, "Accent"}, "Rule");

    // While nobody pays: three dots waiting.
    blocks.waiting = Block("RootWaitingPayment", screen);
    // The index runs from -1 to 1, which puts the dots at x -0.035, 0 and 0.035, centred on the
    // screen.
    for (int i = -1; i <= 1; ++i)
        AddShapePart(blocks.waiting->transform(),
                     {P::Sphere, {0.035f * float(i), -0.005f, kLabelZ}, {0.018f, 0.018f, 0.004f}, "Accent"},
                     "Dot");

    blocks.card = Block("RootPaymentCard", screen);
    AddShapeParts(blocks.card->transform(),
                  {{P::Cube, {-0.095f, 0.0f, kLabelZ}, {0.05f, 0.032f, 0.001f}, "MilkBlue"},
                   {P::Cube, {-0.104f, 0.003f, kLabelZ - 0.001f}, {0.01f, 0.008f, 0.001f}, "Gold"}});
    labels.total1 = Label("TextTotalPrice1", blocks.card->transform(), {0.025f, 0.0f, kLabelZ}, 0.034f);

    // Cash: the amount due, then received, change due and change counted, each after its icon.
    blocks.cash = Block("RootPaymentCash", screen);
    eng::Transform* cash = blocks.cash->transform();
    // The total is the larger line at the top; the three below it are 0.027 apart, at y -0.008,
    // -0.035 and -0.062. The icons further down repeat these y values, so a row has to be moved in
    // both places.
    labels.total2 = Label("TextTotalPrice2", cash, {0.02f, 0.026f, kLabelZ}, 0.026f);
    labels.received = Label("TextCashReceived", cash, {0.02f, -0.008f, kLabelZ}, kLineHeight);
    labels.change = Label("TextCashChange", cash, {0.02f, -0.035f, kLabelZ}, kLineHeight);
    labels.giving = Label("TextCashGiving", cash, {0.02f, -0.062f, kLabelZ}, kLineHeight);
    AddShapeParts(cash,
                  {{P::Cube, {-0.1f, -0.008f, kLabelZ}, {0.03f, 0.016f, 0.001f}, "OpenGreen"},
                   {P::Cylinder, {-0.1f, -0.035f, kLabelZ}, {0.016f, 0.001f, 0.016f}, "Gold", {90, 0, 0}},
                   {P::Cylinder, {-0.106f, -0.062f, kLabelZ}, {0.014f, 0.001f, 0.014f}, "Metal", {90, 0, 0}},
                   {P::Cylinder, {-0.094f, -0.062f, kLabelZ}, {0.014f, 0.001f, 0.014f}, "Gold", {90, 0, 0}}});

    // The payment-correct title: a green band with a tick over the title line.
    blocks.correct = Block("RootTitleEffectPaymentCorrect", screen);
    // The band's centre lands at z -0.018, and with a thickness of 0.002 its back is at -0.017, in
    // front of the title's -0.016. It reaches from y 0.041 to 0.083, so it hides both the title at
    // 0.066 and the rule at 0.052.
    blocks.correct->transform()->SetLocalPosition({0, 0.062f, kLabelZ - 0.002f});
    AddShapeParts(blocks.correct->transform(),
                  {{P::Cube, {0, 0, 0}, {0.26f, 0.042f, 0.002f}, "OpenGreen"},
                   {P::Cube, {-0.008f, -0.004f, -0.002f}, {0.012f, 0.004f, 0.001f}, "Light", {0, 0, -45}},
                   {P::Cube, {0.008f, 0.002f, -0.002f}, {0.026f, 0.004f, 0.001f}, "Light", {0, 0, 45}}});
    blocks.correct->SetActive(false);

    DeskDesigner::PosGuides guides;
    // The frame is centred at y 0.005 and 0.05 high, so it reaches from -0.02 to 0.03 and takes in
    // the centres of both totals, 0 in the card view and 0.026 in the cash view. Its z is 0.0015
    // behind the labels, so the digits stay on top.
    guides.total =
        Guide("TutorialMoneyGuide_Total", screen, {0.02f, 0.005f, kLabelZ + 0.0015f}, {0.2f, 0.05f});
    guides.change =
        Guide("TutorialMoneyGuide_Change", screen, {0.02f, -0.035f, kLabelZ + 0.0015f}, {0.2f, 0.028f});
    // These points share x and y with the frames but lie at label depth, and unlike the frames
    // they stay active.
    guides.totalPoint = Point("TutorialPosMoneyGuide_Total", screen, {0.02f, 0.005f, kLabelZ});
    guides.changePoint = Point("TutorialPosMoneyGuide_Change", screen, {0.02f, -0.035f, kLabelZ});
    guides.from = eng::Color::White();
    guides.to = eng::Color{1.f, 0.85f, 0.1f, 1};
    guides.duration = 0.15f;

    // The card rests on the reader at the end of its flight, which rises a little on the way.
    auto* card = AddShapePart(root, {P::Cube, {0, 0, 0}, {0.085f, 0.003f, 0.054f}, "MilkBlue"},
                              "CreditCardInPosDevice");
    // The chip is a child of the scaled card, so its numbers are fractions of the card's size:
    // 0.15 of 0.085 is about 0.013 wide, and 0.2 of 0.054 is about 0.011 deep.
    AddShapePart(card->transform(), {P::Cube, {-0.02f, 0.6f, 0.1f}, {0.15f, 1.f, 0.2f}, "Gold"}, "Chip");
    card->SetActive(false);
    // This has the reader's x and z, 0.17 and -0.03, so moving the reader means moving this point
    // as well.
    eng::Transform* cardEnd = Point("CreditCardInPosDevicePosition", root, {0.17f, 0.056f, -0.03f});
    // The curve is 0 at both ends and peaks at 0.08 halfway, so it lifts the flight without
    // shifting where it starts or lands.
    const eng::AnimationCurve arc({eng::Keyframe{0, 0, 0.3f, 0.3f}, eng::Keyframe{0.5f, 0.08f, 0, 0},
                                   eng::Keyframe{1, 0, -0.3f, -0.3f}});

    auto* pos = go->AddComponent<VQPfPosDevice>();
    DeskDesigner::SetPos(*pos, blocks, labels, card->transform(), cardEnd, arc, guides);
    return go;
}

}  // namespace cafe::content
