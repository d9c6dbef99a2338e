/*
 * Examines templates, locale texts, level files, the play controller and the skin table, and
 * describes each problem as one line of text. The checks collect findings instead of stopping at
 * the first, so an empty list means nothing was found, and ReportContentFindings turns a list into
 * log warnings. For locale texts, CheckLocalePatterns gets the expected counts from FillsOfTerm
 * and passes them with the text to PlaceholderFindings, which reads tokens through
 * ParsePlaceholder. CheckCoreTemplates builds real objects, so the templates must be registered
 * before it runs.
 */
#include "content/core/CoreContentChecks.h"

#include <algorithm>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/locale/Localization.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/flow/VQJSONLevelData.h"
#include "game/core/flow/VQLevelMapBase.h"
#include "game/core/flow/VirtualLevels.h"
#include "game/core/helpers/Define.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe::content {

std::vector<std::string> CheckCoreTemplates() {
    std::vector<std::string> out;
    // Built under an inactive holder so no creation callback runs while looking.
    auto* holder = eng::GameObject::Create("ContentCheck");
    holder->SetActive(false);
    for (VQObjectPoolItemType type : ObjectPoolItemTypes::All()) {
        const std::string path = ObjectPoolItemTypes::PathOf(type);
        const std::string number = std::to_string(int(type));
        if (!eng::Templates::Exists(path)) {
            out.push_back("missing pool template " + path + " (" + number + ")");
            continue;
        }
        eng::GameObject* go = eng::Templates::Instantiate(path, holder->transform());
        auto* item = go ? go->GetComponent<VQObjectPoolItemBase>() : nullptr;
        // The player and the city are created outside the pool and need no pooled base.
        const bool unpooled =
            type == VQObjectPoolItemType::VQPfMainCharacter1 || type == VQObjectPoolItemType::VQPfCity1;
        // The tests form one chain, so a template yields at most one finding here: a wrong stamp
        // hides a wrong name. A pooled type whose instance came back null is reported as having no
        // component.
        if (!item && unpooled) {
            if (go && go->name() != ObjectPoolItemTypes::NameOf(type))
                out.push_back("pool template " + path + " is named \"" + go->name() + "\"");
        } else if (!item) {
            out.push_back("pool template " + path + " has no pooled-object component");
        } else if (item->ObjectItemType() != type) {
            out.push_back("pool template " + path + " is stamped " +
                          std::to_string(int(item->ObjectItemType())) + " instead of " + number);
        } else if (go->name() != ObjectPoolItemTypes::NameOf(type)) {
            out.push_back("pool template " + path + " is named \"" + go->name() + "\"");
        }
        if (go) eng::Object::Destroy(go);
    }
    if (!eng::Templates::Exists("Levels/Level1")) {
        out.push_back("missing level template Levels/Level1");
    } else if (eng::GameObject* level = eng::Templates::Instantiate("Levels/Level1", holder->transform())) {
        if (!level->GetComponent<VQLevelMapBase>()) out.push_back("Levels/Level1 has no level component");
    }
    const char* dataPath = "LevelAssetData/LevelAsset_1";
    auto text = eng::Resources::LoadText(dataPath);
    if (!text) {
        out.push_back(std::string("missing level data ") + dataPath + ".json");
    } else if (!VQJSONLevelData::LoadFromJsonText(*text)) {
        out.push_back(std::string("level data ") + dataPath + ".json does not parse");
    }
    // Takes the level instance along, since that one is parented to the holder and not destroyed
    // on its own.
    eng::Object::Destroy(holder);
    return out;
}

