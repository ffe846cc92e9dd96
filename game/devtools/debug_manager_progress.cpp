// The progress test's simulation: a new profile's tries, one after another and day by day, with what a player claims
// and buys between them, through the cheat commands, and the account's power after each, written to the log.
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/devtools/debug_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/story_manager.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Plays a new profile forward through cheat commands and logs how the account grows. Progress
// makes sure that nothing has been tried yet and builds a Simulation, which plays one try after
// another until a limit is met or its lists run out. A try's outcome comes either from the
// expanded tryPerChapter list or from a draw for each stage against the win curve. The results
// gather in one text for each heading and reach the log only at the end.
constexpr int WHOLE = 100; // percent

// The log's texts, in the order in which they are written.
enum Text {
    TRIES,
    DAYS,
    CHAPTERS,
    ATTACK,
    ATTACK_FROM_EQUIPMENT,
    ATTACK_FROM_EVOLVE,
    HEALTH,
    HEALTH_FROM_EQUIPMENT,
    HEALTH_FROM_EVOLVE,
    EQUIPPED_QUALITY,
    EQUIPPED_LEVEL,
    TRIES_PER_CHAPTER,
    ATTACK_PER_CHAPTER,
    HEALTH_PER_CHAPTER,
    // Gives the size of the array of texts, so it must stay last.
    TEXT_COUNT
};

int Attack() {
    return GameManager::Instance().GetPlayerAttack();
}

int Health() {
    return GameManager::Instance().GetPlayerHealth();
}

void Run(std::string_view command) {
    CheatManager::Instance().RunCheat(command);
}

// One try as the log shows it. Without the stage draw, the outcome fields stay empty.
struct Try {
    // How far the try gets; WHOLE is a win, and anything less may give its place to a trial.
    int percent = 0;
    std::string label;
    std::string result;
    std::string factors;
    std::string probabilities;
    std::string command;
};

class Simulation final {
public:
    // Both lists are expanded to one entry for each try, so that a try's index finds its day and
    // its outcome directly.
    Simulation(const DebugConfig::ProgressTest& test, const DebugManager& harness)
        : test(test), harness(harness), days(DebugManager::GetTryValues(test.tryPerDay)),
          progress(DebugManager::GetTryValues(test.tryPerChapter)) {
        // The headings must stand in the order of Text, whose values index this array. The last
        // two columns begin with the power before the first try, so the object has to be built
        // before anything is played.
        texts = {"Tries:\n",
                 "Days:\n",
                 "Chapters:\n",
                 "Attack:\n",
                 "Attack(Equipment):\n",
                 "Attack(Evolve):\n",
                 "Health:\n",
                 "Health(Equipment):\n",
                 "Health(Evolve):\n",
                 "Equipped Quality:\n",
                 "Equipped Level:\n",
                 "TriesPerChapter:\n",
                 Format("AttackPerChapter:\n{0}\n", Attack()),
                 Format("HealthPerChapter:\n{0}\n", Health())};
        // The day column is written in full at once, so it can be longer than the columns that
        // grow with each try.
        for (const auto& [day, percent] : days) Append(DAYS, day);
    }

    void Play() {
        while (!IsOver()) PlayTry();
        for (const std::string& text : texts) VDebug::Log(text);
    }

private:
    bool IsOver() {
        // The index equals the number of tries already played, so a limit of 3 stops after the
        // indexes 0, 1 and 2.
        if (test.tryProgress && index >= test.tries) return true;
        // A limit of 3 stops as soon as chapter 3 is reached, before it is tried. The second
        // condition covers the last chapter, after which the number no longer rises.
        if (test.chapterProgress && (chapter >= test.chapters || isCampaignWon)) return true;
        // The lists are data: one that is too short ends the simulation where it ends.
        const auto hasRunOut = [&](const auto& values, const char* name) {
            if (index < std::ssize(values)) return false;
            VDebug::Log(Format("The progress test's \"{0}\" has no value for try {1}, so the simulation ends there",
                               name, index + 1));
            return true;
        };
        // The day is needed for every try, but the outcome list only when the stages are not
        // drawn. PlayTry indexes both without a check of its own and relies on this one.
        return hasRunOut(days, "tryPerDay") || (!test.realTry && hasRunOut(progress, "tryPerChapter"));
    }

