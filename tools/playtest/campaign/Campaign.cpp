#include "playtest/campaign/Campaign.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "playtest/Onlooker.h"
#include "playtest/campaign/Arena.h"
#include "playtest/campaign/Fingers.h"
#include "playtest/campaign/HeroWindow.h"
#include "playtest/campaign/LevelBot.h"
#include "playtest/campaign/TownErrands.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"

#include <chrono>
#include <set>

namespace playtest {

namespace {

using Fingers::Tap;

int AreaNumber(const std::string& area) {
    if (area.empty())
        return AdventureProgressManager::AreaCount;
    for (int number = 1; number <= AdventureProgressManager::AreaCount; ++number) {
        if (AdventureProgressManager::GetAreaName(number) == area || std::to_string(number) == area)
            return number;
    }
    throw std::runtime_error("there is no area \"" + area + "\"");
}

/// What the whole run has come to so far.
struct Tally {
    double Played = 0;
    int Deaths = 0;
    int Replays = 0;
    int HardReplays = 0;
    int HealthPotionsDrunk = 0;
    int HealthPotionsFound = 0;
    double FightingSeconds = 0;
    int Kills = 0;
    int Looted = 0;
};

/// A hero who falls this often on his way through one level gives up.
constexpr int FALLS_BEFORE_GIVING_UP = 3;

int HealthPotions() {
    return GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::HealthPotion);
}

void PrintLine(int area, int level, std::string_view outcome, double seconds, const Tally& tally) {
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    fmt::print("{} - Level {}: {} in {:.0f} s (run {:.0f} s), hero level {}, deaths {}, health potions drunk {} "
               "found {} left {}, gold {}, {:.1f} s to a kill, {} containers emptied\n",
               AdventureProgressManager::GetAreaName(area), level, outcome, seconds, tally.Played, hero.Level,
               tally.Deaths, tally.HealthPotionsDrunk, tally.HealthPotionsFound, HealthPotions(),
               GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::Gold),
               tally.Kills > 0 ? tally.FightingSeconds / tally.Kills : 0.0, tally.Looted);
}

/// From the start screen, with the hero chosen, into a level of an area through the pickers.
void EnterLevel(Driver& driver, int area, int level) {
    Tap(driver, area >= FIRST_HARD_AREA ? "Hard" : "Normal");
    Tap(driver, AdventureProgressManager::GetAreaName(area));
    Tap(driver, fmt::format("Level{}", level));
}

/// Badly hurt before a level, a careful player goes back to the start screen, where a chosen hero is whole again.
bool IsTooHurtToGoOn() {
    constexpr float RESTING_SHARE = 0.5f;
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    return hero.CurrentHealth() < RESTING_SHARE * static_cast<float>(hero.MaxHealth());
}

void LeaveToRest(Driver& driver) {
    driver.Press("Escape");
    Tap(driver, "Yes");
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    Tap(driver, "Hero1");
}

/// On the start screen, an advert brings the fallen hero to life at once.
void ReviveOnStartScreen(Driver& driver) {
    constexpr double ADVERT_PATIENCE_SECONDS = 60;
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    Tap(driver, "Hero1");
    Tap(driver, "Revive Now");
    Tap(driver, "Yes");
    driver.Until(
        "the hero's revival",
        [&] {
            if (Onlooker::FindKey("Skip"))
                Tap(driver, "Skip");
            return !GameGlobalData::CurrentCharacter.BaseData->IsDead;
        },
        ADVERT_PATIENCE_SECONDS);
    Tap(driver, "Hero1");
}

/// What a player would see where the bot stopped: the scene and the words in front.
void PrintScreen() {
    constexpr std::size_t MOST_WORDS = 12;
    std::vector<std::string> words;
    for (const Label* label : Onlooker::Labels())
        words.push_back(Onlooker::TextOf(*label));
    const auto shown = words.size() > MOST_WORDS ? words.end() - MOST_WORDS : words.begin();
    fmt::print("  on {}: {}\n", Scene::Name(), fmt::join(shown, words.end(), " | "));
}

/// From the death window back to the start screen, and to life.
void Revive(Driver& driver) {
    Tap(driver, "Exit");
    ReviveOnStartScreen(driver);
}

/// Before each area of the game's second round, a hero who has finished the first tries the arena's first tier,
/// until he wins it. Says whether he did.
bool TryArena(Driver& driver) {
    const ArenaOutcome outcome = FightArenaTier(driver);
    fmt::print("Arena: {}\n", outcome.Text);
    if (GameGlobalData::CurrentCharacter.BaseData->IsDead)
        ReviveOnStartScreen(driver);
    return outcome.IsWon;
}

} // namespace

void PlayLevel(Driver& driver) {
    driver.Until("a dungeon level", [] { return EnvironmentDungeonMovementManager::Find() != nullptr; });
    Hands hands;
    try {
        const bool isThrough = PlayOneLevel(driver, hands).IsThrough;
        hands.Hold({});
        if (!isThrough)
            throw Failure("the hero fell");
    } catch (const Stuck& stuck) {
        hands.Hold({});
        throw Failure(std::string("the bot got stuck: ") + stuck.what());
    }
}

