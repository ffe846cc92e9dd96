/*
 * Turns a translated or fallback text into the final words of a notification. The constructor
 * looks up title and text, and BuildString replaces their placeholders and appends emojis that
 * suit the feel. Both placeholders and trailing emojis draw from the constant tables below, so two
 * notifications built from the same content usually differ.
 */
#include "framework/services/notifications/notification_content.h"

#include "engine/core/strings.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/utils/v_random.h"

#include <array>
#include <map>

namespace {

using Feel = NotificationFeel;

NAMED_ENUM(Expression, NAME = 0, LEVEL = 1, NEIGHBORS = 2);

constexpr std::string_view TABLE = "Notifications";

// The maxima are exclusive.
constexpr VRandom::Domain<int> TITLE_EMOJI_COUNT_RANGE{1, 3};
// Gives one to three emojis behind the text; the title gets one or two.
constexpr VRandom::Domain<int> TEXT_EMOJI_COUNT_RANGE{1, 4};

constexpr std::array<Color, 10> NOTIF_COLOR_PALETTE{{
    {0.98f, 0.25f, 0.27f, 1},
    {0.95f, 0.45f, 0.17f, 1},
    {0.97f, 0.59f, 0.12f, 1},
    {0.98f, 0.52f, 0.29f, 1},
    {0.98f, 0.78f, 0.31f, 1},
    {0.56f, 0.75f, 0.43f, 1},
    {0.26f, 0.67f, 0.55f, 1},
    {0.30f, 0.56f, 0.56f, 1},
    {0.34f, 0.46f, 0.56f, 1},
    {0.15f, 0.49f, 0.63f, 1},
}};

// In both tables, spaces part the choices.
const std::map<Feel, std::string_view> EMOJIS{
    {Feel::ALL, "😂 🤣 😃 😀 😄 😁 🙃 😌 ☺️ 😊 😉 🤠 😜 😋 😝 😛 "
                "🤪 😍 😘 🥰 😻 🤩 🤗 😎 🥳 🥺 😞 😩 😖 😢 😥 😭 "
                "☹️ 🙁 😟 🤔 😬 😏 😑 😐 😶 🙄 😒 🤨 🤐 🧐 🤢 🥶 "
                "🤮 🥴 😷 😤 😬 🤕 😖 😡 😠 😱 😨 😰 😳 😵 😮 😯 "
                "😲 😧 🤯 😺 😸 😹 😿 😼 😾 🙀 💞 💕 💓 💘 💖 💗 "
                "❤️ 💛 🧡 💚 💙 💔 🕺 💃 🎉 🎈 🎄 🎃 🌹 🎀 💯 ⚽ "
                "🏀 🏅 🥇 🎖 👑 🏆 ✨ 🎁 💥 💣 🔥 🐽 🦄 🐘 🐨 🦞 "
                "🦖 🐙 🐊 🦁 👽 👻 🐞 🌞 🌙 💩 🤡 🙈 👿 😈 💀 ☠️ "
                "👺 👹 🍃 🍂 🌧 🌱 💧 🌵 🕸 🎮 🎯 🚀 💰 🔱 ❌ ❗ "
                "⏰ 🧠 👁 🎸 🥁 🎲 🗡 🧨 👀"},
    {Feel::JOYFUL, "😄 😇 😍 🥰 😛 🤗 😬 😻"},
    {Feel::COOL, "🤠 😎 👻 😏 🤩 😉 😈"},
    {Feel::ACHIEVEMENT, "🔥 🎖 🏆 ⭐️ 🏅 👑 💯 👏"},
    {Feel::PRIZE, "🎁 🎈 🎉 💰 🤑 💵 🥳"},
    {Feel::SAD, "🥺 😩 😵 😟 😢"},
    {Feel::COMPETITIVE, "💪 ✌️ 🔥 💯 🏆 😡 😠"},
    {Feel::HUNGRY, "😛 😋 🤤"},
    {Feel::FRUSTRATED, "😥 🤕 🤯 😡 👿 ☠️ 😤 😫"},
    {Feel::SURPRISED, "🤨 😳 🤯 😱 😨 🤐 😲"},
};

// A choice cannot contain a space itself, as it would be split into two.
const std::map<Expression, std::string_view> ARGS{
    {Expression::NAME, "Adam Ben Daniel Henry Jack James Leo Oliver Sam Thomas "
                       "Alice Anna Chloe Emma Grace Hannah Lucy Mia Olivia Sophie Amir Ines Kenji Noor Priya"},
    {Expression::LEVEL, "100 200 500 1000 2000 5000"},
    {Expression::NEIGHBORS, "5 6 7 8 9 10 11 12 13 14 15"},
};

// Empty when the table has nothing for the key.
std::string_view Draw(const auto& table, const auto& key) {
    // NotificationFeel::NONE has no entry among the emojis, so it draws an empty string instead of
    // failing.
    const auto choices = table.find(key);
    return choices == table.end() ? std::string_view() : VRandom::Random(Strings::Words(choices->second));
}

std::string_view GetEmoji(Feel feel) {
    return Draw(EMOJIS, feel);
}

std::string_view GetArgument(Expression expression) {
    return Draw(ARGS, expression);
}

// Upper case makes "{Name}" and "{name}" match the same enumerator. Feels are tried first, so a
// new Expression that shares its name with a feel would never be reached.
std::string_view ExpressionEvaluator(std::string_view placeholder) {
    const std::string name = Strings::ToUpper(placeholder);
    if (const std::optional<Feel> feel = ParseEnum<Feel>(name)) return GetEmoji(*feel);
    if (const std::optional<Expression> expression = ParseEnum<Expression>(name)) return GetArgument(*expression);
    return {};
}

} // namespace

