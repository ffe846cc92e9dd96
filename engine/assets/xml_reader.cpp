/*
 * Parses XML with pugixml and copies the elements into a DataNode tree. Attributes become members
 * and child elements become items.
 */
#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/assets/data_node.h"
#include "engine/assets/line_counter.h"
#include "engine/core/strings.h"

namespace {

// Asks for its own place before it converts the children, because `LineCounter` only moves forward
// and a parent starts before them. Attributes share the place of their element.
DataNode Convert(pugi::xml_node element, LineCounter& lines) {
    DataNode node{.kind = DataNode::Kind::RECORD,
                  .key = element.name(),
                  .text = std::string(Strings::Trim(element.child_value())),
                  .place = lines.PlaceOf(element.offset_debug())};
    node.members.reserve(std::distance(element.attributes_begin(), element.attributes_end()));
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (node.Find(attribute.name())) node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
        node.members.push_back(
            {.kind = DataNode::Kind::VALUE, .key = attribute.name(), .text = attribute.value(), .place = node.place});
    }
    for (pugi::xml_node child : element.children()) {
        // Text and comments between the elements are skipped here.
        if (child.type() == pugi::node_element) node.items.push_back(Convert(child, lines));
    }
    return node;
}

} // namespace

DataNode DataNode::ParseXml(std::string_view source, std::string_view fileName) {
    LineCounter lines(source, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
    // `Fail` does not return, so the jump to the error's offset cannot disturb later places.
    if (!result) lines.PlaceOf(result.offset).Fail(result.description());
    return Convert(document.document_element(), lines);
}
