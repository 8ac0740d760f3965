/*
 * Hands out first names from a fixed table, one at random or the whole list, shortened by CutName
 * to fit a length.
 */
#include "core/utility/NameGenerator.h"

#include "core/base/VarnelExtensions.h"

#include <array>

namespace NameGenerator {

// With the default length of 7 only the two eight-letter names lose anything: "Santiago" becomes
// "Santiag" and "Valentin" becomes "Valenti".
constexpr std::array Names{
    "Aaron", "Abel",   "Adam",   "Aiko",   "Alba",  "Aldo",   "Amara",    "Amir",     "Andre",  "Anton",  "Arlo",
    "Asha",  "Axel",   "Bao",    "Basil",  "Bella", "Benny",  "Bianca",   "Boris",    "Bram",   "Bruno",  "Buck",
    "Caleb", "Carla",  "Carlos", "Cedric", "Chen",  "Chip",   "Clara",    "Cole",     "Cyrus",  "Dalia",  "Dante",
    "Dario", "Dexter", "Diego",  "Dmitri", "Donna", "Duke",   "Eddie",    "Elena",    "Elias",  "Emeka",  "Emil",
    "Enzo",  "Erik",   "Esme",   "Ezra",   "Farid", "Felix",  "Finn",     "Flora",    "Frank",  "Freya",  "Gabe",
    "Gina",  "Goran",  "Greta",  "Gunnar", "Gus",   "Hana",   "Hank",     "Hassan",   "Hector", "Hiro",   "Hugo",
    "Ida",   "Igor",   "Imani",  "Ines",   "Isaac", "Ivan",   "Jamal",    "Jasper",   "Javier", "Jin",    "Joel",
    "Jonas", "Juno",   "Kai",    "Karim",  "Keiko", "Kenji",  "Kira",     "Klaus",    "Kofi",   "Lars",   "Leila",
    "Leo",   "Lola",   "Luca",   "Luis",   "Mack",  "Magnus", "Malik",    "Marco",    "Mateo",  "Maya",   "Milo",
    "Mina",  "Nadia",  "Nate",   "Nico",   "Nils",  "Noor",   "Nora",     "Olaf",     "Omar",   "Oscar",  "Otis",
    "Otto",  "Pablo",  "Paolo",  "Pedro",  "Petra", "Priya",  "Quinn",    "Rafael",   "Raj",    "Ravi",   "Remy",
    "Rex",   "Rita",   "Rocco",  "Rosa",   "Rudy",  "Sami",   "Santiago", "Sasha",    "Sven",   "Tariq",  "Teo",
    "Tessa", "Thiago", "Tina",   "Toby",   "Tomas", "Ugo",    "Uma",      "Valentin", "Vera",   "Victor", "Vince",
    "Wade",  "Walt",   "Wanda",  "Wes",    "Xavi",  "Yara",   "Yuri",     "Yusuf",    "Zack",   "Zane",   "Zara"};

// No record is kept of names given out, so two characters can get the same one. A length beyond
// the name's end returns it whole, while a length of 3 makes "Clara" into "Cla".
std::string GetName(int length) { return CutName(VarnelExtensions::GetRandom(Names), length); }

// Each call builds a new list in table order, so a caller may shuffle it or strike out used names
// without touching the table.
std::vector<std::string> ListClone() {
    std::vector<std::string> names;
    names.reserve(std::size(Names));
    for (const char* name : Names) names.push_back(CutName(name));
    return names;
}

}  // namespace NameGenerator
