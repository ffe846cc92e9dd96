/*
 * Reads the five difficulty records out of one node and serves them through a constant that loads
 * on first use. Each record checks its own numbers in its Read, and only the progress tables are
 * also held against the number of chapters here.
 */
#include "game/data/enemies/difficulty_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"
#include "game/data/progression/chapter_config.h"

namespace {

const ConfigFile<DifficultyConfig> SOURCE("config/difficulty");

ProgressDifficulty ReadProgress(const DataNode& node) {
    ProgressDifficulty progress = ProgressDifficulty::Read(node);
    // A table that is too short stops the loading of this config, whereas
    // ProgressDifficulty::Check merely logs it for a record that comes from elsewhere. Extra pairs
    // are accepted.
    const int chapterCount = ChapterConfig::Get().GetChapterCount();
    if (std::ssize(progress.enemyAttack) < chapterCount || std::ssize(progress.enemyHealth) < chapterCount)
        node.Fail(Format("\"enemyAttack\" and \"enemyHealth\" need a pair for each of the {0} chapters", chapterCount));
    return progress;
}

} // namespace

const DifficultyConfig& DifficultyConfig::Get() {
    return SOURCE.Get();
}

DifficultyConfig DifficultyConfig::Read(const DataNode& node) {
    DifficultyConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        config.global = GlobalDifficulty::Read(RequiredNode(fields, "global"));
        config.progress = ReadProgress(RequiredNode(fields, "progress"));
        config.normalizer = DifficultyNormalizer::Read(RequiredNode(fields, "normalizer"));
        config.enforcer = DifficultyEnforcer::Read(RequiredNode(fields, "enforcer"));
        config.dynamic = DynamicDifficulty::Read(RequiredNode(fields, "dynamic"));
    });
    return config;
}
