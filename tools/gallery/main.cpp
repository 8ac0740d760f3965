/*
 * Runs the gallery from the command line: it collects the known sheets, draws all or the named
 * ones as PNG files into a folder and returns 1 if one of them went wrong.
 */
#include "Gallery.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

/// False if the sheet could not be written or drawing it recorded a fault.
bool Write(const Gallery::Sheet& sheet, const std::filesystem::path& folder) {
    // A fresh studio for each sheet keeps the faults of one sheet from being counted against the
    // next.
    Gallery::Studio studio;
    auto path = folder / (sheet.name + ".png");
    std::ofstream file(path, std::ios::binary);
    // The flush forces the bytes out now, so that the state of the stream tested below covers the
    // whole write.
    file << sheet.draw(studio).EncodePng() << std::flush;
    std::cout << path.string() << (file ? "" : " could not be written") << '\n';
    return file && studio.Driver().GetState().faults.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    // The series run before the names are gathered, so that sheets they add can be listed and
    // asked for.
    for (const auto& makeSheets : Gallery::SheetSeries::All()) makeSheets();
    std::vector<std::string> names;
    for (const auto* sheet : Gallery::Sheet::All()) names.push_back(sheet->name);

    std::string folder;
    std::vector<std::string> wanted;
    CLI::App app{"Writes contact sheets of the art kit."};
    app.add_option("DIR", folder, "Where the pictures go")->required();
    app.add_option("SHEET", wanted, "Only these sheets")->check(CLI::IsMember(names));
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(folder);
    bool allWell = true;
    // The operator &= does not short-circuit, so a sheet that fails does not keep the later ones
    // from being drawn. An exception does end the run.
    for (const auto* sheet : Gallery::Sheet::All())
        if (wanted.empty() || std::ranges::count(wanted, sheet->name)) allWell &= Write(*sheet, folder);
    return allWell ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
