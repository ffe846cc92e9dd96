/*
 * Builds a DataNode tree from JSON text through the callbacks of nlohmann's SAX parser, and quotes
 * text as JSON. `Add` hangs each value under the innermost open container and `Close` leaves that
 * container. The iterator notes the last character the parser read, from which each node and each
 * failure gets its line.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/data_node.h"
#include "engine/assets/line_counter.h"
#include <utility>

namespace {

using Json = nlohmann::json;

// The parser tells no positions, so its input tells how far it has been read.
struct TrackingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Notes the position and then reads from it. Both ends of the range share one `lastRead`, so
    // the defaulted comparison comes down to `at`.
    reference operator*() const { return *(*lastRead = at); }
    TrackingIterator& operator++() {
        ++at;
        return *this;
    }
    bool operator==(const TrackingIterator&) const = default;

    const char* at;
    const char** lastRead;
};

class TreeBuilder final : public Json::json_sax_t {
public:
    TreeBuilder(std::string_view source, std::string_view fileName) : source(source), lines(source, fileName) {}

    DataNode Build() {
        // The last two arguments make the parser refuse text after the root value and skip
        // comments.
        Json::sax_parse(TrackingIterator{source.data(), &lastRead},
                        TrackingIterator{source.data() + source.size(), &lastRead}, this, Json::input_format_t::json,
                        true, true);
        return std::move(root);
    }

    bool null() override { return Add(DataNode::Kind::NONE); }
    bool boolean(bool value) override { return Add(DataNode::Kind::VALUE, value ? "true" : "false"); }
    bool number_integer(int64_t value) override { return Add(DataNode::Kind::VALUE, std::to_string(value)); }
    bool number_unsigned(uint64_t value) override { return Add(DataNode::Kind::VALUE, std::to_string(value)); }
    // Keeps the number as it was written, so nothing is rounded before the reader picks a type.
    bool number_float(double, const std::string& text) override { return Add(DataNode::Kind::VALUE, text); }
    bool string(std::string& text) override { return Add(DataNode::Kind::VALUE, std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Add(DataNode::Kind::RECORD); }
    bool start_array(size_t) override { return Add(DataNode::Kind::LIST); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The innermost container is a record whenever a key arrives, and its members so far show
        // whether the name is new.
        if (open.back()->Find(name)) Here().Fail(fmt::format("\"{}\" is given twice", name));
        nextKey = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // The library puts its own prefix before " - "; only the part after those three characters
        // is kept, or the whole message if there is no dash.
        const size_t dash = message.find(" - ");
        Here().Fail(dash == message.npos ? message : message.substr(dash + 3));
    }

private:
    static constexpr size_t MAX_DEPTH = 64;

    // The parser sees the end of a number only at the character after it. If that is a newline,
    // the line is still right, as `PlaceOf` counts only what lies before the offset.
    const DataPlace& Here() { return lines.PlaceOf(lastRead - source.data()); }

    bool Add(DataNode::Kind kind, std::string text = {}) {
        DataNode* node = &root;
        if (!open.empty()) {
            DataNode& parent = *open.back();
            node = &(parent.kind == DataNode::Kind::LIST ? parent.items : parent.members).emplace_back();
        }
        *node = {.kind = kind, .key = std::exchange(nextKey, {}), .text = std::move(text), .place = Here()};
        // The pointers in `open` stay valid because only the innermost open container grows, and
        // its own children are closed by then.
        if (kind == DataNode::Kind::LIST || kind == DataNode::Kind::RECORD) open.push_back(node);
        // The 65th container inside one another fails.
        if (open.size() > MAX_DEPTH) node->Fail("nested too deeply");
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::string_view source;
    const char* lastRead = source.data();
    LineCounter lines;
    DataNode root;
    std::vector<DataNode*> open;
    std::string nextKey;
};

} // namespace

DataNode DataNode::ParseJson(std::string_view source, std::string_view fileName) {
    return TreeBuilder(source, fileName).Build();
}

std::string JsonQuote(std::string_view text) {
    // Gives one line with the quotes included. Non-ASCII characters stay as they are, and invalid
    // UTF-8 is replaced instead of throwing.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}
