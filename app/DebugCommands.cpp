/*
 * Parses the developer commands of a script and applies them to the running game. A table gives
 * the argument types and usage text of a command; Validate checks the words against it and then
 * the index and level ranges. Run validates again before it converts the same words, so its
 * branches can dereference the parse results without a test. Purchases, sales and worker levels
 * change the Save model first and then go through ShowHoldingsChange, which brings the menu and
 * the world into line with it.
 */
#include "app/DebugCommands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "core/ClearAll.h"
#include "core/Save.h"
#include "data/AssetKinds.h"
#include "economy/Trade.h"
#include "play/Click.h"
#include "play/Fever.h"
#include "screens/MainMenu.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"
#include "ui/UIManager.h"
#include "world/WorldManager.h"

namespace {

enum class eArg { Int, Double, Kind };

// `args` leaves out the command's own name, so a well-formed call has one word more than it has
// entries. `usage` lacks the leading "debug", which Validate puts in front.
struct CommandShape {
    std::vector<eArg> args;
    const char* usage;
};

// Built on the first call and kept for the later ones. A command added here needs a branch in Run
// as well: without one it would validate, do nothing and still report success.
const std::map<std::string, CommandShape, std::less<>>& Shapes() {
    static const std::map<std::string, CommandShape, std::less<>> shapes{
        {"add-teddy", {{eArg::Double}, "add-teddy AMOUNT"}},
        {"add-mana", {{eArg::Int}, "add-mana N"}},
        {"add-golden-mana", {{eArg::Int}, "add-golden-mana N"}},
        {"add-made-gifts", {{eArg::Int}, "add-made-gifts N"}},
        {"set-alba-levels", {{eArg::Int}, "set-alba-levels LEVEL"}},
        {"levelup", {{eArg::Int}, "levelup WORKER"}},
        {"buy", {{eArg::Kind, eArg::Int}, "buy KIND INDEX"}},
        {"sell", {{eArg::Kind, eArg::Int}, "sell KIND INDEX"}},
        {"set-fever", {{eArg::Int}, "set-fever LEVEL"}},
        {"delete-all", {{}, "delete-all"}},
    };
    return shapes;
}

// The asset kinds by their names ("TreeDeco"); workers are levelled, not bought.
std::optional<eAssetType> ParseKind(const std::string& text) {
    // An unknown name and the worker kind both give nothing, so Validate rejects either with the
    // same message.
    const AssetKind* kind = AssetKinds::Named(text);
    return kind != nullptr && kind->type != eAssetType::Alba ? std::optional(kind->type) : std::nullopt;
}

// The whole text must be the number: "12" and "-3" parse, while "", "12x", "+5" and a value too
// large for an int give nothing. Ranges are left to the callers.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseDouble(const std::string& text) {
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; the finite test keeps them out of the gold total,
    // where they would spoil all later sums.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value)
               ? std::optional(value)
               : std::nullopt;
}

// Returning false lets a caller set the reason and leave in one statement.
bool Fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// What the shop and worker screens do after a change of the holdings: the menu's prices and counts, and
// the figure in the world.
void ShowHoldingsChange(eAssetType kind, int index, bool owned) {
    // Each pointer is tested because a command can run on a scene without the menu or the world.
    // The model has already changed by then; just the missing part of the display is skipped.
    const UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_mainMenu != nullptr && ui->_mainMenu->_panelMenu != nullptr) {
        if (MenuBtns* buttons = ui->_mainMenu->_panelMenu->_menuBtns) {
            buttons->UpdateMinCost();
            buttons->UpdatePurchasedCountText();
        }
    }
    if (WorldManager* world = WorldManager::Instance()) {
        if (owned) {
            world->ShowObj(kind, index);
        } else {
            world->HideObj(kind, index);
        }
    }
}

bool LevelUpWorker(Save& save, int index, std::string& error) {
    // Read before the attempt, while it is still the price of this level; it is used just for the
    // refusal text.
    const double cost = save.GetAssetData().Alba(index).LevelUpCost();
    if (!Trade::LevelUpAlba(save, index)) {
        return Fail(error, "worker " + std::to_string(index) + " needs " + std::to_string(cost) + " gold");
    }
    ShowHoldingsChange(eAssetType::Alba, index, true);
    return true;
}

// Levels only go up here: with a target of 10, a worker at 3 climbs to 10 and one at 12 stays at
// 12. The workers are levelled directly, not through Trade as in LevelUpWorker.
void SetAlbaLevels(Save& save, int level) {
    for (AlbaData& alba : save.GetAssetData().AlbaDatas()) {
        while (alba.Level() < level) {
            alba.LevelUp();
        }
    }
    // Both calls come after the loop, so they work from the final levels and run once instead of
    // at each step.
    save.SetAlbaTick();
    save.SetGPC();
    // Workers still at level 0 are not hired and get no figure, as after "set-alba-levels 0" on a
    // new game.
    for (const AlbaData& alba : save.GetAssetData().AlbaDatas()) {
        if (alba.Level() > 0) {
            ShowHoldingsChange(eAssetType::Alba, alba.Index(), true);
        }
    }
    // The tap screen as a hire leaves it: the first worker brings the click mission.
    if (const UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_click != nullptr) {
        ui->_click->CheckClickMission();
    }
}

