/*
 * Builds the list of UI images as data: a path, a size, a border, a pivot and a function that
 * paints the picture. Building the list paints nothing; the functions run later, when a caller
 * hands them a canvas, so whatever they need is captured by value. The group functions append to
 * one shared vector, and the order of the calls in Catalog is the order of the manifest. Pictures
 * are layered from back to front: shadow, outlined parts, then flat details.
 */
#include "tools/ui_sprites/UiSpriteCatalog.h"

#include <cstdio>

#include "tools/ui_sprites/Motifs.h"
#include "tools/ui_sprites/SplashArt.h"

namespace uiart {

namespace {

using Draw = std::function<void(SpriteCanvas&)>;

// The same colour as the default outline of SpriteCanvas::Part, so details filled with it match
// the outlines around them.
const Rgba kInk = Hex("#2e2330");
const Rgba kChoco = Hex("#6b3a22");
const Rgba kCream = Hex("#fff3dc");

// Leaves size, border and pivot at the defaults of SpriteEntry. The drawings passed here are laid
// out for a 128-pixel square with its middle at 64, 64.
void Add(std::vector<SpriteEntry>& out, std::string path, Draw draw) {
    SpriteEntry e;
    e.path = std::move(path);
    e.draw = std::move(draw);
    out.push_back(std::move(e));
}

// For art with its own size and one border width for its four sides. Twice the border has to stay
// below the width and the height if a middle is to remain: 96 pixels with a border of 40 leave 16,
// and a 64 by 40 bar with 18 leaves 28 by 4.
void AddSliced(std::vector<SpriteEntry>& out, std::string path, int w, int h, int border, Draw draw) {
    SpriteEntry e;
    e.path = std::move(path);
    e.width = w;
    e.height = h;
    for (int& b : e.border)
        b = border;
    e.draw = std::move(draw);
    out.push_back(std::move(e));
}

Draw WithMark(Draw base, int number, Rgba mark = Hex("#ffd34d")) {
    // The copy of `base` keeps the wrapped drawing alive after this function returns. It runs
    // first, so the number lands on top of the picture, in its lower right quarter.
    return [=](SpriteCanvas& c) {
        base(c);
        NumberMark(c, std::to_string(number), 102, 102, 20, mark);
    };
}

// Adds one set of food drawings under either of two naming schemes. TableIcons calls it twice, so
// a food has the same picture in the inventory and in the recipe list, and a change to a drawing
// here reaches both.
void Foods(std::vector<SpriteEntry>& out, const std::string& dir, bool recipeNames) {
    // Both names are spelled out because one cannot be derived from the other by a rule:
    // FoodTart_Fruit pairs with TartTart, and FoodBeverage_Soda with SodaSoda. The references it
    // captures are used during this call and are not stored in an entry.
    auto name = [&](const char* inventory, const char* recipe) {
        return dir + (recipeNames ? recipe : inventory);
    };
    Add(out, name("FoodCake_Bundt", "CakeBundt"), [](SpriteCanvas& c) { CakeSlice(c, Hex("#d9a05a"), kCream, Hex("#e8394d")); });
    Add(out, name("FoodCake_Carrot", "CakeCarrot"), [](SpriteCanvas& c) { CakeSlice(c, Hex("#e08a3c"), kCream, Hex("#ff8c2e")); });
    Add(out, name("FoodCake_Cheese", "CakeCheese"), [](SpriteCanvas& c) { CakeSlice(c, Hex("#ffe28a"), Hex("#fff7d6"), Hex("#ef3b4f")); });
    Add(out, name("FoodCake_Chocolate", "CakeChocolate"), [](SpriteCanvas& c) { CakeSlice(c, Hex("#7a4526"), Hex("#4a2616"), Hex("#e8394d")); });
    Add(out, name("FoodCake_CupCake1", "CakeCupCake1"), [](SpriteCanvas& c) { Cupcake(c, Hex("#6fb8f0"), Hex("#ffb3c9"), Hex("#e8394d")); });
    Add(out, name("FoodCake_CupCake2", "CakeCupCake2"), [](SpriteCanvas& c) { Cupcake(c, Hex("#ffb938"), Hex("#8a4e2e"), Hex("#fff3dc")); });
    Add(out, name("FoodCookie_ChocolateChip", "CookieChocolateChip"), [](SpriteCanvas& c) { Cookie(c, Hex("#e0a85e"), kChoco); });
    Add(out, name("FoodCroissant_Croissant", "CroissantCroissant"), [](SpriteCanvas& c) { Croissant(c); });
    Add(out, name("FoodDonut_Choco", "DonutChoco"), [](SpriteCanvas& c) { Donut(c, Hex("#7a4526")); });
    Add(out, name("FoodMacaron_Macaron", "MacaronMacaron"), [](SpriteCanvas& c) { Macaron(c, Hex("#ff9fc0"), kCream); });
    Add(out, name("FoodPie_Apple", "PieApple"), [](SpriteCanvas& c) { Pie(c, Hex("#f2cf5b")); });
    Add(out, name("FoodPie_Cherry", "PieCherry"), [](SpriteCanvas& c) { Pie(c, Hex("#c8223a")); });
    Add(out, name("FoodPudding_Pudding1", "PuddingPudding1"), [](SpriteCanvas& c) { Pudding(c, Hex("#ffe08a"), Hex("#b86a22")); });
    Add(out, name("FoodPudding_Pudding2", "PuddingPudding2"), [](SpriteCanvas& c) { Pudding(c, Hex("#8a5030"), Hex("#4a2616")); });
    Add(out, name("FoodSand_Choco", "SandChoco"), [](SpriteCanvas& c) { Sandwich(c, kChoco); });
    Add(out, name("FoodTart_Fruit", "TartTart"), [](SpriteCanvas& c) { Tart(c, Hex("#ef3b4f"), Hex("#ffb938")); });
    Add(out, name("FoodWaffle_Waffle", "WaffleWaffle"), [](SpriteCanvas& c) { Waffle(c); });
    Add(out, name("FoodBeverage_Soda", "SodaSoda"), [](SpriteCanvas& c) { Bottle(c, Hex("#7fd3a0"), Hex("#ef3b4f"), Hex("#ffd34d")); });
    Add(out, name("ItemMug_Mug", "MugMug"), [](SpriteCanvas& c) { Mug(c, Hex("#4aa3f0")); });
    Add(out, name("ItemTumbler_Tumbler", "TumblerTumbler"), [](SpriteCanvas& c) { Tumbler(c, Hex("#5cc65a")); });
}

// Paths here are made of a folder and a name, with numbered families built in loops. The number in
// a path starts at 1 while the colour tables start at 0, so the loops shift by one in one
// direction or the other.
void TableIcons(std::vector<SpriteEntry>& out) {
    const std::string inv = "Sprites/Icons/Inventory/";
    Foods(out, inv, false);
    Add(out, inv + "FoodIngredient_Apple", [](SpriteCanvas& c) { Apple(c, Hex("#e8394d")); });
    Add(out, inv + "FoodIngredient_Orange", [](SpriteCanvas& c) { Orange(c); });
    Add(out, inv + "FoodIngredient_Mango", [](SpriteCanvas& c) { Mango(c); });
    Add(out, inv + "FoodIngredient_Strawberry", [](SpriteCanvas& c) { Strawberry(c); });
    Add(out, inv + "FoodIngredient_CoffeeBean", [](SpriteCanvas& c) { Bean(c); });
    Add(out, inv + "FoodIngredient_Milk", [](SpriteCanvas& c) { Carton(c, Hex("#4aa3f0")); });
    Add(out, inv + "FoodIngredient_ChocorateSyrup", [](SpriteCanvas& c) { Bottle(c, Hex("#6b3a22"), Hex("#ffe08a"), Hex("#ef3b4f")); });
    Add(out, inv + "FoodIngredient_CinnamonPowder", [](SpriteCanvas& c) { Jar(c, Hex("#b8642c"), Hex("#ef3b4f"), false); });
    Add(out, inv + "CoffeeMachine_CoffeeMachine", [](SpriteCanvas& c) { CoffeeMachine(c); });
    Add(out, inv + "Juicer_Juicer", [](SpriteCanvas& c) { Juicer(c); });
    Add(out, inv + "Blender_Blender", [](SpriteCanvas& c) { Blender(c); });
    Add(out, inv + "PlateContainerBeanShelf_BeanShelf", [](SpriteCanvas& c) { Shelf(c, Hex("#b7794a"), Hex("#7a4526"), Hex("#d9a066"), 0); });
    Add(out, inv + "PlateContainerPastryCase_PastryCase", [](SpriteCanvas& c) { Shelf(c, Hex("#eef3f8"), Hex("#e9a546"), Hex("#ff9fc0"), 1); });
    Add(out, inv + "PlateContainerProductShelf_Shelf", [](SpriteCanvas& c) { Shelf(c, Hex("#c98f5a"), Hex("#ef3b4f"), Hex("#4aa3f0"), 3); });
    Add(out, inv + "PlateContainerFridge_Small", [](SpriteCanvas& c) { Fridge(c, 1.0f); });
    Add(out, inv + "PlateContainerFridge_Medium", [](SpriteCanvas& c) { Fridge(c, 1.5f); });
    Add(out, inv + "PlateContainerBasket_Basket", [](SpriteCanvas& c) { Basket(c); });
    Add(out, inv + "Table_TableAnd2Chair", [](SpriteCanvas& c) { Table(c, 2); });
    Add(out, inv + "Table_TableAnd4Chair", [](SpriteCanvas& c) { Table(c, 4); });
    // Three parallel tables: position i in each gives the colours of one picture. A new variant
    // needs a value in all three and a higher loop limit.
    const char* skies[6] = {"#9fd8ff", "#ffc98a", "#c9b3ff", "#a8f0d0", "#ffb3c9", "#fff0a0"};
    const char* hills[6] = {"#5fbf4a", "#e0803c", "#7a5fd0", "#3aa87a", "#d0507a", "#c0a030"};
    const char* frames[6] = {"#b7794a", "#3b3340", "#ffd34d", "#eef3f8", "#8a5a36", "#4aa3f0"};
    for (int i = 0; i < 6; ++i) {
        // The lambda copies the tables of pointers, and the string literals they point to live as
        // long as the program, so the drawing can run after this function has returned. Small1
        // uses position 0.
        Add(out, inv + "DecorationPicture_Small" + std::to_string(i + 1),
            [=](SpriteCanvas& c) { Frame(c, Hex(skies[i]), Hex(hills[i]), Hex(frames[i])); });
    }
    const char* leaves[6] = {"#5fbf4a", "#3aa05a", "#8ad05a", "#2f8f6a", "#ff8fb0", "#6fbf3a"};
    const char* pots[6] = {"#e0803c", "#eef3f8", "#4aa3f0", "#b7794a", "#fff3dc", "#3b3340"};
    for (int i = 0; i < 6; ++i) {
        // The last argument runs 3, 4, 5, 3, 4, 5 over the six plants, so two plants sharing a
        // value still differ in their colours.
        Add(out, inv + "DecorationPlant_Small" + std::to_string(i + 1),
            [=](SpriteCanvas& c) { Plant(c, Hex(leaves[i]), Hex(pots[i]), 3 + i % 3); });
    }
    Add(out, inv + "DecorationShelf_Book", [](SpriteCanvas& c) { Shelf(c, Hex("#b7794a"), Hex("#ef3b4f"), Hex("#4aa3f0"), 2); });
    Add(out, inv + "DecorationShelf_Plant", [](SpriteCanvas& c) { Shelf(c, Hex("#c98f5a"), Hex("#5fbf4a"), Hex("#3aa05a"), 1); });

    const std::string rec = "Sprites/Icons/Recipe/";
    Foods(out, rec, true);
    Add(out, rec + "CoffeeAmericano", [](SpriteCanvas& c) { Cup(c, Hex("#ffffff"), Hex("#4a2616"), false); });
    Add(out, rec + "CoffeeCappuccino", [](SpriteCanvas& c) { Cup(c, Hex("#ffd34d"), Hex("#c88a5a"), true); });
    Add(out, rec + "CoffeeEspresso", [](SpriteCanvas& c) { Cup(c, Hex("#ef5a5a"), Hex("#3a1c10"), false); });
    Add(out, rec + "CoffeeLatte", [](SpriteCanvas& c) { Cup(c, Hex("#4aa3f0"), Hex("#d9a878"), true); });
    Add(out, rec + "CoffeeMocha", [](SpriteCanvas& c) { Cup(c, Hex("#8a5a36"), Hex("#6b3a22"), true); });
    Add(out, rec + "JuiceApple", [](SpriteCanvas& c) { Glass(c, Hex("#e8d04a"), true, Hex("#e8394d")); });
    Add(out, rec + "JuiceOrange", [](SpriteCanvas& c) { Glass(c, Hex("#ff9a2e"), true, Hex("#ffb938")); });
    Add(out, rec + "Smoothie_Mango", [](SpriteCanvas& c) { Glass(c, Hex("#ffc24a"), true, Hex("#ffb938")); });
    Add(out, rec + "Smoothie_Strawberry", [](SpriteCanvas& c) { Glass(c, Hex("#ff7fa6"), true, Hex("#ef3b4f")); });

    // Here i counts from 1 to match the path and the mark, hence awnings[i - 1]: Section1 takes
    // the first colour. The table is declared inside the loop, which is fine because the lambda
    // takes its own copy.
    for (int i = 1; i <= 3; ++i) {
        const char* awnings[3] = {"#ef5a5a", "#4aa3f0", "#5cc65a"};
        Add(out, "Sprites/Icons/Section/Section" + std::to_string(i),
            WithMark([=](SpriteCanvas& c) { CafeFront(c, Hex(awnings[i - 1])); }, i));
    }
    // The registry's desk icons repeat this scooter and the car below with the same arguments. The
    // calls are separate, so a colour changed here has to be changed there too.
    Add(out, "Sprites/Icons/CafeService/Delivery", [](SpriteCanvas& c) { Scooter(c, Hex("#ef5a5a")); });
    Add(out, "Sprites/Icons/CafeService/DriveThru", [](SpriteCanvas& c) { Car(c, Hex("#4aa3f0")); });
    Add(out, "Sprites/Icons/Service/CafeGrowthPack", [](SpriteCanvas& c) { CardboardBox(c, 1); });
    Add(out, "Sprites/Icons/Service/CleanupEmptyBox", [](SpriteCanvas& c) { CardboardBox(c, 2); });
    Add(out, "Sprites/Icons/Service/StaffPack", [](SpriteCanvas& c) { CardboardBox(c, 3); });

    // Walls and trims are read in pairs by position. The mark i + 1 is the number at the end of
    // the path, so Cafe1 shows a 1.
    const char* walls[6] = {"#fbe9d0", "#cfe8ff", "#ffd6e0", "#d8f0c8", "#e8dcff", "#fff0b8"};
    const char* trims[6] = {"#b7794a", "#4a7bd9", "#d0507a", "#3aa87a", "#7a5fd0", "#c0a030"};
    for (int i = 0; i < 6; ++i)
        Add(out, "Sprites/Icons/Skin/Cafe" + std::to_string(i + 1),
            WithMark([=](SpriteCanvas& c) { WallSwatch(c, Hex(walls[i]), Hex(trims[i])); }, i + 1));
    // The two floor colours are paired by position, in the same way as the walls and trims above.
    const char* floorA[6] = {"#e8c89a", "#eef3f8", "#c98f5a", "#a8c8e0", "#f0d0d8", "#9a9aa8"};
    const char* floorB[6] = {"#b7794a", "#3b3340", "#8a5a36", "#5a80a0", "#c07080", "#5a5560"};
    for (int i = 0; i < 6; ++i)
        Add(out, "Sprites/Icons/Skin/CafeFloor" + std::to_string(i + 1),
            WithMark([=](SpriteCanvas& c) { FloorSwatch(c, Hex(floorA[i]), Hex(floorB[i])); }, i + 1));
    // Five entries here against six for the walls and floors; the loop limit has to follow the
    // length of this table.
    const char* aprons[5] = {"#6b3a22", "#ef5a5a", "#4a7bd9", "#3aa87a", "#3b3340"};
    for (int i = 0; i < 5; ++i)
        Add(out, "Sprites/Icons/Skin/Staff" + std::to_string(i + 1),
            WithMark([=](SpriteCanvas& c) { Person(c, Hex("#fff3dc"), Hex(aprons[i]), Hex("#4a2616")); }, i + 1));

    // One row describes a family of staff pictures: the path's stem, how many to make, and two
    // colours. Adding to `count` adds entries without further code.
    struct Role {
        const char* name;
        int count;
        const char* shirt;
        const char* apron;
    };
    const Role roles[3] = {{"Barista", 5, "#fff3dc", "#6b3a22"},
                           {"Busser", 3, "#cfe8ff", "#4a7bd9"},
                           {"StockClerk", 3, "#d8f0c8", "#3aa87a"}};
    // Although r is a reference, capturing it by value copies the whole Role, so the lambda does
    // not depend on the array. Within a role the pictures differ in their number mark alone. The
    // rows yield 5 + 3 + 3 = 11 entries.
    for (const Role& r : roles)
        for (int i = 1; i <= r.count; ++i)
            Add(out, std::string("Sprites/Icons/Staff/") + r.name + std::to_string(i),
                WithMark([=](SpriteCanvas& c) { Person(c, Hex(r.shirt), Hex(r.apron), Hex("#4a2616")); }, i));
    Add(out, "Sprites/Icons/TipBox/TipBox", [](SpriteCanvas& c) { Jar(c, Hex("#9fe0a0"), Hex("#b7794a"), true); });
}

// Some pictures repeat ones from TableIcons or UiArt under another path. They are entries of their
// own, because an entry carries one path.
void RegistryIcons(std::vector<SpriteEntry>& out) {
    Add(out, "Sprites/Icons/Currency/Money", [](SpriteCanvas& c) {
        Coin(c, Hex("#ffc83a"), 46);
        // Box takes half sizes, so this bar is 16 wide and 44 high, centred on the coin.
        c.Part(Box(64, 64, 8, 22, 3), Hex("#ffe38a"), 3);
    });
    Add(out, "Sprites/Icons/Currency/Energy", [](SpriteCanvas& c) { Bolt(c); });
    Add(out, "Sprites/Icons/Currency/Gem", [](SpriteCanvas& c) { Gem(c); });
    // Value, metal and radius are matched by position. The sizes do not follow the values: the 10
    // has a radius of 34, below the 36 of the 1, so these rows must not be sorted apart from each
    // other.
    const int cents[5] = {1, 5, 10, 25, 50};
    const char* centMetal[5] = {"#d98a4a", "#c9d2dc", "#dfe6ee", "#c9d2dc", "#e8ecf2"};
    const float centSize[5] = {36, 42, 34, 46, 50};
    for (int i = 0; i < 5; ++i)
        Add(out, "Sprites/Icons/Cash/Cent" + std::to_string(cents[i]), [=](SpriteCanvas& c) {
            Coin(c, Hex(centMetal[i]), centSize[i]);
            // The digits scale with the coin, from 27.2 on the smallest (34 * 0.8) to 40 on the
            // largest. They come after the coin, which would otherwise cover them.
            Digits(c, std::to_string(cents[i]), 64, 64, centSize[i] * 0.8f, kInk);
        });
    const int bills[5] = {1, 5, 10, 20, 50};
    const char* billPaper[5] = {"#9fd89a", "#a8c8f0", "#f0c890", "#c8b0f0", "#f0a8b8"};
    // The bills share one size, so their digits are a fixed 24. The value is used for both the
    // path and the print, which keeps the two in step.
    for (int i = 0; i < 5; ++i)
        Add(out, "Sprites/Icons/Cash/Bill" + std::to_string(bills[i]), [=](SpriteCanvas& c) {
            Bill(c, Hex(billPaper[i]));
            Digits(c, std::to_string(bills[i]), 64, 64, 24, kInk);
        });
    Add(out, "Sprites/Icons/Tab/Store", [](SpriteCanvas& c) { ShoppingBag(c); });
    Add(out, "Sprites/Icons/Tab/Manage", [](SpriteCanvas& c) { Clipboard(c); });
    Add(out, "Sprites/Icons/Tab/Staff", [](SpriteCanvas& c) { Person(c, Hex("#fff3dc"), Hex("#6b3a22"), Hex("#4a2616")); });
    Add(out, "Sprites/Icons/Tab/Service", [](SpriteCanvas& c) { Cloche(c); });
    Add(out, "Sprites/Icons/Tab/Bank", [](SpriteCanvas& c) { Bank(c); });
    // Passes its own mark colour in place of WithMark's default yellow.
    Add(out, "Sprites/Icons/Facility/NewCashierDesk", WithMark([](SpriteCanvas& c) { CashierDesk(c, Hex("#b7794a")); }, 1, Hex("#5cc65a")));
    Add(out, "Sprites/Icons/Facility/NewIndoorTrashCan", [](SpriteCanvas& c) { TrashCan(c); });
    // Uses the same paper, digit and size as Bill1 above, so the two images come out alike.
    Add(out, "Sprites/Icons/Payment/Cash", [](SpriteCanvas& c) {
        Bill(c, Hex("#9fd89a"));
        Digits(c, "1", 64, 64, 24, kInk);
    });
    Add(out, "Sprites/Icons/Payment/Card", [](SpriteCanvas& c) { PaymentCard(c); });
    // The three desks are one drawing. The inner lambda has nothing to capture, since the number
    // goes to WithMark.
    for (int i = 1; i <= 3; ++i)
        Add(out, "Sprites/Icons/Desk/Front" + std::to_string(i), WithMark([](SpriteCanvas& c) { CashierDesk(c, Hex("#b7794a")); }, i));
    Add(out, "Sprites/Icons/Desk/DriveThru", [](SpriteCanvas& c) { Car(c, Hex("#4aa3f0")); });
    Add(out, "Sprites/Icons/Desk/Delivery", [](SpriteCanvas& c) { Scooter(c, Hex("#ef5a5a")); });
    Add(out, "Sprites/Icons/Emoji/Angry", [](SpriteCanvas& c) { Face(c, false); });
    Add(out, "Sprites/Icons/Emoji/Happy", [](SpriteCanvas& c) { Face(c, true); });
}

// Raised button face: body over a darker lip, so it reads as pressable.
Draw ButtonFace(Rgba body) {
    // The layers must keep this order, since each covers part of the one before. The lip ends at
    // row 90 and the body at row 80, so ten rows of the darker colour stay visible below the face.
    // The shadow reaches row 94, inside the 96-pixel image. The pale strip comes last, near the
    // top of the body, from row 20 to row 32.
    return [=](SpriteCanvas& c) {
        c.Fill(Box(48, 52, 44, 42, 26), WithAlpha(Hex("#1a1020"), 0.3f));
        c.Part(Box(48, 50, 42, 40, 24), Darker(body, 0.3f), 4);
        c.Part(Box(48, 44, 42, 36, 24), body, 4);
        c.Fill(Box(48, 26, 30, 6, 6), WithAlpha(Hex("#ffffff"), 0.35f));
    };
}

// The frames, bars, toggles and tabs are sliced entries. The icons and symbols mostly use the
// plain form, and the hand is built in place because it alone here sets a pivot.
void UiArt(std::vector<SpriteEntry>& out) {
    const std::string ui = "Sprites/UI/";
    AddSliced(out, ui + "Panel", 96, 96, 40, [](SpriteCanvas& c) {
        // The shadow spans columns 4 to 92 and the panel 6 to 90, so it shows 2 pixels at the
        // sides and 5 below, down to row 94. Its corners, with a radius of 28, end at column 32,
        // well within the border of 40.
        c.Fill(Box(48, 50, 44, 44, 28), WithAlpha(Hex("#1a1020"), 0.3f));
        c.Part(Box(48, 47, 42, 42, 26), Hex("#fff8ee"), 4);
    });
    AddSliced(out, ui + "PanelInset", 96, 96, 40, [](SpriteCanvas& c) {
        // The darker box shows past the lighter one by 4 rows at the top, 2 columns at each side
        // and nothing at the bottom, where both end at row 92. That uneven rim makes the panel
        // look sunken.
        c.Fill(Box(48, 48, 44, 44, 24), Hex("#f1e3cf"));
        c.Fill(Box(48, 50, 42, 42, 22), Hex("#f7ecdc"));
    });
    AddSliced(out, ui + "PanelHeader", 96, 96, 40, [](SpriteCanvas& c) { c.Part(Box(48, 48, 44, 44, 26), Hex("#f59a3c"), 4); });
    AddSliced(out, ui + "ButtonPrimary", 96, 96, 40, ButtonFace(Hex("#5cc65a")));
    AddSliced(out, ui + "ButtonSecondary", 96, 96, 40, ButtonFace(Hex("#4aa3f0")));
    AddSliced(out, ui + "ButtonCancel", 96, 96, 40, ButtonFace(Hex("#ef5a5a")));
    AddSliced(out, ui + "ButtonDisabled", 96, 96, 40, ButtonFace(Hex("#aaa3ab")));
    AddSliced(out, ui + "ButtonRound", 96, 96, 40, [](SpriteCanvas& c) {
        // The shadow circle is 2 larger and 4 lower than the face, so it ends at row 94 against 88
        // and shows 6 rows at the bottom.
        c.Fill(Circle(48, 52, 42), WithAlpha(Hex("#1a1020"), 0.3f));
        c.Part(Circle(48, 48, 40), Hex("#fff8ee"), 4);
    });
    Add(out, ui + "KeyDigit", [](SpriteCanvas& c) {
        // The lower box ends at row 120 and the face at 112, which leaves an 8-row lip. KeyBack
        // uses the same two boxes, so both keys keep one outline; change them together.
        c.Part(Box(64, 68, 54, 52, 22), Hex("#c9b8a8"), 4);
        c.Part(Box(64, 62, 54, 50, 22), Hex("#fffaf2"), 4);
    });
    Add(out, ui + "KeyBack", [](SpriteCanvas& c) {
        c.Part(Box(64, 68, 54, 52, 22), Hex("#b06a2a"), 4);
        c.Part(Box(64, 62, 54, 50, 22), Hex("#f59a3c"), 4);
        // The arrow points left, with its tip at 34, 62. Row 62 is the middle of the key's face,
        // not the middle of the image.
        c.Fill(Polygon({{34, 62}, {60, 40}, {60, 54}, {92, 54}, {92, 70}, {60, 70}, {60, 84}}), Hex("#ffffff"));
    });
    Add(out, ui + "Badge", [](SpriteCanvas& c) {
        c.DropShadow(Circle(64, 64, 50), 0, 4);
        // The wide white outline replaces the default dark one, so the badge stands out on
        // whatever lies behind it.
        c.Part(Circle(64, 64, 48), Hex("#ef3b4f"), 8, Hex("#ffffff"));
    });
    // Back and fill share a canvas size and a border, so they line up when laid over each other.
    // The fill is one pixel smaller on each side (28 by 15 against 29 by 16), which leaves a thin
    // frame showing. A radius equal to the half height gives fully round ends.
    AddSliced(out, ui + "BarBack", 64, 40, 18, [](SpriteCanvas& c) { c.Part(Box(32, 20, 29, 16, 16), Hex("#4a3a48"), 3); });
    AddSliced(out, ui + "BarFill", 64, 40, 18, [](SpriteCanvas& c) {
        c.Fill(Box(32, 20, 28, 15, 15), Hex("#5cc65a"));
        c.Fill(Box(32, 13, 22, 4, 4), WithAlpha(Hex("#ffffff"), 0.45f));
    });
    SpriteEntry toggleBack;
    // The three toggle pieces have identical shapes and differ in colour alone, so swapping one
    // for another does not move an edge.
    AddSliced(out, ui + "ToggleBack", 128, 64, 30, [](SpriteCanvas& c) { c.Part(Box(64, 32, 60, 28, 28), Hex("#4a3a48"), 3); });
    AddSliced(out, ui + "ToggleFrameOn", 128, 64, 30, [](SpriteCanvas& c) { c.Part(Box(64, 32, 60, 28, 28), Hex("#5cc65a"), 3); });
    AddSliced(out, ui + "ToggleFrameOff", 128, 64, 30, [](SpriteCanvas& c) { c.Part(Box(64, 32, 60, 28, 28), Hex("#aaa3ab"), 3); });
    Add(out, ui + "ToggleHandle", [](SpriteCanvas& c) {
        c.DropShadow(Circle(64, 64, 52), 0, 5);
        c.Part(Circle(64, 64, 50), Hex("#ffffff"), 5);
    });
    Add(out, ui + "StarFull", [](SpriteCanvas& c) { Star(c, Hex("#ffd23a"), 5); });
    Add(out, ui + "StarEmpty", [](SpriteCanvas& c) { Star(c, Hex("#6a5a68"), 5); });
    {
        SpriteEntry hand;
        hand.path = ui + "Hand";
        hand.pivotX = 0.3f;  // the fingertip
        // The finger's end is at the top of the picture, while this value is close to 1, so the
        // pivot's y counts upwards from the bottom: 0.05 * 128 = 6.4 pixels below the top edge.
        // Across, 0.3 * 128 = 38.4 matches the finger's column of 38. Moving the finger means
        // moving the pivot as well.
        hand.pivotY = 0.95f;
        hand.draw = [](SpriteCanvas& c) {
            auto finger = Capsule(38, 14, 38, 64, 13);
            auto palm = Box(62, 86, 34, 32, 18);
            // The three knuckles step down to the right, and overlap the palm so that the union
            // has no gaps.
            auto knuckles = Union({Capsule(62, 62, 62, 72, 11), Capsule(82, 66, 82, 76, 10), Capsule(96, 74, 96, 88, 9)});
            auto thumb = Capsule(26, 98, 34, 78, 10);
            c.DropShadow(Grow(Union({finger, palm, knuckles, thumb}), 4), 4, 6);
            // The parts are joined before painting so that one outline runs around the whole hand.
            // Painted one by one, they would draw outlines across each other where they overlap.
            c.Part(Union({finger, palm, knuckles, thumb}), Hex("#ffffff"), 6);
            c.Fill(Box(64, 116, 28, 6, 3), Hex("#4aa3f0"));
        };
        out.push_back(hand);
    }
    Add(out, ui + "Arrow", [](SpriteCanvas& c) {
        // Points right, with the tip at 116, 64. The shaft covers rows 48 to 80, evenly about the
        // middle row.
        auto arrow = Polygon({{14, 48}, {66, 48}, {66, 22}, {116, 64}, {66, 106}, {66, 80}, {14, 80}});
        c.DropShadow(arrow);
        c.Part(arrow, Hex("#ffd23a"), 6);
    });
    Add(out, ui + "Exclamation", [](SpriteCanvas& c) {
        c.DropShadow(Circle(64, 64, 50));
        c.Part(Circle(64, 64, 48), Hex("#ffd23a"), 5);
        // With its radius of 9 the stroke ends at row 81, and the dot begins at 85, so a gap of 4
        // rows keeps them apart.
        c.Fill(Capsule(64, 34, 64, 72, 9), kInk);
        c.Fill(Circle(64, 94, 9), kInk);
    });
    // A radius of 62 leaves 2 pixels free around the circle, so its soft edge is not cut off by
    // the image. MaskRect leaves 1 pixel for the same reason.
    Add(out, ui + "MaskCircle", [](SpriteCanvas& c) { c.Fill(Circle(64, 64, 62), Hex("#ffffff")); });
    AddSliced(out, ui + "MaskRect", 64, 64, 24, [](SpriteCanvas& c) { c.Fill(Box(32, 32, 31, 31, 20), Hex("#ffffff")); });
    // The box reaches one pixel past the image on each side, so its antialiased edge falls outside
    // and the image is filled evenly up to its border. Blocker does the same.
    AddSliced(out, ui + "White", 16, 16, 0, [](SpriteCanvas& c) { c.Fill(Box(8, 8, 9, 9), Hex("#ffffff")); });
    // The last two digits of the colour are alpha: e6 is 230 of 255, about 0.9, so a little of the
    // background shows through.
    AddSliced(out, ui + "Toast", 96, 64, 30, [](SpriteCanvas& c) { c.Fill(Box(48, 32, 46, 30, 30), Hex("#2b2530e6")); });
    AddSliced(out, ui + "Bubble", 96, 96, 40, [](SpriteCanvas& c) {
        c.Fill(Box(48, 50, 44, 44, 28), WithAlpha(Hex("#1a1020"), 0.25f));
        c.Part(Box(48, 47, 42, 42, 26), Hex("#ffffff"), 4);
    });
    Add(out, ui + "BubbleTail", [](SpriteCanvas& c) {
        c.Part(Polygon({{34, 0}, {94, 0}, {64, 70}}), Hex("#ffffff"), 4);
        // Paints over the outline along the tail's base at the top edge. Without it a dark line
        // would separate the tail from the white bubble it joins.
        c.Fill(Box(64, 0, 34, 6), Hex("#ffffff"));
    });
    Add(out, ui + "PendingRing", [](SpriteCanvas& c) {
        c.Fill(Ring(64, 64, 44, 16), WithAlpha(Hex("#ffffff"), 0.3f));
        // The polygon is a wedge with its corner at the centre. It opens straight up and runs
        // clockwise to the lower left corner, 225 of 360 degrees, so five eighths of the ring turn
        // yellow over the faint full ring. The partial arc makes a rotation visible.
        c.Part(Intersect(Ring(64, 64, 44, 16), Polygon({{64, 64}, {64, 0}, {128, 0}, {128, 128}, {0, 128}})),
               Hex("#ffd23a"), 4);
    });
    AddSliced(out, ui + "TabActive", 96, 96, 40, [](SpriteCanvas& c) {
        // The box runs to row 100, beyond the 96-pixel image, so its lower rounded corners are
        // mostly cut away.
        c.Part(Box(48, 56, 42, 44, 26), Hex("#fff8ee"), 4);
        // A square box in the tab's own colour covers what is left of the corners and outline
        // below row 78, leaving the tab open at the bottom. The colour is that of Panel, so the
        // two can join without a seam. Both calls must use the same colour.
        c.Fill(Box(48, 88, 42, 10), Hex("#fff8ee"));
    });
    AddSliced(out, ui + "TabInactive", 96, 96, 40, [](SpriteCanvas& c) {
        c.Part(Box(48, 56, 42, 44, 26), Hex("#e3c9a8"), 4);
        c.Fill(Box(48, 88, 42, 10), Hex("#e3c9a8"));
    });
    AddSliced(out, ui + "PhoneBezel", 128, 128, 56, [](SpriteCanvas& c) {
        // Nested boxes from the outside in. The radius shrinks by as much as the half size does
        // (60, 56, 50 with 46, 42, 36), which keeps the corners concentric and the rims an even 4
        // and 6 pixels wide.
        c.Fill(Box(64, 66, 62, 60, 48), WithAlpha(Hex("#1a1020"), 0.35f));
        c.Fill(Box(64, 64, 60, 60, 46), Hex("#241c2b"));
        c.Fill(Box(64, 64, 56, 56, 42), Hex("#3a3142"));
        c.Fill(Box(64, 64, 50, 50, 36), Hex("#16111b"));
    });
    // The alpha of b3 is 179 of 255, about 0.7, so it dims what lies beneath without hiding it.
    AddSliced(out, ui + "Blocker", 16, 16, 0, [](SpriteCanvas& c) { c.Fill(Box(8, 8, 9, 9), Hex("#140c1ab3")); });

    const std::string sym = "Sprites/UI/Symbols/";
    // Copied into the lambdas that capture by value, so the drawings do not refer back to this
    // local.
    const Rgba w = Hex("#ffffff");
    Add(out, sym + "Gear", [=](SpriteCanvas& c) {
        std::vector<Sdf> teeth{Circle(64, 64, 38)};
        // Eight teeth stand 45 degrees apart on a circle of 42; the second one is centred near
        // 93.7, 93.7. The boxes are not rotated. Their inner sides reach into the hub of radius
        // 38, so they fuse with it. CosDeg and SinDeg keep the result equal on different machines.
        for (int i = 0; i < 8; ++i)
            teeth.push_back(Box(64 + CosDeg(45.f * i) * 42, 64 + SinDeg(45.f * i) * 42, 11, 11, 4));
        // The hole is cut before painting, so the gear's outline follows the hole too and the
        // background shows through it.
        auto gear = Subtract(Union(teeth), Circle(64, 64, 16));
        c.DropShadow(gear);
        c.Part(gear, Hex("#8a93a0"), 5);
    });
    Add(out, sym + "Phone", [=](SpriteCanvas& c) {
        auto phone = Box(64, 64, 32, 52, 10);
        c.DropShadow(phone);
        c.Part(phone, Hex("#3b3340"), 5);
        c.Fill(Box(64, 60, 24, 38, 3), Hex("#8fd0ff"));
        c.Fill(Circle(64, 106, 4), w);
    });
    Add(out, sym + "Plus", [=](SpriteCanvas& c) {
        auto plus = Union(Box(64, 64, 44, 14, 7), Box(64, 64, 14, 44, 7));
        c.DropShadow(plus);
        c.Part(plus, Hex("#5cc65a"), 5);
    });
    Add(out, sym + "Check", [=](SpriteCanvas& c) {
        // The two strokes share the point 52, 92, where their round ends merge into a smooth
        // corner. The entry named Tick further down is a slightly larger version with its own
        // coordinates.
        auto tick = Union(Capsule(26, 66, 52, 92, 12), Capsule(52, 92, 102, 36, 12));
        c.DropShadow(tick);
        c.Part(tick, Hex("#5cc65a"), 5);
    });
    Add(out, sym + "Close", [=](SpriteCanvas& c) {
        auto x = Union(Capsule(32, 32, 96, 96, 13), Capsule(96, 32, 32, 96, 13));
        c.DropShadow(x);
        c.Part(x, Hex("#ef5a5a"), 5);
    });
    Add(out, sym + "Back", [=](SpriteCanvas& c) {
        auto arrow = Polygon({{14, 64}, {62, 20}, {62, 46}, {112, 46}, {112, 82}, {62, 82}, {62, 108}});
        c.DropShadow(arrow);
        c.Part(arrow, Hex("#4aa3f0"), 5);
    });
    Add(out, sym + "Clock", [=](SpriteCanvas& c) {
        c.DropShadow(Circle(64, 64, 50));
        c.Part(Circle(64, 64, 48), w, 5);
        c.Fill(Capsule(64, 64, 64, 32, 5), kInk);
        c.Fill(Capsule(64, 64, 86, 72, 5), kInk);
    });
    Add(out, sym + "Lock", [=](SpriteCanvas& c) {
        // The box removes the ring between rows 56 and 84. The body starts at row 52 and is
        // painted after the shackle, so it hides the cut ends.
        auto shackle = Subtract(Ring(64, 50, 24, 12), Box(64, 70, 40, 14));
        auto body = Box(64, 82, 38, 30, 8);
        // One shadow for the joined shape. Separate ones would let the shadow of the second part
        // darken the first.
        c.DropShadow(Union(shackle, body));
        c.Part(shackle, Hex("#8a93a0"), 5);
        c.Part(body, Hex("#ffc83a"), 5);
        c.Fill(Capsule(64, 76, 64, 90, 5), kInk);
    });
    Add(out, sym + "Cart", [=](SpriteCanvas& c) {
        auto basket = Polygon({{22, 38}, {108, 38}, {96, 84}, {36, 84}});
        auto handle = Capsule(10, 26, 26, 40, 6);
        c.DropShadow(Union(basket, handle));
        // The handle goes before the basket, which then covers the place where they meet.
        c.Part(handle, Hex("#8a93a0"), 4);
        c.Part(basket, Hex("#4aa3f0"), 5);
        c.Fill(Capsule(48, 50, 48, 72, 4), w);
        c.Fill(Capsule(66, 50, 66, 72, 4), w);
        c.Fill(Capsule(84, 50, 84, 72, 4), w);
        c.Part(Circle(44, 102, 10), kInk, 3);
        c.Part(Circle(90, 102, 10), kInk, 3);
    });
    Add(out, sym + "Filter", [=](SpriteCanvas& c) {
        auto funnel = Polygon({{16, 24}, {112, 24}, {74, 68}, {74, 106}, {54, 96}, {54, 68}});
        c.DropShadow(funnel);
        c.Part(funnel, Hex("#ffb444"), 5);
    });
    Add(out, sym + "Tick", [=](SpriteCanvas& c) {
        auto tick = Union(Capsule(24, 66, 52, 94, 12), Capsule(52, 94, 106, 34, 12));
        c.DropShadow(tick);
        c.Part(tick, Hex("#5cc65a"), 5);
    });
    Add(out, sym + "Minus", [=](SpriteCanvas& c) {
        auto minus = Box(64, 64, 44, 14, 7);
        c.DropShadow(minus);
        c.Part(minus, Hex("#ef5a5a"), 5);
    });
    // Lid and bin stay separate shapes with a gap between rows 38 and 42, but share one shadow
    // cast before either is painted.
    Add(out, sym + "Trash", [=](SpriteCanvas& c) {
        auto lid = Box(64, 30, 40, 8, 4);
        auto bin = Polygon({{32, 42}, {96, 42}, {88, 110}, {40, 110}});
        c.DropShadow(Union(lid, bin));
        c.Part(lid, Hex("#8a93a0"), 4);
        c.Part(bin, Hex("#b4bcc8"), 5);
        c.Fill(Capsule(52, 56, 54, 96, 4), Hex("#6b7280"));
        c.Fill(Capsule(76, 56, 74, 96, 4), Hex("#6b7280"));
    });
    // The same drawing as the Energy currency icon, repeated under the symbols' folder.
    Add(out, sym + "Energy", [](SpriteCanvas& c) { Bolt(c); });
    Add(out, sym + "Box", [](SpriteCanvas& c) { CardboardBox(c, 0); });
    // A paint roller: the skins repaint the cafe.
    Add(out, sym + "Skin", [=](SpriteCanvas& c) {
        auto roller = Box(58, 34, 42, 18, 9);
        auto frame = Union({Capsule(104, 34, 112, 34, 5), Capsule(112, 34, 112, 62, 5), Capsule(112, 62, 64, 62, 5)});
        auto handle = Capsule(64, 62, 64, 114, 9);
        c.DropShadow(Union({roller, frame, handle}));
        // The frame is painted first because both the handle and the roller overlap its ends and
        // have to cover them.
        c.Part(frame, Hex("#8a93a0"), 4);
        c.Part(handle, Hex("#3b3340"), 4);
        c.Part(roller, Hex("#ff7eb6"), 5);
        c.Fill(Box(48, 28, 24, 5, 3), WithAlpha(w, 0.45f));
    });
    Add(out, sym + "Ad", [=](SpriteCanvas& c) {
        auto screen = Box(64, 64, 52, 38, 10);
        c.DropShadow(screen);
        c.Part(screen, Hex("#ef5a5a"), 5);
        // The triangle's corners average to 64, 64, the middle of the screen, so its weight is
        // centred even though its bounding box sits to the right.
        c.Fill(Polygon({{52, 42}, {88, 64}, {52, 86}}), w);
    });
}

// The checkout, settings and closing screens' own faces and symbols.
void ScreenArt(std::vector<SpriteEntry>& out) {
    // Adds to the same two folders as UiArt, so a new name has to differ from the names used
    // there.
    const std::string ui = "Sprites/UI/";
    const std::string sym = "Sprites/UI/Symbols/";
    const Rgba w = Hex("#ffffff");
    AddSliced(out, ui + "ButtonWarm", 96, 96, 40, ButtonFace(Hex("#f59a3c")));
    Add(out, sym + "Sound", [=](SpriteCanvas& c) {
        auto speaker = Union(Box(36, 64, 14, 18, 3), Polygon({{44, 46}, {74, 22}, {74, 106}, {44, 82}}));
        c.DropShadow(speaker);
        c.Part(speaker, Hex("#4aa3f0"), 5);
        // The box takes away everything left of column 74, the ring's centre, and leaves a half
        // circle opening from the speaker. The next ring is wider and reaches beyond rows 24 to
        // 104, so its box has to be taller.
        c.Part(Subtract(Ring(74, 64, 26, 8), Box(50, 64, 24, 40)), w, 4);
        c.Part(Subtract(Ring(74, 64, 44, 8), Box(50, 64, 24, 60)), w, 4);
    });
    Add(out, sym + "Music", [=](SpriteCanvas& c) {
        // Heads, stems and beam become one shape first, so the outline runs around the note and
        // not between its pieces.
        auto note = Union({Ellipse(40, 96, 18, 14), Ellipse(92, 84, 18, 14), Box(55, 60, 5, 36), Box(107, 48, 5, 36),
                           Polygon({{50, 24}, {112, 12}, {112, 30}, {50, 42}})});
        c.DropShadow(note);
        c.Part(note, Hex("#b36ae0"), 5);
    });
    Add(out, sym + "Vibration", [=](SpriteCanvas& c) {
        auto phone = Box(64, 64, 26, 44, 8);
        c.DropShadow(phone);
        c.Part(phone, Hex("#3b3340"), 5);
        c.Fill(Box(64, 60, 18, 32, 3), Hex("#8fd0ff"));
        // Mirrors the wave about column 64: the factor -1 puts the strokes at columns 24 and 16,
        // and 1 puts them at 104 and 112. The four strokes share end points and form one zigzag on
        // each side.
        for (float side : {-1.f, 1.f}) {
            c.Part(Capsule(64 + side * 40, 40, 64 + side * 48, 52, 4), Hex("#ffc83a"), 3);
            c.Part(Capsule(64 + side * 48, 52, 64 + side * 40, 64, 4), Hex("#ffc83a"), 3);
            c.Part(Capsule(64 + side * 40, 64, 64 + side * 48, 76, 4), Hex("#ffc83a"), 3);
            c.Part(Capsule(64 + side * 48, 76, 64 + side * 40, 88, 4), Hex("#ffc83a"), 3);
        }
    });
    Add(out, sym + "Home", [=](SpriteCanvas& c) {
        auto house = Union(Polygon({{64, 18}, {112, 60}, {16, 60}}), Box(64, 82, 34, 28, 4));
        c.DropShadow(house);
        c.Part(house, Hex("#f59a3c"), 5);
        c.Fill(Box(64, 92, 10, 18, 3), Hex("#7a4a22"));
    });
    Add(out, sym + "Privacy", [=](SpriteCanvas& c) {
        // The box and the triangle are both 80 wide and overlap from row 56 to 80, so the sides
        // run straight down before they taper to the point.
        auto shield = Union(Box(64, 50, 40, 30, 8), Polygon({{24, 56}, {104, 56}, {64, 114}}));
        c.DropShadow(shield);
        c.Part(shield, Hex("#5cc65a"), 5);
        c.Fill(Union(Capsule(46, 62, 60, 78, 6), Capsule(60, 78, 86, 46, 6)), w);
    });
    Add(out, sym + "ClosedSign", [=](SpriteCanvas& c) {
        c.Part(Capsule(34, 30, 64, 10, 3), Hex("#8a93a0"), 3);
        c.Part(Capsule(94, 30, 64, 10, 3), Hex("#8a93a0"), 3);
        auto board = Box(64, 70, 54, 34, 10);
        c.DropShadow(board);
        c.Part(board, Hex("#ef5a5a"), 5);
        c.Fill(Box(64, 70, 40, 6, 3), w);
    });
}

// The level-game template's widgets: a grey button face, the speed gauge and its x1 and x2
// faces, the bar's inside, record gauge and marker, and the multiplier picker and its path ends.
// The collect effects' art: the pulse ring, a coin turning in four frames, the crane's parts.
void CollectEffectArt(std::vector<SpriteEntry>& out) {
    // The white ring and the coin frames are separate images; the animation itself is not made
    // here. The number in a coin's path is its frame, counted from 0.
    const std::string fx = "Sprites/Effects/";
    Add(out, fx + "Ring", [](SpriteCanvas& c) { c.Fill(Ring(64, 64, 52, 10), Hex("#ffffff")); });
    // The coin seen face on, turning to its edge: each frame narrows the face.
    const float widths[4] = {46, 34, 18, 6};
    for (int i = 0; i < 4; ++i)
        Add(out, fx + "CoinSpin" + std::to_string(i), [=](SpriteCanvas& c) {
            const Rgba gold = Hex("#ffc83a");
            // The height stays at 46 while the width shrinks, as for a disc turning about its
            // upright axis. Frame 0 is a full circle, 46 by 46.
            auto face = Ellipse(64, 64, widths[i], 46);
            c.DropShadow(face);
            c.Part(face, gold);
            // The inner face narrows with the coin; in frame 0 it is about 34 by 34. The last
            // frame, at 6, is skipped because the inner face would be under 5 pixels to each side
            // of the centre.
            if (widths[i] > 12) c.Fill(Ellipse(64, 64, widths[i] * 0.74f, 34), Darker(gold, 0.2f));
            // The highlight moves towards the centre as the coin narrows. The added 1 keeps it
            // from vanishing: in the last frame its half width is 6 * 0.18 + 1 = 2.08.
            c.Fill(Ellipse(64 - widths[i] * 0.35f, 46, widths[i] * 0.18f + 1, 8), Lighter(gold, 0.5f));
        });
    Add(out, fx + "CraneRail", [](SpriteCanvas& c) {
        c.Part(Box(64, 30, 60, 10, 3), Hex("#f2b233"));
        // Five dark marks at columns 16, 40, 64, 88 and 112, spaced evenly about the middle of the
        // rail.
        for (int x = 16; x <= 112; x += 24)
            c.Fill(Box(float(x), 30, 4, 8), Hex("#2e2330"));
        c.Part(Box(64, 52, 18, 12, 4), Hex("#8a8f9a"));
        // Starts at row 64, where the trolley ends, and runs to the bottom edge of the image, so a
        // piece placed directly below can continue the line.
        c.Fill(Box(64, 96, 3, 32), Hex("#2e2330"));
    });
    Add(out, fx + "CraneClaw", [](SpriteCanvas& c) {
        const Rgba steel = Hex("#c9d2dc");
        c.Part(Box(64, 28, 22, 12, 4), Hex("#8a8f9a"));
        // The two jaws mirror each other about column 64: an x here becomes 128 - x in the next
        // polygon, as 46 and 82. Change both to keep the claw even.
        c.Part(Polygon({{46, 36}, {56, 40}, {40, 100}, {52, 116}, {38, 118}, {26, 100}}), steel);
        c.Part(Polygon({{82, 36}, {72, 40}, {88, 100}, {76, 116}, {90, 118}, {102, 100}}), steel);
    });
}

void TemplateArt(std::vector<SpriteEntry>& out) {
    const std::string t = "Sprites/UI/Template/";
    const Rgba w = Hex("#ffffff");
    AddSliced(out, t + "ButtonGrey", 96, 96, 40, ButtonFace(Hex("#7d8794")));
    // One pixel smaller on each side than BarFill and two smaller than BarBack, with the same
    // canvas and border, so the layers nest. BarRecord has the outline of BarFill but lets the
    // colour beneath show through.
    AddSliced(out, t + "BarInside", 64, 40, 18, [](SpriteCanvas& c) { c.Fill(Box(32, 20, 27, 14, 14), Hex("#2b2130")); });
    AddSliced(out, t + "BarRecord", 64, 40, 18, [](SpriteCanvas& c) {
        c.Fill(Box(32, 20, 28, 15, 15), WithAlpha(Hex("#ffd23a"), 0.55f));
    });
    // Shared by the three gauges. A face of 0 draws the plain dial; 1 and 2 also move the needle
    // and add a tag with that number.
    const auto gauge = [=](SpriteCanvas& c, int face) {
        // Cuts the circle off at row 102, which gives the dial a flat foot.
        auto dial = Subtract(Circle(64, 72, 52), Box(64, 118, 60, 16));
        c.DropShadow(dial);
        c.Part(dial, Hex("#fff8ee"), 5);
        c.Fill(Subtract(Ring(64, 72, 38, 10), Box(64, 100, 60, 30)), Hex("#5cc65a"));
        // Red goes over the right half of the green arc. It uses the same ring and the same cut at
        // row 70, so no green shows around it. The order of the two fills matters.
        c.Fill(Subtract(Intersect(Ring(64, 72, 38, 10), Box(96, 60, 32, 40)), Box(64, 100, 60, 30)), Hex("#ef5a5a"));
        // The needle leans further right on the faster face.
        const float tipX = face == 2 ? 92 : face == 1 ? 46 : 64;
        // The tips are 64, 38 for the plain dial, which is straight up, 46, 46 for face 1, to the
        // left, and 92, 52 for face 2, to the right. The foot stays at 64, 74 under the hub.
        const float tipY = face == 2 ? 52 : face == 1 ? 46 : 38;
        c.Fill(Capsule(64, 74, tipX, tipY, 5), kInk);
        c.Fill(Circle(64, 74, 8), kInk);
        if (face > 0) {
            // The speed on a tag across the dial's foot.
            c.Part(Box(64, 104, 32, 18, 9), face == 2 ? Hex("#ffd23a") : w, 4);
            // The times sign is made of two crossed strokes around 50, 104. The digit stands
            // beside it at 76, 104, on the same middle row.
            c.Fill(Union(Capsule(44, 96, 56, 112, 4), Capsule(56, 96, 44, 112, 4)), kInk);
            Digits(c, std::to_string(face), 76, 104, 22, kInk);
        }
    };
    // The entry keeps its own copy of the gauge lambda, which is why it can be painted after this
    // function ends.
    Add(out, t + "SpeedGauge", [=](SpriteCanvas& c) { gauge(c, 0); });
    Add(out, t + "SpeedGauge1X", [=](SpriteCanvas& c) { gauge(c, 1); });
    Add(out, t + "SpeedGauge2X", [=](SpriteCanvas& c) { gauge(c, 2); });
    Add(out, t + "RecordMarker", [=](SpriteCanvas& c) {
        auto pole = Capsule(44, 20, 44, 112, 5);
        auto flag = Polygon({{48, 18}, {104, 34}, {48, 52}});
        c.DropShadow(Union(pole, flag));
        c.Part(pole, Hex("#8a93a0"), 4);
        c.Part(flag, Hex("#ffd23a"), 4);
    });
    Add(out, t + "Picker", [=](SpriteCanvas& c) {
        // Points down, with its tip at 64, 108.
        auto arrow = Polygon({{24, 20}, {104, 20}, {64, 108}});
        c.DropShadow(arrow);
        c.Part(arrow, Hex("#ffd23a"), 6);
    });
    Add(out, t + "PathEnd", [=](SpriteCanvas& c) {
        c.DropShadow(Circle(64, 64, 30));
        c.Part(Circle(64, 64, 28), Hex("#f59a3c"), 5);
    });
}

void StartUpArt(std::vector<SpriteEntry>& out) {
    // For images that need a size but no border setting; border and pivot keep their defaults.
    // Capturing `out` by reference is fine, since the helper is used within this function and is
    // not stored.
    const auto add = [&out](std::string path, int w, int h, Draw draw) {
        SpriteEntry e;
        e.path = std::move(path);
        e.width = w;
        e.height = h;
        e.draw = std::move(draw);
        out.push_back(std::move(e));
    };
    // The size constants come from the same header as the drawing functions, so canvas and artwork
    // are changed in one place.
    add("Sprites/Splash/GameLogo", kGameLogoWidth, kGameLogoHeight, GameLogo);
    add("Sprites/Splash/StudioLogo", kStudioLogoWidth, kStudioLogoHeight, StudioLogo);
}

// Prints three significant digits and drops trailing zeros. A float 0.3 widened to double is
// slightly off, and this still gives 0.3 and not a long tail of digits.
std::string FloatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g", double(v));
    return buf;
}

// The moving effects' art: the light band a shine sweeps over a button, and a tile of diagonal
// stripes that scrolls seamlessly (its stripes meet across every edge).
void MotionEffectArt(std::vector<SpriteEntry>& out) {
    const std::string ui = "Sprites/UI/";
    // Built in place because it needs a size of 64 by 256 without a sliced border.
    SpriteEntry band;
    band.path = ui + "LightBand";
    band.width = 64;
    band.height = 256;
    band.draw = [](SpriteCanvas& c) {
        // A slanted white band, brightest along its middle, fading to nothing at its sides.
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // The centre line moves 0.12 pixels to the left per row: 47.36 at the top, 32 at
                // row 128 and about 16.8 at the bottom.
                const float centre = 32 + (128 - float(y)) * 0.12f;
                // Distance from the centre line, measured at the middle of the pixel and scaled so
                // that 1 is the band's edge, 18 pixels away.
                const float d = (float(x) + 0.5f - centre) / 18.f;
                // Falls smoothly from 1 to 0 and flattens out at both ends, so no line shows at
                // the edge: halfway out, at d = 0.5, it is 0.75 * 0.75 = 0.5625. Outside the band
                // the square would rise again, hence the test.
                const float a = d * d < 1 ? (1 - d * d) * (1 - d * d) : 0.f;
                // Written pixel by pixel, because a shape fill would give one even colour with a
                // sharp edge. The factor caps the middle at 0.85.
                if (a > 0) c.Paint(x, y, Hex("#ffffff"), a * 0.85f);
            }
    };
    out.push_back(std::move(band));
    Add(out, ui + "StripeTile", [](SpriteCanvas& c) {
        c.Fill(Box(64, 64, 64, 64), Hex("#f6e7cf"));
        // Four stripes across the 128-pixel tile at 45 degrees, repeated past the corners.
        for (int k = -2; k <= 2; ++k) {
            // Stripes are 64 apart, which divides 128, so a stripe cut by the right edge continues
            // at the left. Each leans 128 columns over the height, two whole steps, so the bottom
            // row meets the top row as well. The stripe for k = 0 starts at columns -16 to 16, and
            // the one for k = -2 ends there. Changing the spacing or the lean breaks the joins.
            const float o = float(k) * 64;
            c.Fill(Polygon({{o - 16, 0}, {o + 16, 0}, {o + 144, 128}, {o + 112, 128}}), Hex("#e9cfa8"));
        }
    });
}

}  // namespace

