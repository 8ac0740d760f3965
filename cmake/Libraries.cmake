# Every library is a Debian package; scripts/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
foreach(library glm fmt spdlog nlohmann_json meshoptimizer CLI11 GTest)
    find_package(${library} CONFIG REQUIRED)
endforeach()

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET bullet freetype2 glesv2 libcurl sqlite3 stb)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer alsa)
pkg_check_modules(VideoLibraries REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(TestLibraries REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 x11)