// The two refusals become texts for the script; any other result counts as a completed purchase.
bool Buy(Save& save, eAssetType kind, int index, std::string& error) {
    const eTradeResult result = Trade::BuyAsset(save, kind, index);
    if (result == eTradeResult::NotEnoughGold) {
        return Fail(error,
                    "the purchase needs " + std::to_string(AssetKinds::Of(kind).Price(index)) + " gold");
    }
    if (result == eTradeResult::AlreadyOwned) {
        return Fail(error, "that chain store is already open");
    }
    // Ownership is read back from the model: an earned price above zero means owned.
    ShowHoldingsChange(kind, index, save.GetAssetData().GetAssetEarnedPrice(kind, index) > 0.0);
    return true;
}

void Sell(Save& save, eAssetType kind, int index) {
    Trade::SellAsset(save, kind, index);
    // The figure goes only when the sale has brought the earned price down to zero; an item with
    // value left stays in view.
    ShowHoldingsChange(kind, index, save.GetAssetData().GetAssetEarnedPrice(kind, index) > 0.0);
}

// The level range is checked here and not in Validate, so a script with a fever level out of range
// passes validation and fails when the command runs. The tap screen is looked up first, so its
// absence is the error reported when both are wrong.
bool SetFever(int level, std::string& error) {
    const UIManager* ui = UIManager::Instance();
    if (ui == nullptr || ui->_click == nullptr || ui->_click->fever == nullptr) {
        return Fail(error, "the tap screen has not started");
    }
    if (level < 0 || level > Fever::MAX_LEVEL) {
        return Fail(error, "fever levels go from 0 to " + std::to_string(Fever::MAX_LEVEL));
    }
    ui->_click->fever->SetFeverLevel(level);
    return true;
}

}  // namespace

// Needs no running game, since it reads just the table, the asset kinds and constants. The order
// matters: word count and types come first, and the range checks below rely on them.
std::string DebugCommands::Validate(const std::vector<std::string>& args) {
    if (args.empty()) {
        return "debug needs a command";
    }
    auto it = Shapes().find(args[0]);
    if (it == Shapes().end()) {
        return "unknown debug command '" + args[0] + "'";
    }
    const CommandShape& shape = it->second;
    // "buy TreeDeco 2" is three words against two table entries, so the sizes differ by one.
    if (args.size() != shape.args.size() + 1) {
        return std::string("usage: debug ") + shape.usage;
    }
    for (size_t i = 0; i < shape.args.size(); ++i) {
        const std::string& arg = args[i + 1];
        const bool ok = shape.args[i] == eArg::Int      ? ParseInt(arg).has_value()
                        : shape.args[i] == eArg::Double ? ParseDouble(arg).has_value()
                                                        : ParseKind(arg).has_value();
        if (!ok) {
            return "'" + arg + "' is not valid here; usage: debug " + shape.usage;
        }
    }
    // This shape is that of "buy" and "sell". Both words have parsed in the loop above, so the
    // dereferences hold. With an item count of 5, indexes 0 to 4 pass.
    if (shape.args.size() == 2 && shape.args[0] == eArg::Kind) {
        const int index = *ParseInt(args[2]);
        if (index < 0 || index >= AssetData::ItemCount(*ParseKind(args[1]))) {
            return "no " + args[1] + " item " + args[2];
        }
    }
    if (args[0] == "levelup" && (*ParseInt(args[1]) < 0 || *ParseInt(args[1]) >= AlbaConfig::ALBA_CNT)) {
        return "no worker " + args[1];
    }
    // The top level itself is allowed, unlike the worker count above, which is one past the last
    // index.
    if (args[0] == "set-alba-levels" &&
        (*ParseInt(args[1]) < 0 || *ParseInt(args[1]) > AlbaConfig::ALBA_MAX_LEVEL)) {
        return "worker levels go from 0 to " + std::to_string(AlbaConfig::ALBA_MAX_LEVEL);
    }
    return {};
}

// Returns false with the reason in `error` when validation, the lookup of the save or the command
// itself fails.
bool DebugCommands::Run(const std::vector<std::string>& args, std::string& error) {
    if (std::string invalid = Validate(args); !invalid.empty()) {
        return Fail(error, invalid);
    }
    Save* save = Save::Instance();
    if (save == nullptr) {
        return Fail(error, "the game has not started");
    }
    const std::string& command = args[0];
    if (command == "add-teddy") {
        save->AddTeddy(*ParseDouble(args[1]), true);
    } else if (command == "add-mana") {
        save->AddMana(*ParseInt(args[1]));
    } else if (command == "add-golden-mana") {
        save->AddGoldenMana(*ParseInt(args[1]));
    } else if (command == "add-made-gifts") {
        save->GetAssetData().Alba(0).AddMadeGiftCnt(*ParseInt(args[1]));
    } else if (command == "set-alba-levels") {
        SetAlbaLevels(*save, *ParseInt(args[1]));
    } else if (command == "levelup") {
        // Commands that can still be refused at this point return their own result; the others
        // fall through to the final true.
        return LevelUpWorker(*save, *ParseInt(args[1]), error);
    } else if (command == "buy") {
        return Buy(*save, *ParseKind(args[1]), *ParseInt(args[2]), error);
    } else if (command == "sell") {
        Sell(*save, *ParseKind(args[1]), *ParseInt(args[2]));
    } else if (command == "set-fever") {
        return SetFever(*ParseInt(args[1]), error);
    } else if (command == "delete-all") {
        ConfirmClearAll();
    }
    return true;
}