std::vector<std::string> CheckPlayController(const ControllerGame& game) {
    std::vector<std::string> out;
    // One flag covers several references, so the finding lists the candidates instead of naming
    // the one that is absent.
    if (!game.CreationHookRan())
        out.push_back(
            "play controller lacks a light, camera component, map root, UI controller or ParentHand");
    if (eng::GameObject* test = game.TestLevel())
        out.push_back("play controller has the test level \"" + test->name() + "\" set");
    const ControllerUI* ui = game.UI();
    if (!ui) {
        out.push_back("play controller has no UI controller");
        // The menu tests below read through ui, so they cannot run without it.
        return out;
    }
    if (!ui->MenuMain()) out.push_back("UI controller lacks its main menu");
    if (!ui->MenuPlaying()) out.push_back("UI controller lacks its HUD");
    if (!ui->MenuPlayResultSuccess()) out.push_back("UI controller lacks its success menu");
    if (!ui->MenuPlayResultFail()) out.push_back("UI controller lacks its fail menu");
    return out;
}

int ReportContentFindings(const std::vector<std::string>& findings) {
    for (const auto& f : findings)
        eng::Log::Warning("[Content] " + f);
    return int(findings.size());
}

}  // namespace cafe::content

namespace cafe::content {

namespace {

// Compares directly, so unlike std::isdigit it ignores the C locale and accepts negative char
// values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips plain spaces only, not tabs. The result may equal p.size(), so callers test the bound
// before they read p[j].
size_t SkipSpaces(std::string_view p, size_t j) {
    while (j < p.size() && p[j] == ' ')
        ++j;
    return j;
}

// The formatter's token grammar: "{" index [","[-]width] [":"format] "}". Returns the index and
// sets `end` past the token; -1 when the text at `start` is not a token.
long ParsePlaceholder(std::string_view p, size_t start, size_t& end) {
    size_t j = start + 1;
    // A digit must follow the brace at once: "{}" and "{ 0}" are not tokens.
    if (j >= p.size() || !IsDigit(p[j])) return -1;
    long index = 0;
    while (j < p.size() && IsDigit(p[j])) {
        // Keeps a long run of digits from overflowing: once the index has seven digits, the rest
        // are consumed but dropped, so "{12345678}" gives 1234567.
        if (index < 1000000) index = index * 10 + (p[j] - '0');
        ++j;
    }
    j = SkipSpaces(p, j);
    if (j < p.size() && p[j] == ',') {
        j = SkipSpaces(p, j + 1);
        // The width is checked for shape and its value thrown away. In "{0,-8:N2}" the sign and
        // the 8 are passed over and the format follows; "{0,-}" is refused because the sign needs
        // a digit after it.
        if (j < p.size() && p[j] == '-') ++j;
        if (j >= p.size() || !IsDigit(p[j])) return -1;
        while (j < p.size() && IsDigit(p[j]))
            ++j;
        j = SkipSpaces(p, j);
    }
    if (j < p.size() && p[j] == ':') {
        // The format runs to the first closing brace and may be empty, so "{0:}" is a token. An
        // opening brace inside it refuses the token, and a format that never closes is caught by
        // the test below.
        while (++j < p.size() && p[j] != '}')
            if (p[j] == '{') return -1;
    }
    if (j >= p.size() || p[j] != '}') return -1;
    // Written on success only, so a caller may use it only when the returned index is not
    // negative.
    end = j + 1;
    return index;
}

struct PatternTerm {
    const char* key;
    // Counts placeholders from {0} upwards: 2 stands for {0} and {1}.
    int fills;
};

// Terms their callers fill, with the number of values filled in.
constexpr PatternTerm kPatternTerms[] = {
    {"TextUnlockAt", 1},
    {"ActionNameAcceptOrder", 1},
    {"TextCountFormat", 1},
    {"TextItemCountFormat", 1},
    {"TextPlaceInFormat", 1},
    {"TextNewItemsUnlockedFormat", 1},
    {"TextRequireCafeLevelFormat", 1},
    {"TextPartTimeWorkingFormat", 1},
    {"TextFullTimeWorkingFormat", 2},
    {"TextPaymentExtraChangeFormat", 1},
    {"TextChangeOverpaidFormat", 1},
    {"TextHirePermanantlyFormat", 1},
    {"MessageNoAvailableMachine", 1},
    {"MessageObtainedCashFormat", 1},
    {"MessageObtainedEnergyFormat", 1},
    {"MessageObtainedMoneyAndEnergyFormat", 2},
    {"HowToRaiseCafeLevelFormat", 1},
    {"HowToOpenSectionFormat", 1},
    {"MessageSaveRecordsReset", 1},
    {"Task_OrderInventory_OW_OutOfStock", 1},
    {"Task_PlaceStockOnShelf", 1},
    {"Task_PlaceFurniture", 1},
    {"Task_OrderInventory", 1},
    {"Task_TapMenuForCoffeeMachine", 1},
    {"Task_TapMenuForJuiceMachine", 1},
    {"Task_TapMenuForBlenderMachine", 1},
    {"Task_SetPriceOfMenu", 1},
    {"Task_AcquireLicence", 1},
    {"Task_CheckoutCustomer", 1},
    {"Task_HireStaffPermanantly", 1},
    {"Task_HireStaffTemporarily", 1},
    {"Task_UpgradeStaff", 1},
    {"Task_UnlockServicePack", 1},
};

}  // namespace

// The table is searched before the wording rule, so "Task_OrderInventory_OW_OutOfStock", which is
// listed, gets {1, 1}, while an unlisted key of that shape gets {1, 0}. Any other key gets zeros,
// which makes every placeholder in its text a finding.
TermFills FillsOfTerm(std::string_view key) {
    for (const auto& t : kPatternTerms)
        if (key == t.key) return {t.fills, t.fills};
    // A task row's own wording is filled like its task, so it may name the target or not.
    if (key.starts_with("Task_") && key.find("_OW_") != std::string_view::npos) return {1, 0};
    return {};
}

// Walks the text once, ticking off expected indexes and noting the others, then reports. For "Pay
// {0} of {2}" with fills and required both 2, index 0 is ticked and 2 is noted, which gives "lacks
// {1}" and "has {2}, which no caller fills".
std::vector<std::string> PlaceholderFindings(std::string_view text, int fills, int required) {
    std::vector<std::string> out;
    // A negative count would turn into a huge size, so it is raised to zero first.
    std::vector<bool> seen(size_t(std::max(fills, 0)), false);
    bool stray = false;
    std::vector<long> extra;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // The closing brace of a proper token is jumped over with it, so one met here belongs to
        // none. Doubled braces are not treated as an escape: "{{" and "}}" count as stray.
        if (c == '}') {
            stray = true;
            ++i;
            continue;
        }
        if (c != '{') {
            ++i;
            continue;
        }
        size_t end = 0;
        const long index = ParsePlaceholder(text, i, end);
        if (index < 0) {
            stray = true;
            // Steps over the brace alone, so a token inside the refused text is still found:
            // "{a{0}" is marked stray and {0} is still seen.
            ++i;
            continue;
        }
        if (index < fills) {
            // Repeating a placeholder is allowed; an index nobody fills is noted once however
            // often it appears.
            seen[size_t(index)] = true;
        } else if (std::find(extra.begin(), extra.end(), index) == extra.end()) {
            extra.push_back(index);
        }
        i = end;
    }
    // The second bound keeps the index inside seen when required is larger than fills.
    for (int n = 0; n < required && n < fills; ++n)
        if (!seen[size_t(n)]) out.push_back("lacks {" + std::to_string(n) + "}");
    for (long n : extra)
        out.push_back("has {" + std::to_string(n) + "}, which no caller fills");
    if (stray) out.push_back("has braces outside a placeholder");
    return out;
}

