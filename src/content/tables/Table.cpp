/*
 * Wraps a parsed JSON document in small Table values that know their file and their path, so that
 * a wrong value is reported with its place. Parse makes the root, operator[] and Rows step down
 * through Node::Below, and the readers check the type and range before they convert. Every failed
 * check ends in Fail, which throws a TableError.
 */
#include "content/tables/Table.h"

#include "core/base/Calculation.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace Content {

struct Table::Node {
    std::shared_ptr<const Json> value;  ///< Keeps the whole document alive.
    std::string file;
    std::string path;

    Table Below(const Json& child, std::string childPath) const {
        // {value, &child} is shared_ptr's aliasing constructor: it points at the child but shares
        // ownership of the root. Nothing is copied, and a Table may outlive the one it came from.
        return Table(std::make_shared<Node>(Node{{value, &child}, file, std::move(childPath)}));
    }
};

Table Table::Load(const std::string& assetPath) { return Parse(Engine::Files::ReadAsset(assetPath), assetPath); }

Table Table::Parse(std::string_view json, std::string name) {
    try {
        return Table(std::make_shared<Node>(Node{std::make_shared<Json>(Json::parse(json)), name}));
    } catch (const Json::exception& error) {
        // Parser errors become TableErrors too, so a caller has one type to catch for a bad file.
        throw TableError(fmt::format("{}: {}", name, error.what()));
    }
}

// Also false when the value is not an object, so operator[] reports a missing member there instead
// of a library error.
bool Table::Has(std::string_view member) const { return node->value->contains(member); }

Table Table::operator[](std::string_view member) const {
    if (!Has(member)) Fail(fmt::format("lacks \"{}\"", member));
    return node->Below(node->value->at(member),
                       fmt::format("{}{}{}", node->path, node->path.empty() ? "" : ".", member));
}

std::vector<Table> Table::Rows(int atLeast) const {
    const Json& list = *node->value;
    if (!list.is_array() || std::ssize(list) < atLeast) Fail(fmt::format("must be a list of at least {}", atLeast));
    std::vector<Table> rows;
    // The size before the push is the index of the row, giving paths such as "stages[0]".
    for (const Json& row : list) rows.push_back(node->Below(row, fmt::format("{}[{}]", node->path, rows.size())));
    return rows;
}

std::int64_t Table::Long(std::int64_t min, std::int64_t max) const {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    if (!node->value->is_number_integer()) Fail("must be a whole number");
    auto number = node->value->get<std::int64_t>();
    if (number < min) Fail(fmt::format("must be at least {}", min));
    if (number > max) Fail(fmt::format("must be at most {}", max));
    return number;
}

float Table::Float(float min, float max) const {
    if (!node->value->is_number()) Fail("must be a number");
    auto number = node->value->get<float>();
    if (number < min || number > max) Fail(fmt::format("must be from {} to {}", min, max));
    return number;
}

bool Table::Bool() const {
    if (!node->value->is_boolean()) Fail("must be true or false");
    return node->value->get<bool>();
}

std::string Table::Text() const {
    if (!node->value->is_string()) Fail("must be a text");
    return node->value->get<std::string>();
}

std::string Table::BigNumber() const {
    // A whole number is turned back into its digits, so 1500 and "1500" read alike. A sign, point
    // or exponent fails the check. A number too long for 64 bits must be written as text, since
    // the parser would hold it as floating point.
    std::string digits = node->value->is_string() ? Text() : node->value->dump();
    if (!Calculation::IsBigNumber(digits)) Fail("must be digits only");
    return digits;
}

Engine::Color Table::Color() const {
    std::string text = Text();
    // The length is tested first, so text[0] exists, and the digits are tested here so that
    // std::stoul cannot throw.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        Fail("must be a colour such as \"#3fc42a\"");
    return Engine::Rgb(std::uint32_t(std::stoul(text.substr(1), nullptr, 16)));
}

Engine::Vec3 Table::Vector() const {
    // Rows() sets just a minimum, so the exact length is checked here, before the three axes are
    // indexed.
    if (!node->value->is_array() || node->value->size() != 3) Fail("must be [x, y, z]");
    std::vector<Table> axes = Rows();
    return {axes[0].Float(), axes[1].Float(), axes[2].Float()};
}

int Table::IndexAmong(const std::vector<std::string>& names) const {
    auto found = std::ranges::find(names, Text());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

void Table::Fail(const std::string& problem) const {
    throw TableError(fmt::format("{}: {} {}", node->file, node->path.empty() ? "the top level" : node->path, problem));
}

}  // namespace Content
