# The two set-up commands of the README, and the longer runs beside them.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# CI treats warnings as errors (.ci/run sets WERROR=ON); a user's build does
# not, as a newer compiler may warn where CI's does not.
WERROR ?= OFF
# The tier of packages tools/install-deps.sh installs, and whether the tests
# are built: `make run` and `make package` need neither the tests nor their
# packages.
DEPS_TIER ?= test
TESTING ?= ON
run: DEPS_TIER = run
run: TESTING = OFF
package: DEPS_TIER = package
package: TESTING = OFF
stress: DEPS_TIER = clang

.PHONY: all deps configure build run test stress bench package package-check sanitize FORCE

all: build

deps:
	@bash tools/install-deps.sh $(DEPS_TIER)

# The flags of the last configure, kept beside the cache. Other flags configure
# afresh, so that an option no longer given does not stay in the cache.
CONFIGURE_FLAGS = -DZOL_WERROR=$(WERROR) -DBUILD_TESTING=$(TESTING) $(CMAKE_FLAGS)
FLAGS_STAMP = $(BUILD)/.cmake-flags

$(FLAGS_STAMP): FORCE
	@mkdir -p $(BUILD)
	@echo '$(CONFIGURE_FLAGS)' | cmp -s - $@ || echo '$(CONFIGURE_FLAGS)' >$@

$(BUILD)/CMakeCache.txt: $(FLAGS_STAMP) | deps
	cmake --fresh -S . -B $(BUILD) $(CONFIGURE_FLAGS)
	@touch $@

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program on a folder of sample files made afresh, $(BUILD)/sample/; the
# program itself, started without a folder, opens its own.
run: build
	@bash tools/run-sample.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE stress

# The whole suite again, the long cases included, built with AddressSanitizer
# and UndefinedBehaviorSanitizer. A report ends the test it happens in.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

sanitize:
	$(SANITIZER_ENV) $(MAKE) test BUILD=build-sanitize DEPS_TIER=clang CMAKE_FLAGS="-DZOL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"
	cd build-sanitize && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L stress

# The long cases: killed batches, then each fuzz target for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60

stress: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L stress
	bash tests/fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	cmake --build $(BUILD) --target zol_bench -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/zol_bench

package: build
	cd $(BUILD) && cpack -G DEB

# The checks need the tools of the test tier (lintian, and the file managers on CI),
# which building the package does not.
package-check: package
	@bash tools/install-deps.sh test
	bash tools/package-check.sh $(BUILD)