std::vector<std::string> CheckLocalePatterns() {
    std::vector<std::string> out;
    for (const auto& language : eng::Localization::Languages()) {
        const std::string& code = language.code;
        // Looked up by name first, because the loop further down visits only the keys this
        // language returns and would not notice an absent one.
        for (const auto& t : kPatternTerms)
            if (!eng::Localization::GetTermText(t.key, code))
                out.push_back("locale " + code + ": pattern term " + t.key + " is missing");
        std::vector<std::string> keys = eng::Localization::TermKeys(code);
        // Sorting gives the findings a stable order, whatever order the keys arrive in.
        std::sort(keys.begin(), keys.end());
        for (const auto& key : keys) {
            const auto text = eng::Localization::GetTermText(key, code);
            if (!text) continue;
            const TermFills fills = FillsOfTerm(key);
            for (const auto& f : PlaceholderFindings(*text, fills.fills, fills.required))
                out.push_back("locale " + code + ": term " + key + " " + f);
        }
    }
    return out;
}

// With 10 level files an exclusion count of 3 passes and 10 or more is a finding. When there are
// no files the comparison is skipped, so their absence is not reported a second time as an
// exclusion problem.
std::vector<std::string> CheckLevelOrder(const VirtualLevels& levels) {
    std::vector<std::string> out;
    const int total = VirtualLevels::_CalculateMaxLevelInFolder(
        Define::LevelFileFolderName, Define::LevelFileFileName, &VirtualLevels::_IsLevelExistInFolder);
    const int excluded = levels._EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING;
    if (total == 0) {
        out.push_back(std::string("no level files under ") + Define::LevelFileFolderName);
    } else if (excluded >= total) {
        out.push_back("level order excludes " + std::to_string(excluded) + " of " + std::to_string(total) +
                      " level files when levels are reused: no level would load once all are cleared");
    }
    // Stands apart from the chain above, since a negative count is below any total and would pass
    // there.
    if (excluded < 0)
        out.push_back("level order exclusion count " + std::to_string(excluded) + " is negative");
    return out;
}

