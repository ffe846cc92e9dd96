// One command of the developer console, and how the words of a line become its method's arguments.
#pragma once

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <functional>
#include <tuple>

struct ConsoleCommand {
    using Words = std::span<const std::string_view>;
    // False when the words do not fit the parameters.
    using Runner = std::function<bool(Words)>;

    // Wraps a method of any signature in a Runner that takes only words. The method is stored by
    // copy inside the lambda, so the Runner can outlive the caller's function object.
    template <class Result, class... Parameters>
    static Runner Bind(std::function<Result(Parameters...)> method) {
        return [method](Words words) {
            // Parameters have no defaults here: the number of words must match exactly.
            if (words.size() != sizeof...(Parameters)) return false;
            [[maybe_unused]] auto word = words.begin();
            // Braces evaluate from left to right, so each word meets its own parameter. For an int
            // and a bool, "2 true" becomes (2, true), while "2 yes" leaves the second value empty.
            // Decaying lets a const reference parameter be held as a plain value.
            const std::tuple<std::optional<std::decay_t<Parameters>>...> parsed{
                Parse<std::decay_t<Parameters>>(*word++)...};
            return std::apply([&method](const auto&... arguments) { return Call(method, arguments...); }, parsed);
        };
    }

    std::string name;
    std::string description;
    std::string namespaceName;
    Runner run;

private:
    template <class T>
    static std::optional<T> Parse(std::string_view word) {
        // Only these two spellings count, so "1" or "True" is rejected. Enum names, by contrast,
        // are put into upper case before they are looked up.
        if constexpr (std::same_as<T, bool>)
            return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
        else if constexpr (std::same_as<T, int>)
            return Strings::ParseInt(word);
        else if constexpr (std::same_as<T, int64_t>)
            return Strings::ParseInt64(word);
        else if constexpr (std::floating_point<T>)
            return Strings::ParseDouble(word);
        else if constexpr (NamedEnum<T>)
            return ParseEnum<T>(Strings::ToUpper(word));
        else
            return T(word);
    }

    template <class Method, class... Arguments>
    static bool Call(const Method& method, const Arguments&... arguments) {
        // One unreadable word is enough to refuse the call before the method runs. With no
        // arguments the fold is false, so the call goes ahead.
        if ((!arguments || ...)) return false;
        if constexpr (std::is_void_v<typename Method::result_type>)
            method(*arguments...);
        else
            Log::Info(FormatArg(method(*arguments...)).ToString());
        return true;
    }
};