    void PlayTry() {
        // The first try has no predecessor and is compared with day 1, where the numbering starts.
        const int previousDay = index == 0 ? 1 : days[index - 1].first;
        if (days[index].first != previousDay) Run("skip");
        Run("claim");
        Run("progress");
        // Logged after the claims and upgrades but before the try, so these columns show the power
        // with which the hero goes in.
        AppendPower();

        ChapterManager& chapters = ChapterManager::Instance();
        Try attempt = test.realTry ? DrawStages() : Try{.percent = progress[index].second};
        attempt.command = Format("trychapter {0}", attempt.percent);
        attempt.label = Format("Ch.{0}", chapters.GetChapterNumber());
        // Trials take the place of chapter tries that would fail, and a winning try is never
        // replaced, so a trial that falls due on one waits. With a ratio of 0.5, slots fall due at
        // the indexes 0, 2 and 4; if the try at 2 wins, the trial moves to the next try that does
        // not.
        if (attempt.percent != WHOLE && Math::TruncateToInt(test.trialRatio * float(index)) >= trialSlots) {
            ChooseTrial(attempt);
            // The slot is used up even if no trial was found and the chapter try stays.
            ++trialSlots;
        }
        // Written before the command runs, since a win may move the selection to the next chapter.
        Append(CHAPTERS, chapter);
        Run(attempt.command);
        texts[TRIES] += attempt.label + ", " + attempt.result + ", " + attempt.factors + ", " + attempt.probabilities +
                        ", " + Format("({0} {1})\n", Attack(), Health());

        ++chapterTries;
        ++index;
        // Its selection cannot move past the last chapter, so its win would end no group.
        isCampaignWon =
            test.chapterProgress && chapters.GetCompletedChapterCount() == ChapterManager::GetChapterCount();
        // A change of chapter closes the group, and the try that caused it is already counted.
        // Tries spent on trials count as well: two failed tries, a trial and a win write 4.
        if (chapters.GetChapterNumber() != chapter || isCampaignWon) {
            Append(TRIES_PER_CHAPTER, chapterTries);
            Append(HEALTH_PER_CHAPTER, Health());
            Append(ATTACK_PER_CHAPTER, Attack());
            chapter = chapters.GetChapterNumber();
            chapterTries = 0;
        }
    }

    void AppendPower() {
        const EquipmentManager& equipment = EquipmentManager::Instance();
        const EvolveManager& evolve = EvolveManager::Instance();
        Append(ATTACK, Attack());
        Append(ATTACK_FROM_EQUIPMENT, equipment.GetFunctionValue(EquipmentFunction::OFFENSIVE));
        Append(ATTACK_FROM_EVOLVE, evolve.GetAttackBase());
        Append(HEALTH, Health());
        Append(HEALTH_FROM_EQUIPMENT, equipment.GetFunctionValue(EquipmentFunction::DEFENSIVE));
        Append(HEALTH_FROM_EVOLVE, evolve.GetHealthBase());
        Append(EQUIPPED_LEVEL, equipment.GetEquippedLevelSum());
        Append(EQUIPPED_QUALITY, equipment.GetEquippedQualitySum());
    }

