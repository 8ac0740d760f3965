/*
 * Parses one small JSON table with a good row and a faulty row, then checks both sides of the
 * reader: the typed values of the good row, and the error text for each misuse, which must carry
 * the path to the field.
 */
#include "content/tables/Table.h"

#include <gmock/gmock.h>

using Content::Table;

TEST(Table, ReadsValuesAndNamesTheFileAndFieldOfAMistake) {
    Table table = Table::Parse(R"({"rows": [{"price": "12000000000000000000000", "tint": "#ff0000", "kind": "b"},
                                            {"price": -1, "hp": 2.5, "tint": "red", "kind": "z"}]})",
                               "shop.json");
    Table good = table["rows"].Rows()[0], bad = table["rows"].Rows()[1];
    // This price has 23 digits, more than 64 bits can hold, so it is compared as text.
    EXPECT_EQ(good["price"].BigNumber(), "12000000000000000000000");
    EXPECT_EQ(good["tint"].Color(), Engine::Rgb(0xff0000));
    EXPECT_EQ(good["kind"].OneOf({"a", "b"}), 1);

    const std::pair<std::function<void()>, const char*> mistakes[] = {
        {[&] { good["hp"]; }, "shop.json: rows[0] lacks \"hp\""},
        {[&] { bad["hp"].Int(); }, "shop.json: rows[1].hp must be a whole number"},
        {[&] { bad["price"].Int(); }, "rows[1].price must be at least 0"},
        {[&] { bad["price"].BigNumber(); }, "rows[1].price must be digits only"},
        {[&] { bad["tint"].Color(); }, "rows[1].tint must be a colour"},
        {[&] {
             bad["kind"].OneOf({"a", "b"});
         },
         "rows[1].kind must be one of a, b"},
        {[&] { table["rows"].Rows(3); }, "rows must be a list of at least 3"},
        {[] { Table::Parse("{", "broken.json"); }, "broken.json: "},
    };
    // Each read must throw a TableError. The message is matched as a substring, so an entry may
    // leave out the file name.
    for (const auto& [read, message] : mistakes)
        EXPECT_THAT(read, testing::ThrowsMessage<Content::TableError>(testing::HasSubstr(message)));
}
