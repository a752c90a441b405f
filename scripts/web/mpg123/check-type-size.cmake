# mpg123's CMake build calls check_type_size() but includes its module only when it builds
# the programs; web-deps.sh builds the library alone and includes the module through this.
include(CheckTypeSize)