std::vector<std::string> CheckSkinTable(const std::vector<VQSkinManager::_VQStoreSkinInfo>& table,
                                        const std::vector<DescriptorElement::VQSkinType>& designerTypes) {
    using Type = DescriptorElement::VQSkinType;
    std::vector<std::string> out;
    // Falls back to the number, so a finding still identifies a type that has no name.
    auto nameOf = [](Type t) {
        const std::string_view n = VQEnumNames::NameOf(t);
        return n.empty() ? std::to_string(int(t)) : std::string(n);
    };
    for (Type type : designerTypes) {
        // An entry whose material set is empty counts as no entry.
        const bool present = std::any_of(table.begin(), table.end(), [&](const auto& e) {
            return e.SkinType == type && !e.SkinMaterialSet.empty();
        });
        if (!present) out.push_back("skin " + nameOf(type) + " has no material entry");
    }
    // Maps each texture name to the kind of the skin that used it first, across the whole table.
    std::map<std::string, DescriptorElement::VQSkinKind> kindOfTexture;
    auto texture = [&](Type type, const std::string& asset) {
        // An empty name means the skin has no such texture, as with the normal map of a staff
        // uniform.
        if (asset.empty()) return;
        const std::string path = std::string(VQSkinManager::kTextureFolder) + asset;
        if (!eng::Assets::Exists(path + ".png"))
            out.push_back("skin " + nameOf(type) + " names the missing texture " + path);
        const auto kind = DescriptorElement::SkinKindOf(type);
        // emplace leaves an existing entry untouched and returns it, so later users are compared
        // with the first. Two skins of the same kind may share a texture.
        auto [it, added] = kindOfTexture.emplace(asset, kind);
        if (!added && it->second != kind)
            out.push_back("texture " + asset + " serves two skin kinds (again for " + nameOf(type) + ")");
    };
    for (const auto& entry : table) {
        if (entry.SkinType == Type::None) continue;
        for (const auto& data : entry.SkinMaterialSet) {
            if (!data.MaterialForSkin)
                out.push_back("skin " + nameOf(entry.SkinType) + " has an entry without a material");
            texture(entry.SkinType, data.BaseTextureAssetName);
            texture(entry.SkinType, data.NormalTextureAssetName);
        }
    }
    return out;
}

}  // namespace cafe::content
