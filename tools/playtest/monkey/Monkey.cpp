#include "playtest/monkey/Monkey.h"

#include "data/AccountResourceManager.h"
#include "data/DevelopmentBuildManager.h"
#include "data/GameDataManager.h"
#include "engine/core/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/SaveSetup.h"
#include "playtest/monkey/Hands.h"
#include "playtest/monkey/SaveAudit.h"
#include "state/AdventureProgressManager.h"
#include "ui/kit/UIWindow.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <random>
#include <set>

namespace playtest {

namespace {

constexpr int RICH_LEVEL = 30;
constexpr int RICH_BAG_ITEMS = 60;
constexpr int RICH_STASH_ITEMS = 60;
constexpr int RICH_AMOUNT = 1'000'000;
constexpr auto CHAMPION_WEAPON = "Avalanche";
constexpr int CHAMPION_STRENGTH = 600;
constexpr int CHAMPION_VITALITY = 4000;
/// Gestures on one screen with nothing new before the monkey looks for a way back.
constexpr int PATIENCE_GESTURES = 60;
constexpr std::size_t TRAIL_LENGTH = 6;
/// Gestures in one place, over the whole run, after which the monkey often leaves it.
constexpr int LONGEST_STAY_GESTURES = 150;
/// Gestures in one scene of play after which the monkey, like a bored player, often leaves it for another.
constexpr int LONGEST_SCENE_GESTURES = 400;

/// Every class, many items of every kind, much of every resource, every area open.
void MakeRichSaves() {
    SaveSetup::LoadGameData();
    if (!GameGlobalData::Characters.empty())
        return; // Saves that have been played on are left as they are.
    // Making a hero reloads every list.
    const RecordList<CharacterClassDTO> classes = GameGlobalData::CharacterClasses;
    for (const auto& heroClass : classes) {
        SaveSetup::CreateHero(heroClass->Name, RICH_LEVEL, heroClass->Name);
        SaveSetup::GiveAssortedItems(RICH_BAG_ITEMS);
    }
    // One hero strong enough to win the arena's rounds, so that it pays out on the start screen.
    SaveSetup::CreateHero("Warrior", DevelopmentBuildManager::MAX_LEVEL, "Champion");
    SaveSetup::GiveItem(CHAMPION_WEAPON, GameGlobals::ItemLocationDictionary::Equipment);
    SaveSetup::Sql(fmt::format("Update Character Set Strength = {}, Vitality = {} Where Level = {}", CHAMPION_STRENGTH,
                               CHAMPION_VITALITY, DevelopmentBuildManager::MAX_LEVEL));
    SaveSetup::GiveAssortedItems(RICH_STASH_ITEMS, GameGlobals::ItemLocationDictionary::Stash);
    for (const auto& resource : GameGlobalData::Resource)
        AccountResourceManager::ModifyAccountResourceByAmount(resource->ID, RICH_AMOUNT);
    SaveSetup::Sql(fmt::format("Update Character Set UnlockedArea = {}, UnlockedLevel = {}",
                               AdventureProgressManager::AreaCount, GameGlobals::LEVELS_PER_AREA));
    GameDataManager::Instance->ReloadData();
}

std::vector<std::string> AllScenes() {
    std::vector<std::string> scenes;
    for (const std::string& file : ListFiles(Application::AssetFolder() / "scenes"))
        scenes.push_back(std::filesystem::path(file).stem().string());
    return scenes;
}

/// The kinds of window that the game can open, by their classes' names: those that some template is made of.
std::set<std::string> AllWindows() {
    const std::filesystem::path folder = Application::AssetFolder() / "templates";
    std::string templates;
    for (const std::string& file : ListFiles(folder))
        templates += ReadFile(folder / file);
    std::set<std::string> windows;
    for (const auto& [name, type] : ComponentRegistry::Instance().All()) {
        if (dynamic_cast<UIWindow*>(type->Make().get()) &&
            templates.find(fmt::format("{}:", name)) != std::string::npos)
            windows.emplace(name);
    }
    return windows;
}

/// The game, the hands that play it, and what they have reached.
class Monkey {
public:
    Monkey(Driver& driver, const MonkeyOptions& options)
        : _driver(driver), _options(options),
          _hands(driver, driver.GetSettings().Seed, [this](int frames) { Advance(frames); }),
          _random(driver.GetSettings().Seed) {}

    void Play() {
        while (_frame < _options.Frames) {
            HideSparedKeys();
            const bool hasStayedLong = ++_gesturesIn[_trail.empty() ? "" : _trail.back()] > LONGEST_STAY_GESTURES;
            const bool isSceneStale = ++_gesturesInScene > LONGEST_SCENE_GESTURES;
            if (isSceneStale && Scene::FindWithTag("UIManager") && _random() % 8 == 0)
                _hands.Leave();
            else if (_gesturesWithoutNews++ > PATIENCE_GESTURES || (hasStayedLong && _random() % 4 == 0)) {
                _hands.GoBack();
                // Where it has been everywhere already, it goes on playing there for a while.
                _gesturesWithoutNews = 0;
            } else
                _hands.Gesture();
            NoteWhereItIs();
        }
    }

