# A thin layer over CMake. `make test` is what CI runs (through .ci/run).
BUILD      ?= build
SAN_BUILD  ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds per target for make fuzz-long.
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)
WERROR     := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRILLE_WITH_QT=ON -DGRILLE_TESTS=ON -DGRILLE_BENCH=ON -DGRILLE_WARNINGS_AS_ERRORS=$(WERROR)

.PHONY: all setup configure build run test test-main test-sanitizers test-fuzz fuzz-configure fuzz-long bench bench-solver clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)

test: setup
	@$(MAKE) --no-print-directory test-main
	@$(MAKE) --no-print-directory test-sanitizers
	@$(MAKE) --no-print-directory test-fuzz

test-main: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Everything without Qt, again under AddressSanitizer and UBSan.
test-sanitizers:
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRILLE_WITH_QT=OFF -DGRILLE_BENCH=OFF \
	  -DGRILLE_WARNINGS_AS_ERRORS=$(WERROR) \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS) -LE slow

# The readers of outside files under libFuzzer, each for a short bounded run.
test-fuzz: fuzz-configure
	@ctest --test-dir $(FUZZ_BUILD) --output-on-failure

fuzz-configure:
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DGRILLE_WITH_QT=OFF -DGRILLE_TESTS=OFF -DGRILLE_BENCH=OFF -DGRILLE_FUZZ=ON > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS (default 600) each, with a table of
# executions and coverage: make fuzz-long FUZZ_SECONDS=60
fuzz-long: setup fuzz-configure
	@bash scripts/fuzz-long.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	@bash scripts/bench.sh $(BUILD)

bench-solver: build
	@bash scripts/bench-solver.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
