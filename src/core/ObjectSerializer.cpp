/*
 * Converts the truck lock record to XML text and back. Writing builds a document tree with one
 * element per list and prints it; reading parses the text, checks the root's name and passes each
 * list's items through a strict reader for its type. The first bad value ends the reading with a
 * message naming the list and the text it found.
 */
#include "ObjectSerializer.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace {
constexpr const char* xsd = "http://www.w3.org/2001/XMLSchema";
constexpr const char* xsi = "http://www.w3.org/2001/XMLSchema-instance";

// The list element is appended before the loop, so an empty vector still leaves its tag in the
// text.
template <class T, class Write>
void AddList(pugi::xml_node parent, const char* name, const char* itemName, const std::vector<T>& items, Write write) {
    pugi::xml_node list = parent.append_child(name);
    // Items are taken by value because a vector of bool yields temporary proxies, not references.
    for (const T item : items) list.append_child(itemName).text().set(write(item).c_str());
}

std::string_view Trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool ReadBool(std::string_view text, bool& out) {
    text = Trimmed(text);
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
}

// from_chars takes a minus sign but no plus, so a leading plus is removed by hand: " +7 " reads as
// 7.
bool ReadInt(std::string_view text, int32_t& out) {
    text = Trimmed(text);
    // One sign at most: "+-5" is no number.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters such as "12a", and ec refuses values beyond 32
    // bits such as 2147483648.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// A missing list is a null node whose loop never runs, so it succeeds with an empty vector. An
// item without text reads as "" and both readers refuse it.
template <class T, class Read>
bool ReadList(pugi::xml_node root, const char* name, const char* itemName, std::vector<T>& out, Read read,
              std::string& error) {
    out.clear();
    const pugi::xml_node list = root.child(name);
    for (pugi::xml_node item = list.child(itemName); item; item = item.next_sibling(itemName)) {
        T value{};
        if (!read(item.text().get(), value)) {
            error = std::string(name) + ": \"" + item.text().get() + "\" is no " + itemName;
            return false;
        }
        out.push_back(value);
    }
    return true;
}
}  // namespace

std::string ObjectSerializer::Serialize(const SelectorSave& record) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // The serializer wrote into an in-memory string, whose declaration names UTF-16.
    declaration.append_attribute("encoding") = "utf-16";
    pugi::xml_node root = doc.append_child("SelectorSave");
    root.append_attribute("xmlns:xsd") = xsd;
    root.append_attribute("xmlns:xsi") = xsi;
    AddList(root, "Locked", "boolean", record.Locked, [](bool b) { return std::string(b ? "true" : "false"); });
    AddList(root, "ItemsAmount", "int", record.ItemsAmount, [](int32_t n) { return std::to_string(n); });

    std::ostringstream out;
    // The flag only stops the library from adding a default declaration; the node appended above
    // is still printed.
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    std::string text = out.str();
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

bool ObjectSerializer::Deserialize(std::string_view text, SelectorSave& record, std::string& error) {
    pugi::xml_document doc;
    // The encoding is stated because the bytes are UTF-8 although the declaration says utf-16.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at offset " + std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "SelectorSave") {
        error = std::string("the root element is <") + root.name() + ">, not <SelectorSave>";
        return false;
    }
    // Both lists go into a local record, so a fault in the second cannot leave the caller's half
    // replaced.
    SelectorSave read;
    if (!ReadList(root, "Locked", "boolean", read.Locked, ReadBool, error)) return false;
    if (!ReadList(root, "ItemsAmount", "int", read.ItemsAmount, ReadInt, error)) return false;
    record = std::move(read);
    return true;
}
