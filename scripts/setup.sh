#!/usr/bin/env bash
# Installs what is missing, builds, then either starts Sarvel ("run") or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libqt6svg6 libgtest-dev libgmock-dev
          libboost-dev libbenchmark-dev clang libclang-rt-14-dev poppler-utils fonts-dejavu-core
          python3-ezdxf python3-matplotlib)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc)
export LC_ALL=C

case "$mode" in
  run)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j "$jobs"
    exec build/bin/Sarvel ;;
  test)
    # Tests are built without optimisation: they run in seconds, and compiling their
    # tables at -O2 would take most of the time.
    # Both builds treat a warning in our code as an error. The benchmarks are built here
    # too and each runs one iteration among the tests, so one that stopped working fails.
    cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DFT_BENCH=ON \
          -DFT_WERROR=ON >/dev/null
    cmake --build build-tests -j "$jobs"
    # Core code once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" \
          -DFT_WITH_UI=OFF -DFT_SANITIZE=ON -DFT_BENCH=OFF -DFT_WERROR=ON >/dev/null
    cmake --build build-sanitize -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir build-sanitize -j "$jobs" --output-on-failure
    ctest --test-dir build-tests -j "$jobs" --output-on-failure ;;
  *)
    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