    // Each of the chapter's bosses ends a stage, which the hero survives by the win curve at the stage's health factor.
    Try DrawStages() const {
        ChapterManager& chapters = ChapterManager::Instance();
        const int stages = StoryManager::GetBossesCount(chapters.GetStoryIndex(), chapters.GetStoryVariationIndex());
        // Starts as a complete win, which the loop cuts down at the first stage that is lost.
        Try attempt{.percent = WHOLE, .result = Format("{0}/{1}", stages, stages)};
        const DifficultyManager& difficulty = DifficultyManager::Instance();
        for (int stage = 0; stage < stages; ++stage) {
            const float attack = difficulty.GetAttackEnforcerFactor(stage, stages);
            const float health = difficulty.GetHealthEnforcerFactor(stage, stages);
            const float survival = harness.GetWinProbability(health);
            // Each stage overwrites the one before, so the log shows the last stage that was
            // reached.
            attempt.factors = Format("({0:F1} {1:F1})", health, attack);
            // Only the chance from the health factor decides the stage; the one from the attack
            // factor is just logged.
            attempt.probabilities = Format("({0}% {1}%)", Math::TruncateToInt(survival * WHOLE),
                                           Math::TruncateToInt(harness.GetWinProbability(attack) * WHOLE));
            if (VRandom::Range(0.f, 1.f) <= survival) continue;
            // A fall at the last stage stays short of a win.
            attempt.result = Format("{0}/{1}", stage, stages);
            // The percent stops just short of the end of the lost stage. A fall at the second of
            // three stages gives 2/3 less 0.01, which is cut to 65.
            attempt.percent = Math::TruncateToInt((float(stage + 1) / float(stages) - 0.01f) * WHOLE);
            break;
        }
        return attempt;
    }

    void ChooseTrial(Try& attempt) const {
        const auto [level, difficulty] = TrialManager::Instance().CheatGetFirstUnlockedTrial();
        // At level 0 the attempt is left untouched and remains the chapter try it was.
        if (level == 0) return;
        const bool won = VRandom::Range(0.f, 1.f) < test.trialWinRate;
        attempt.command = Format("trytrials {0} {1} {2}", level, difficulty, won ? WHOLE : WHOLE / 2);
        attempt.label = Format("T.{0}.{1}", level, difficulty);
        attempt.result = won ? "1/1" : "0/1";
    }

    void Append(Text text, int value) { texts[text] += Format("{0}\n", value); }

    // Both references are only borrowed, so the test and the harness must outlive the simulation.
    const DebugConfig::ProgressTest& test;
    const DebugManager& harness;
    const std::vector<std::pair<int, int>> days;     // each try's day
    const std::vector<std::pair<int, int>> progress; // each try's outcome, without the stage draw
    std::array<std::string, TEXT_COUNT> texts;
    int index = 0;
    int trialSlots = 0;
    int chapter = 1; // of the current group of tries
    int chapterTries = 0;
    bool isCampaignWon = false;
};

} // namespace

std::vector<std::pair<int, int>> DebugManager::GetTryValues(const CountValues& countValues) {
    std::vector<std::pair<int, int>> values;
    int number = 1;
    for (const CountValue& row : countValues) {
        // The number runs on across the rows: a row with a count of 2 takes 1 and 2, and the next
        // row begins at 3.
        for (int repeat = 0; repeat < row.count; ++repeat, ++number) {
            // Integer division cuts the percentages, but the last step of a number comes to
            // exactly 100, which marks the win that ends a chapter.
            for (int step = 1; step <= row.value; ++step) values.emplace_back(number, step * WHOLE / row.value);
        }
    }
    return values;
}

float DebugManager::GetWinProbability(float value) const {
    const std::vector<Vec2>& curve = ProgressTest().winProbabilities;
    if (curve.empty()) return 0;
    // Finds the first point beyond the value. A value equal to a point's x therefore has that
    // point below it and gets exactly its y.
    const auto above = std::ranges::find_if(curve, [value](const Vec2& point) { return point.x > value; });
    // Outside the curve the nearest end's y holds; nothing is extrapolated.
    if (above == curve.begin()) return above->y;
    if (above == curve.end()) return curve.back().y;
    const Vec2& below = *std::prev(above);
    // Interpolates in a straight line: between (1, 0.8) and (2, 0.4), a value of 1.5 gives 0.8 -
    // 0.5 * 0.4 = 0.6. The check on reading that x rises keeps the divisor above zero.
    return below.y + (value - below.x) * (above->y - below.y) / (above->x - below.x);
}

void DebugManager::Progress() {
    if (GameManager::GetTotalLevelTries() != 0) return;
    // Checked up front, because an empty curve gives a chance of 0, and the draws would say
    // nothing about the account.
    if (ProgressTest().realTry && ProgressTest().winProbabilities.empty())
        return VDebug::Log("The progress test draws its tries from \"winProbabilities\", which is empty: nothing is "
                           "simulated");
    Simulation(ProgressTest(), *this).Play();
}
