#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Content {

/// A mistake in a data file; its text names the file and the field.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value somewhere in a JSON asset. Reading it as what it is not throws a TableError.
///
///     for (const Table& row : Table::Load("tables/growth.json")["levels"].Rows(20))
///         levels.push_back({.expLevel = row["exp"].Int(1)});
class Table {
public:
    static Table Load(const std::string& assetPath);
    /// `name` stands for the file in errors.
    static Table Parse(std::string_view json, std::string name);

    bool Has(std::string_view member) const;
    Table operator[](std::string_view member) const;
    /// The elements of a list of at least so many.
    std::vector<Table> Rows(int atLeast = 1) const;
    /// A list with each element read by `read`: a function of a Table, or one of the readers below that needs no
    /// argument.
    template <class Read> auto List(Read read, int atLeast = 1) const {
        std::vector<std::invoke_result_t<Read, const Table&>> values;
        for (const Table& row : Rows(atLeast)) values.push_back(std::invoke(read, row));
        return values;
    }

    // Both bounds are allowed.
    int Int(int min = 0, int max = std::numeric_limits<int>::max()) const { return int(Long(min, max)); }
    std::int64_t Long(std::int64_t min = 0, std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    float Float(float min = -Engine::Infinity, float max = Engine::Infinity) const;
    bool Bool() const;
    std::string Text() const;
    /// Written as a text of digits or as a whole number.
    std::string BigNumber() const;
    /// "#rrggbb".
    Engine::Color Color() const;
    /// [x, y, z].
    Engine::Vec3 Vector() const;
    /// The position of this text among `names`, as an enumeration whose values are in that order.
    template <class Enum = int> Enum OneOf(const std::vector<std::string>& names) const {
        return Enum(IndexAmong(names));
    }

    /// For rules that span several values: "tables/growth.json: levels[3].exp must rise".
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Node;
    explicit Table(std::shared_ptr<const Node> node) : node(std::move(node)) {}
    int IndexAmong(const std::vector<std::string>& names) const;

    std::shared_ptr<const Node> node;
};

}  // namespace Content
