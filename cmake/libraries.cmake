# The Debian libraries that the project stands on. scripts/packages.txt names their packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(ZXing REQUIRED)

pkg_check_modules(PlatformLibs REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer alsa glesv2 pangocairo librsvg-2.0 vorbisfile theoradec libv4l2 libcurl libzip icu-uc)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(MuParser REQUIRED IMPORTED_TARGET muparser)
# The tests encode sounds of their own, damaged or empty, to play.
pkg_check_modules(TestLibs REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(ServerLibs REQUIRED IMPORTED_TARGET cpp-httplib openssl sqlite3 libsodium)