bool PlayCampaign(const Settings& settings, int characterClass, const std::string& untilArea, bool isBare,
                  bool isResumed) {
    const int lastArea = AreaNumber(untilArea);
    const auto wallStart = std::chrono::steady_clock::now();
    const auto timesRealTime = [&](double played) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        return played / std::max(wall.count(), 1e-3);
    };
    Driver driver(settings);
    Hands hands;
    try {
        driver.Launch(std::string(SceneFlow::START_SCREEN));
        driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
        if (characterClass < 1 || characterClass > std::ssize(GameGlobalData::CharacterClasses))
            throw std::runtime_error("there is no class " + std::to_string(characterClass));
        // A hero of its own, made as a player makes one, unless it goes on with the one saved.
        const bool isGoingOn = isResumed && !GameGlobalData::Characters.empty();
        if (!isGoingOn) {
            Tap(driver, "New Hero");
            for (int next = 1; next < characterClass; ++next)
                Tap(driver, "NextClass");
            Tap(driver, "Create");
        }
        Tap(driver, "Hero1");
        const CharacterDTO& saved = *GameGlobalData::CurrentCharacter.BaseData;
        const bool isPastTheEnd = saved.UnlockedArea > AdventureProgressManager::AreaCount;
        EnterLevel(driver, isGoingOn ? std::min(saved.UnlockedArea, AdventureProgressManager::AreaCount) : 1,
                   isGoingOn && !isPastTheEnd ? std::max(saved.UnlockedLevel, 1) : 1);

        Tally tally;
        Errands errands;
        QuestTally quests;
        int areaOfTown = 1;             // The area before which the hero last went to town.
        bool hasJustBeenToTown = false; // Once is enough before a level.
        bool hasWonArena = false;
        std::set<std::string> refusedItems;
        int fallsHere = 0;
        std::pair<int, int> lastFall{0, 0}; // The area and level where the hero fell last.
        while (true) {
            driver.Until("a dungeon level", [] { return EnvironmentDungeonMovementManager::Find() != nullptr; });
            const int area = AdventureProgressManager::CurrentArea;
            const int level = AdventureProgressManager::CurrentLevel;
            const double start = Time::Now();
            driver.Wait(1);
            if (IsTooHurtToGoOn()) {
                LeaveToRest(driver);
                EnterLevel(driver, area, level);
                continue;
            }
            // Between areas, and whenever the town has something for him, the hero goes back to the start screen
            // and into town first.
            if (!isBare && !std::exchange(hasJustBeenToTown, false) && (area != areaOfTown || HasErrandsInTown())) {
                const bool isArenaNext = area != areaOfTown && area >= FIRST_HARD_AREA && !hasWonArena;
                areaOfTown = area;
                LeaveToRest(driver);
                VisitTown(driver, errands, isArenaNext ? ARENA_POTIONS_WANTED : POTIONS_WANTED);
                fmt::print("  {}\n", errands.Summary());
                if (isArenaNext)
                    hasWonArena = TryArena(driver);
                EnterLevel(driver, area, level);
                hasJustBeenToTown = true;
                continue;
            }
            // A bare hero keeps what he came with: no points, no gear, no skills and no quests.
            if (!isBare) {
                SpendPoints(driver);
                EquipBetterItems(driver, refusedItems);
                if (SetSkills(driver) > 0)
                    fmt::print("  skills: {}\n", SkillBar());
                TendQuest(driver, quests);
            }
            const LevelOutcome bot = PlayOneLevel(driver, hands, !isBare);
            const bool isThrough = bot.IsThrough;
            hands.Hold({});
            tally.Played += Time::Now() - start;
            tally.HealthPotionsDrunk += bot.HealthPotionsDrunk;
            tally.HealthPotionsFound += bot.HealthPotionsFound;
            tally.FightingSeconds += bot.FightingSeconds;
            tally.Kills += bot.Kills;
            tally.Looted += bot.Looted;
            tally.Deaths += isThrough ? 0 : 1;
            PrintLine(area, level, isThrough ? "cleared" : "fell", Time::Now() - start, tally);
            if (bot.BossSeconds >= 0)
                fmt::print("  the boss fell in {:.0f} s, for {} health potions and {} mana potions\n", bot.BossSeconds,
                           bot.BossPotions, bot.BossManaPotions);
            if (!isThrough)
                fmt::print("  fell {}, with {} health potions left\n", bot.Doing, HealthPotions());
            if (!isThrough) {
                lastFall = std::max(lastFall, std::pair(area, level));
                if (++fallsHere > FALLS_BEFORE_GIVING_UP)
                    throw Stuck(fmt::format("the hero fell {} times here and is still too weak", fallsHere));
                Revive(driver);
                // Back in the light, the fallen hero sells his haul and restocks before he tries again.
                if (!isBare) {
                    VisitTown(driver, errands);
                    fmt::print("  {}\n", errands.Summary());
                    hasJustBeenToTown = true;
                }
                // Too weak: a level already won gives experience and loot at less risk.
                ++(area >= FIRST_HARD_AREA ? tally.HardReplays : tally.Replays);
                EnterLevel(driver, area, std::max(1, level - fallsHere));
                continue;
            }
            if (std::pair(area, level) >= lastFall)
                fallsHere = 0;
            const bool isAtEndScreen =
                Scene::Name() == SceneFlow::END_SCREEN || GameGlobals::SceneToLoad == SceneFlow::END_SCREEN;
            if (isAtEndScreen || (area == lastArea && level == GameGlobals::LEVELS_PER_AREA)) {
                fmt::print("{}; quests claimed {}, traded {}\n", errands.Summary(), quests.Claimed, quests.Traded);
                fmt::print(
                    "finished {} in {:.0f} s with {} deaths, {} replayed levels on Normal and {} on Hard, {:.0f} "
                    "times real time\n",
                    isAtEndScreen ? std::string("the game") : AdventureProgressManager::GetAreaName(area), tally.Played,
                    tally.Deaths, tally.Replays, tally.HardReplays, timesRealTime(tally.Played));
                return true;
            }
        }
    } catch (const std::exception& failure) {
        hands.Hold({});
        fmt::print("stuck in {} - Level {}: {}\n", AdventureProgressManager::GetCurrentAreaName(),
                   AdventureProgressManager::CurrentLevel, failure.what());
        PrintScreen();
        return false;
    }
}

} // namespace playtest
