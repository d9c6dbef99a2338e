/*
 * Declares the free functions that paint icon pictures onto a canvas the caller owns and passes by
 * reference. They return nothing, so the result is whatever they leave on the canvas, which
 * SpriteCanvas::Pixels() turns into bytes. The canvas blends new paint over what is already there,
 * so when calls share a canvas their order decides what ends up in front. Colours go in by value,
 * and the caller's own are left unchanged.
 */
#pragma once
// The icon motifs: flat shapes in an item's colours on a 128 x 128 canvas, with the common
// outline, rim light and drop shadow.
#include <string>

#include "tools/ui_sprites/SpriteCanvas.h"

namespace uiart {

// A round mark with a number, for levels and denominations.
void NumberMark(SpriteCanvas& c, const std::string& digits, float cx, float cy, float r,
                Rgba fill = Hex("#ffd34d"));
// Digits as thick strokes centred on (cx, cy), `h` pixels high.
void Digits(SpriteCanvas& c, const std::string& digits, float cx, float cy, float h, Rgba color);

// SplashArt.cpp has a different Cup in an unnamed namespace, which takes a centre instead of
// colours; the differing parameter lists keep the two apart.
void Cup(SpriteCanvas& c, Rgba cup, Rgba drink, bool foam);
void Glass(SpriteCanvas& c, Rgba drink, bool straw, Rgba garnish);
// Neighbouring colours share one type, so swapping two of them still compiles and only shows up in
// the picture.
void CakeSlice(SpriteCanvas& c, Rgba sponge, Rgba cream, Rgba top);
void Cupcake(SpriteCanvas& c, Rgba wrapper, Rgba frosting, Rgba top);
void Cookie(SpriteCanvas& c, Rgba dough, Rgba chips);
void Croissant(SpriteCanvas& c);
void Donut(SpriteCanvas& c, Rgba frosting);
void Macaron(SpriteCanvas& c, Rgba shell, Rgba cream);
void Pie(SpriteCanvas& c, Rgba filling);
void Pudding(SpriteCanvas& c, Rgba body, Rgba top);
void Sandwich(SpriteCanvas& c, Rgba filling);
void Tart(SpriteCanvas& c, Rgba fruit1, Rgba fruit2);
void Waffle(SpriteCanvas& c);
void Bottle(SpriteCanvas& c, Rgba glass, Rgba label, Rgba cap);
void Apple(SpriteCanvas& c, Rgba skin);
void Orange(SpriteCanvas& c);
void Mango(SpriteCanvas& c);
void Strawberry(SpriteCanvas& c);
void Bean(SpriteCanvas& c);
void Carton(SpriteCanvas& c, Rgba label);
void Jar(SpriteCanvas& c, Rgba content, Rgba lid, bool coin);
void Mug(SpriteCanvas& c, Rgba body);
void Tumbler(SpriteCanvas& c, Rgba body);
void CoffeeMachine(SpriteCanvas& c);
void Juicer(SpriteCanvas& c);
void Blender(SpriteCanvas& c);
void Shelf(SpriteCanvas& c, Rgba wood, Rgba goods1, Rgba goods2, int kind);
void Fridge(SpriteCanvas& c, float widthScale);
void Basket(SpriteCanvas& c);
// The count is a plain int, so the signature itself rules out neither zero nor negative values.
void Table(SpriteCanvas& c, int chairs);
void Frame(SpriteCanvas& c, Rgba sky, Rgba hill, Rgba frame);
void Plant(SpriteCanvas& c, Rgba leaves, Rgba pot, int leafCount);
void Person(SpriteCanvas& c, Rgba shirt, Rgba apron, Rgba hair);
void CafeFront(SpriteCanvas& c, Rgba awning);
void Car(SpriteCanvas& c, Rgba body);
void Scooter(SpriteCanvas& c, Rgba body);
void CardboardBox(SpriteCanvas& c, int extra);
void WallSwatch(SpriteCanvas& c, Rgba wall, Rgba trim);
void FloorSwatch(SpriteCanvas& c, Rgba a, Rgba b);
// Takes a radius but no centre, unlike NumberMark, so a caller can choose the size but not the
// position.
void Coin(SpriteCanvas& c, Rgba metal, float r);
void Bill(SpriteCanvas& c, Rgba paper);
void Bolt(SpriteCanvas& c);
void Gem(SpriteCanvas& c);
void ShoppingBag(SpriteCanvas& c);
void Clipboard(SpriteCanvas& c);
void Cloche(SpriteCanvas& c);
void Bank(SpriteCanvas& c);
void CashierDesk(SpriteCanvas& c, Rgba counter);
void TrashCan(SpriteCanvas& c);
void PaymentCard(SpriteCanvas& c);
void Face(SpriteCanvas& c, bool happy);
void Star(SpriteCanvas& c, Rgba fill, float outline);

}  // namespace uiart