// Each call builds a new list, in a fixed order. That order decides the order of the manifest's
// lines and, if the list is passed on unchanged, the cells of the contact sheet.
std::vector<SpriteEntry> Catalog() {
    std::vector<SpriteEntry> out;
    TableIcons(out);
    RegistryIcons(out);
    CollectEffectArt(out);
    UiArt(out);
    ScreenArt(out);
    TemplateArt(out);
    StartUpArt(out);
    MotionEffectArt(out);
    return out;
}

// Writes one line of JSON per entry, keyed by path, in list order, so equal lists give equal text.
// Paths are inserted without escaping and must therefore be free of quotes and backslashes. An
// empty list gives just the two braces.
std::string ManifestText(const std::vector<SpriteEntry>& entries) {
    std::string s = "{\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const SpriteEntry& e = entries[i];
        s += "  \"" + e.path + "\": {\"width\": " + std::to_string(e.width) + ", \"height\": " +
             std::to_string(e.height) + ", \"pivot\": [" + FloatText(e.pivotX) + ", " + FloatText(e.pivotY) +
             "], \"border\": [" + std::to_string(e.border[0]) + ", " + std::to_string(e.border[1]) + ", " +
             std::to_string(e.border[2]) + ", " + std::to_string(e.border[3]) + "]}";
        // JSON allows no comma after the last entry. Comparing i + 1 with the size avoids
        // subtracting from an unsigned count.
        s += i + 1 < entries.size() ? ",\n" : "\n";
    }
    s += "}\n";
    return s;
}

}  // namespace uiart