    void PrintReach() const {
        std::vector<std::string> missed;
        std::ranges::copy_if(AllScenes(), std::back_inserter(missed),
                             [&](const std::string& scene) { return !_scenes.contains(scene); });
        fmt::print("monkey: {} frames, {} launches\n", _frame, _launches);
        fmt::print("scenes reached: {}\n", fmt::join(_scenes, ", "));
        fmt::print("scenes missed: {}\n", missed.empty() ? "none" : fmt::format("{}", fmt::join(missed, ", ")));
        std::vector<std::string> windowsMissed;
        std::ranges::set_difference(AllWindows(), _windows, std::back_inserter(windowsMissed));
        fmt::print("windows reached: {}\n", fmt::join(_windows, ", "));
        fmt::print("windows missed: {}\n",
                   windowsMissed.empty() ? "none" : fmt::format("{}", fmt::join(windowsMissed, ", ")));
    }

    std::int64_t Frame() const { return _frame; }
    /// The scenes and windows that it went through last, the present one last.
    std::string Trail() const { return fmt::to_string(fmt::join(_trail, " > ")); }

private:
    void Advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (Application::IsQuitting()) {
                // The player quit: the next launch must find the saves as they were left.
                _driver.Launch(LaunchScene());
                ++_launches;
            }
            // A key can appear and be pressed by the pad's cursor within one gesture.
            if (!_options.Spared.empty())
                HideSparedKeys();
            _driver.Step();
            _scenes.insert(Scene::Name());
            if (Scene::Name() != _lastScene)
                _gesturesInScene = 0;
            _lastScene = Scene::Name();
            if (++_frame % _options.CheckEvery == 0)
                Audit();
        }
    }

public:
    /// Mostly the usual way in; now and then the scene that a command line names, as a developer would.
    std::string LaunchScene() {
        if (_random() % 3 != 0)
            return {};
        std::vector<std::string> scenes = AllScenes();
        std::erase_if(scenes,
                      [](const std::string& scene) { return scene == "LaunchScene" || scene == "LoadingScene"; });
        return scenes[_random() % scenes.size()];
    }

private:
    void Audit() const {
        std::vector<std::string> faults = SaveAudit::Differences();
        std::ranges::move(SaveAudit::BrokenRules(), std::back_inserter(faults));
        std::ranges::move(SaveAudit::PauseFaults(), std::back_inserter(faults));
        if (!faults.empty())
            throw Failure(fmt::to_string(fmt::join(faults, "\n")));
    }

    void HideSparedKeys() const {
        for (Node* key : Onlooker::Keys()) {
            if (std::ranges::count(_options.Spared, key->Name()))
                key->SetActive(false);
        }
    }

    void NoteWhereItIs() {
        std::string place = Scene::Name();
        for (const UIWindow* window : Scene::FindAll<UIWindow>()) {
            _windows.emplace(window->Type().Name);
            place += "/" + window->GetNode().Name();
        }
        if (_places.insert(place).second)
            _gesturesWithoutNews = 0;
        if (_trail.empty() || _trail.back() != place)
            _trail.push_back(place);
        if (_trail.size() > TRAIL_LENGTH)
            _trail.pop_front();
    }

    Driver& _driver;
    const MonkeyOptions& _options;
    Hands _hands;
    std::int64_t _frame = 0;
    int _launches = 1;
    int _gesturesWithoutNews = 0;
    int _gesturesInScene = 0;
    std::string _lastScene;
    std::set<std::string> _scenes;
    std::set<std::string> _windows;
    std::set<std::string> _places;
    std::deque<std::string> _trail;
    std::map<std::string, int> _gesturesIn;
    std::mt19937_64 _random;
};

} // namespace

void RunMonkey(const Settings& settings, const MonkeyOptions& options) {
    Driver driver(settings);
    const bool isRich = options.IsRich || settings.Seed % 2 == 0;
    if (isRich)
        MakeRichSaves();
    Monkey monkey(driver, options);
    driver.Launch(monkey.LaunchScene());
    try {
        monkey.Play();
        monkey.PrintReach();
    } catch (const std::exception& fault) {
        monkey.PrintReach();
        throw Failure(
            fmt::format("seed {} frame {}{}: {}\nafter {}\nreplay with: playtest monkey --seed {} --frames {}{}{}",
                        settings.Seed, monkey.Frame(), isRich ? " (rich saves)" : "", fault.what(), monkey.Trail(),
                        settings.Seed, monkey.Frame(), options.IsRich ? " --rich" : "",
                        options.Spared.empty() ? "" : fmt::format(" --spare {}", fmt::join(options.Spared, ","))));
    }
}

} // namespace playtest
