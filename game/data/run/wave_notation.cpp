/*
 * Parses the one-line notation of waves into StoryConfig::Wave values. A line is cut into words,
 * which are taken strictly from left to right: time, enemy, then options in any order.
 * ReadDefaults uses the same options without time and enemy, and its result is the starting point
 * that ReadWave copies for ordinary enemies. Each word carries the place of its line, so errors
 * point there.
 */
#include "game/data/run/wave_notation.h"

#include "engine/core/strings.h"
#include "game/data/config/config_reading.h"
#include "game/data/enemies/enemy_config.h"
#include "game/data/run/xp_config.h"

#include <cctype>

namespace {

using Wave = StoryConfig::Wave;

// Fields not named here keep the defaults of Wave, such as an interval of 1 and a single enemy.
constexpr Wave STANDARD_WAVE{.radius = 30, .angleRange = 20, .positionRange = 2};
// No angle or position range, so unless its line says otherwise a boss stands exactly 8 units from
// the hero.
constexpr Wave BOSS_WAVE{.radius = 8};

// A part of a line as a value of its own, so that it is read, and its mistakes are reported, like any other value.
DataNode Fragment(const DataNode& line, std::string_view text) {
    return {.kind = DataNode::Kind::VALUE, .text = std::string(text), .place = line.place};
}

// Hands out the words of a line one by one. It keeps a reference to the line and views into its
// text, so the line must outlive the reader; the nodes from Next own their text and may be kept.
class WordReader final {
public:
    explicit WordReader(const DataNode& line) : line(line), words(Strings::Words(line.text)) {
        if (line.kind != DataNode::Kind::VALUE) line.Fail("expected a line of text");
    }

    bool IsDone() const { return next == words.size(); }

    DataNode Next(std::string_view what) {
        if (IsDone()) line.Fail(Format("expected {0} at the end of \"{1}\"", what, line.text));
        return Fragment(line, words[next++]);
    }

    float NextNumber() { return ReadAs<float>(Next("a number")); }

private:
    const DataNode& line;
    std::vector<std::string_view> words;
    size_t next = 0;
};

// "1:00" or "1:00-2:30"
void ReadSpan(const DataNode& word, Wave& wave) {
    // A single time gives one part, which is both front and back: "1:00" starts at 60 with
    // duration 0, while "1:00-2:30" starts at 60 and lasts 90.
    const auto ends = Strings::Split(word.text, '-');
    if (ends.size() > 2) word.Fail(Format("\"{0}\" is not a time or a span of time", word.text));
    wave.start = WaveNotation::ReadTime(Fragment(word, ends.front()));
    wave.duration = WaveNotation::ReadTime(Fragment(word, ends.back())) - wave.start;
    if (wave.duration < 0) word.Fail("the wave ends before it starts");
}

// "4x3", or "4" for that many single enemies
void ReadCounts(const DataNode& word, Wave& wave) {
    const auto counts = Strings::Split(word.text, 'x');
    // Text that is no number becomes 0, so one test below refuses it together with a written 0.
    wave.groupCount = Strings::ParseInt(counts.front()).value_or(0);
    wave.inGroupCount = counts.size() == 1 ? 1 : Strings::ParseInt(counts.back()).value_or(0);
    if (counts.size() > 2 || wave.groupCount <= 0 || wave.inGroupCount <= 0)
        word.Fail(Format("\"{0}\" is not a count such as 4 or 4x3", word.text));
}

// Options overwrite what the wave already holds, so when one is repeated the last wins. A word
// that begins with a digit is taken as a count.
void ReadOptions(WordReader& words, Wave& wave) {
    while (!words.IsDone()) {
        const DataNode word = words.Next("an option");
        if (std::isdigit(static_cast<unsigned char>(word.text.front())))
            ReadCounts(word, wave);
        else if (word.text == "every")
            wave.interval = words.NextNumber();
        else if (word.text == "radius")
            wave.radius = words.NextNumber();
        else if (word.text == "spread")
            wave.angleRange = words.NextNumber();
        else if (word.text == "jitter")
            wave.positionRange = words.NextNumber();
        else if (word.text == "angle")
            wave.angleOffset = words.NextNumber();
        else if (word.text == "xp")
            ReadValue(words.Next("a drop table"), wave.overrideXpStrategy);
        else if (word.text == "warn")
            wave.waveWarning = true;
        else
            word.Fail(Format("no wave option \"{0}\"", word.text));
    }
}

} // namespace

namespace WaveNotation {

// "1:30" gives 1 * 60 + 30 = 90. Unreadable parts become -1 and fail with the negative ones.
// Seconds may pass 59 only without minutes: "75" is fine, "1:75" is not. The negated comparison
// also catches NaN.
float ReadTime(const DataNode& node) {
    const auto parts = Strings::Split(node.text, ':');
    const bool hasMinutes = parts.size() == 2;
    const int minutes = hasMinutes ? Strings::ParseInt(parts.front()).value_or(-1) : 0;
    const float seconds = parts.empty() ? -1 : Strings::ParseFloat(parts.back()).value_or(-1);
    if (parts.size() > 2 || minutes < 0 || !(seconds >= 0) || (hasMinutes && seconds >= 60))
        node.Fail(Format("\"{0}\" is not a time such as 1:30", node.text));
    return static_cast<float>(minutes) * 60 + seconds;
}

Wave ReadDefaults(const DataNode& options) {
    Wave wave = STANDARD_WAVE;
    // The reader accepts nothing but a line of text, so a missing node has to be caught before it.
    if (options.kind == DataNode::Kind::NONE) return wave;
    WordReader words(options);
    ReadOptions(words, wave);
    return wave;
}

Wave ReadWave(const DataNode& line, const Wave& defaults) {
    WordReader words(line);
    const DataNode span = words.Next("a time");
    const EnemyType type = EnemyConfig::Get().ReadEnemyType(words.Next("an enemy"));

    // The base must be chosen before the span and options are read into it, which is why the enemy
    // is read first. Options on a boss's own line still apply, as in "radius 12" instead of 8.
    Wave wave = IsBoss(type) ? BOSS_WAVE : defaults;
    wave.enemyType = type;
    ReadSpan(span, wave);
    ReadOptions(words, wave);
    // Tested on the finished wave, so a bad "every" inherited from the defaults is caught too.
    // GetTotalCount divides by the interval.
    if (!(wave.interval > 0)) line.Fail("\"every\" must be positive");
    if (wave.overrideXpStrategy != XpStrategy::UNKNOWN) XpConfig::Get().RequireStrategy(wave.overrideXpStrategy, line);
    return wave;
}

} // namespace WaveNotation
