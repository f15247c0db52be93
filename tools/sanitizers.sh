# Sourced by fuzz.sh and sanitize.sh: installs what the build needs
# (setup.sh) and clang, and configures clang build folders with
# AddressSanitizer and UndefinedBehaviorSanitizer, where undefined behaviour
# stops a program at once. Needs "root" set to the project folder.

source "$root/tools/setup.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends clang
  else
    echo "clang is needed: sudo apt-get install clang" >&2
    exit 1
  fi
fi

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# configure_sanitized <folder> <more compile flags> <optimisation flags> [cmake arguments...]:
# configures the folder once; later builds reuse it.
configure_sanitized() {
  local folder="$1" flags="$2" optimisation="$3"
  shift 3
  [ -f "$folder/build.ninja" ] && return 0
  cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags $sanitizers" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimisation" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" "$@"
}
