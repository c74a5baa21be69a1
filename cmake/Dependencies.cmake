# Libraries from the system. packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS DBus Gui Svg Network Multimedia)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(libav REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(mpg123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(mongoc REQUIRED IMPORTED_TARGET libmongoc-1.0)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(xcb REQUIRED IMPORTED_TARGET xcb xcb-shm)
pkg_check_modules(pulse REQUIRED IMPORTED_TARGET libpulse)

# Debian's description of this library names an include folder that does not exist, which CMake refuses.
pkg_check_modules(sphinx REQUIRED IMPORTED_TARGET pocketsphinx sphinxbase)
find_path(POCKETSPHINX_INCLUDE pocketsphinx.h PATH_SUFFIXES pocketsphinx REQUIRED)
find_path(SPHINXBASE_INCLUDE cmd_ln.h PATH_SUFFIXES sphinxbase REQUIRED)
set_target_properties(PkgConfig::sphinx PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${POCKETSPHINX_INCLUDE};${SPHINXBASE_INCLUDE}")
pkg_get_variable(SPHINX_MODELS pocketsphinx modeldir)
find_package(Eigen3 REQUIRED NO_MODULE)