// The two ids serve different ends: id is kept for analytics, while localizationId is the key into
// the text table. For a custom notification they are "USER_ENERGY" and "user-energy"; for a
// standard one, the index in the written list and the id of the content.
NotificationContent::NotificationContent(std::string id, std::string_view fallbackTitle, std::string_view fallbackText,
                                         const std::string& localizationId, NotificationFeel feel)
    : id(std::move(id)) {
    const std::string rawTitle = LocalizationUtils::GetLocalizedString(TABLE, localizationId + ".title", fallbackTitle);
    const std::string rawText = LocalizationUtils::GetLocalizedString(TABLE, localizationId + ".text", fallbackText);
    title = BuildString(rawTitle, feel, VRandom::Range(TITLE_EMOJI_COUNT_RANGE));
    text = BuildString(rawText, feel, VRandom::Range(TEXT_EMOJI_COUNT_RANGE));
    color = VRandom::Random(NOTIF_COLOR_PALETTE);
}

// Copies the text up to each placeholder, then its replacement, and goes on behind the closing
// brace. "Hi {name}, {foo}bye" with Emma drawn and an emoji count of 0 becomes "Hi Emma, bye".
std::string NotificationContent::BuildString(std::string_view raw, NotificationFeel feel, int emojiCount) {
    std::string built;
    while (true) {
        const std::size_t open = raw.find('{');
        // Without an opening brace the search starts at npos and finds nothing, so the loop ends.
        // An opening brace that is never closed ends it too, and the rest is kept as written.
        const std::size_t close = raw.find('}', open);
        if (close == std::string_view::npos) break;
        built.append(raw.substr(0, open)).append(ExpressionEvaluator(raw.substr(open + 1, close - open - 1)));
        raw.remove_prefix(close + 1);
    }
    built.append(raw);
    if (emojiCount > 0) built += ' ';
    // Each emoji is drawn separately, so the same one may appear twice in a row.
    for (int i = 0; i < emojiCount; ++i) built.append(GetEmoji(feel));
    return built;
}
